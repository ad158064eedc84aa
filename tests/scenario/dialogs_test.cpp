// The program's dialogs at work: the About box from the system menu's command, with the eyes
// going on behind it, and the ways it ends.
#include <algorithm>
#include <deque>
#include <functional>

#include "app/globals.h"
#include "eyes/layout.h"
#include "platform/graphics.h"
#include "platform/host/headless/typed_key.h"
#include "platform/window.h"
#include "tests/scenario/program_test.h"

namespace scenario {
namespace {

using Step = std::function<void()>;
std::deque<Step> g_steps;

// A window of the test's own whose timer takes the user's steps while a dialog's loop runs.
MRESULT ScriptProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_TIMER && !g_steps.empty()) {
    const Step step = std::move(g_steps.front());
    g_steps.pop_front();
    step();
    return nullptr;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

class DialogsTest : public ProgramTest {
 protected:
  // Opens the About box as the system menu's command does and plays the steps, one every
  // 100 ms, while it runs; the eyes tick every 250 ms meanwhile.
  void RunAbout(std::vector<Step> steps) {
    g_steps.assign(steps.begin(), steps.end());
    WinRegisterClass(hab, "Script", ScriptProc, 0, 0);
    const HWND hwndScript =
        WinCreateWindow(HWND_DESKTOP, "Script", "", 0, 0, 0, 1, 1, NULLHANDLE, HWND_BOTTOM, 0, nullptr, nullptr);
    WinStartTimer(hab, hwndScript, 1, 100);
    WinPostMsg(hwndClient, WM_COMMAND, MPFROMSHORT(256), MPFROM2SHORT(CMDSRC_MENU, FALSE));
    RunTicks(static_cast<int>(steps.size()) / 2 + 4);
    EXPECT_TRUE(g_steps.empty()) << "the dialog did not take every step";
    g_steps.clear();
    WinDestroyWindow(hwndScript);
  }

  static HWND About() {
    const HWND hwnd = WinQueryActiveWindow(HWND_DESKTOP);
    char title[64] = "";
    WinQueryWindowText(hwnd, sizeof title, title);
    return std::string(title) == "About Glinter" ? hwnd : NULLHANDLE;
  }

  Step Key(SHORT vkey, char32_t ch = 0, USHORT modifiers = 0) {
    return [this, vkey, ch, modifiers] { screen().typeKey(platform::host::headless::TypedKey(vkey, ch, modifiers)); };
  }
};

TEST_F(DialogsTest, AboutOpensClearOfTheEyesWhichGoOnFollowingThePointer) {
  Start();
  screen().movePointer({630, 470});
  RunTicks(1);
  const POINTL before[2] = {aptlPupil[0], aptlPupil[1]};
  HWND hwndAbout = NULLHANDLE;
  bool hookActive = false, frameEnabled = true, pictureShown = false, versionShown = false;
  RECTL about{}, eyes{};
  RunAbout({
      [&] {
        hwndAbout = About();
        hookActive = fHookActive;
        frameEnabled = WinIsWindowEnabled(hwndFrame);
        about = ScreenRect(hwndAbout);
        eyes = ScreenRect(hwndClient);
        // The picture's blue irises.
        const RECTL picture = ScreenRect(WinWindowFromID(hwndAbout, 260));
        for (LONG y = picture.yBottom; y < picture.yTop && !pictureShown; ++y)
          for (LONG x = picture.xLeft; x < picture.xRight && !pictureShown; ++x)
            pictureShown = (screen().screenPixel(x, y) & 0xFFFFFF) == 0x0000FF;
        char text[64] = "";
        WinQueryWindowText(WinWindowFromID(hwndAbout, 256), sizeof text, text);
        versionShown = std::string(text) == "Glinter 3.0  6/90";
      },
      [&] {
        screen().movePointer({5, 5});
      },
      [] {},
      [] {},
      [] {},
      [] {},  // the eyes' ticks see the pointer
      Key(VK_ENTER),
  });
  ASSERT_NE(hwndAbout, NULLHANDLE) << "the About box was the active window";
  EXPECT_TRUE(hookActive);
  EXPECT_FALSE(frameEnabled) << "the frame takes no input while the About box runs";
  EXPECT_TRUE(about.yTop <= eyes.yBottom || about.yBottom >= eyes.yTop) << "clear of the eyes, above or below";
  EXPECT_TRUE(pictureShown);
  EXPECT_TRUE(versionShown);
  EXPECT_TRUE(aptlPupil[0].x != before[0].x || aptlPupil[0].y != before[0].y) << "the eyes followed the pointer";
  EXPECT_FALSE(WinIsWindow(hab, hwndAbout)) << "Enter ended it";
  EXPECT_FALSE(fHookActive);
  EXPECT_TRUE(WinIsWindowEnabled(hwndFrame));
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), hwndFrame);
}

TEST_F(DialogsTest, ButtonTwoPressedOnTheAboutBoxMakesTheEyesBlink) {
  EYEOPTIONS options = DefaultOptions();
  options.bBlinkSeconds = 0;  // no timed blinks
  StoreOptions(options);
  Start();
  screen().movePointer({5, 5});
  RunTicks(2);
  const SurfaceId eyes = SurfaceOf(hwndClient);
  int eyesShown = -1;
  RunAbout({
      [this] {
        const RECTL about = ScreenRect(About());
        screen().movePointer({(about.xLeft + about.xRight) / 2, (about.yBottom + about.yTop) / 2});
      },
      [] {},
      [] {},
      [] {},
      [] {},
      [] {},
      [] {},  // the pupils settle
      // Pressed and released between two ticks: only the input hook can tell the eyes.
      [this] {
        host().presents.clear();
        screen().press(2);
        screen().release(2);
      },
      [&] {
        eyesShown = static_cast<int>(std::count_if(host().presents.begin(), host().presents.end(),
                                                   [&](const Presented& p) { return p.surface == eyes; }));
      },
      Key(VK_ENTER),
  });
  EXPECT_GT(eyesShown, 0) << "the eyes drew their blink";
}

TEST_F(DialogsTest, EveryWayOfEndingTheAboutBoxLeavesTheProgramRunning) {
  Start();
  RunTicks(1);
  const std::vector<std::pair<const char*, Step>> ways = {
      {"OK clicked",
       [this] {
         const RECTL ok = ScreenRect(WinWindowFromID(About(), 259));
         screen().movePointer({(ok.xLeft + ok.xRight) / 2, (ok.yBottom + ok.yTop) / 2});
         screen().press(1);
         screen().release(1);
       }},
      {"Space on OK", Key(VK_SPACE, U' ')},
      {"Escape", Key(VK_ESC)},
      {"closed by the window manager", [this] { screen().requestClose(screen().activeSurface()); }},
      {"Alt+F4", Key(VK_F4, 0, KC_ALT)},
  };
  for (const auto& [what, way] : ways) {
    HWND hwndAbout = NULLHANDLE;
    RunAbout({[&] { hwndAbout = About(); }, way});
    EXPECT_NE(hwndAbout, NULLHANDLE) << what;
    EXPECT_FALSE(WinIsWindow(hab, hwndAbout)) << what;
    EXPECT_TRUE(running()) << what;
  }
  RunTicks(2);  // would fail had a WM_QUIT ended the loop
}

}  // namespace
}  // namespace scenario
