// The program on a screen of two monitors of different heights (3200 x 1080: the left one
// 1920 x 1080, the primary; the right one 1280 x 1024, bottom-aligned), as the user's X server
// reports them: where the frame starts, where the About box opens, and what happens when the
// right monitor goes away.
#include <functional>

#include "app/globals.h"
#include "platform/window.h"
#include "tests/scenario/program_test.h"
#include "tests/support/geometry_printers.h"

namespace scenario {
namespace {

const Rect kLeft = {0, 0, 1920, 1080};
const Rect kRight = {1920, 0, 1280, 1024};

RECTL Rectl(const Rect& r) { return {r.x, r.y, r.x + r.cx, r.y + r.cy}; }

bool Within(const RECTL& inner, const Rect& monitor) {
  const RECTL outer = Rectl(monitor);
  return inner.xLeft >= outer.xLeft && inner.yBottom >= outer.yBottom && inner.xRight <= outer.xRight &&
         inner.yTop <= outer.yTop;
}

class MonitorsTest : public ProgramTest {
 protected:
  MonitorsTest() { screenSize = {3200, 1080}; }
  void SetUp() override {
    ProgramTest::SetUp();
    screen().setMonitors({kLeft, kRight});
  }
};

TEST_F(MonitorsTest, FirstStartPutsTheWholeFrameOnThePrimaryMonitor) {
  Start();
  // On the whole screen it would be 3020, 950: its title bar above the right monitor, on neither.
  ExpectRect(ScreenRect(hwndFrame), {1740, 950, 1880, 1050});
}

TEST_F(MonitorsTest, StoredPlaceWithTheTitleBarOnNoMonitorStartsWithItOnOne) {
  StoreWindowInfo({{3020, 950, 3160, 1050}, -1, -1, 0});
  Start();
  // Down 22 pels, so that the title bar is just on the right monitor.
  ExpectRect(ScreenRect(hwndFrame), {3020, 928, 3160, 1028});
}

// The About box, run from the eyes' command while a timer of the test's own looks at it and ends it.
std::function<void()> g_look;
MRESULT LookProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_TIMER && g_look) {
    std::function<void()> look = std::move(g_look);
    g_look = nullptr;
    look();
    return nullptr;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

TEST_F(MonitorsTest, AboutOpensWhollyOnTheMonitorThatHoldsTheEyes) {
  const struct {
    RECTL frame;
    Rect monitor;
  } cases[] = {{{2900, 100, 3040, 900}, kRight}, {{1500, 100, 1640, 900}, kLeft}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frame);
    if (!running()) {
      StoreWindowInfo({c.frame, -1, -1, 0});
      Start();
    }
    WinSetWindowPos(hwndFrame, NULLHANDLE, c.frame.xLeft, c.frame.yBottom, 0, 0, SWP_MOVE);
    RunUntilIdle();

    RECTL about{};
    HWND hwndAbout = NULLHANDLE;
    g_look = [&] {
      hwndAbout = WinQueryActiveWindow(HWND_DESKTOP);
      about = ScreenRect(hwndAbout);
      WinDismissDlg(hwndAbout, DID_OK);
    };
    WinRegisterClass(hab, "Look", LookProc, 0, 0);
    const HWND hwndLook =
        WinCreateWindow(HWND_DESKTOP, "Look", "", 0, 0, 0, 1, 1, NULLHANDLE, HWND_BOTTOM, 0, nullptr, nullptr);
    WinStartTimer(hab, hwndLook, 1, 100);
    WinPostMsg(hwndClient, WM_COMMAND, MPFROMSHORT(256), MPFROM2SHORT(CMDSRC_MENU, FALSE));
    RunTicks(4);
    WinDestroyWindow(hwndLook);

    ASSERT_TRUE(hwndAbout != NULLHANDLE && hwndAbout != hwndFrame) << "the About box did not open";
    EXPECT_TRUE(Within(about, c.monitor)) << about;
    EXPECT_GT(about.xRight - about.xLeft, 300) << "it was the About box";
    RECTL overlap;
    const RECTL eyes = ScreenRect(hwndClient);
    EXPECT_FALSE(WinIntersectRect(hab, &overlap, &about, &eyes)) << "it covers the eyes";
  }
}

TEST_F(MonitorsTest, FrameComesBackWhenItsMonitorGoesAway) {
  StoreWindowInfo({{2900, 800, 3040, 900}, -1, -1, 0});
  Start();
  ExpectRect(ScreenRect(hwndFrame), {2900, 800, 3040, 900});

  // A monitor without the frame on it goes and comes: nothing moves.
  screen().setMonitors({kRight});
  RunUntilIdle();
  ExpectRect(ScreenRect(hwndFrame), {2900, 800, 3040, 900});
  screen().setMonitors({kLeft, kRight});
  RunUntilIdle();

  screen().setMonitors({kLeft});
  RunUntilIdle();
  ExpectRect(ScreenRect(hwndFrame), {1780, 800, 1920, 900});
}

TEST_F(MonitorsTest, MinimizedFrameRestoresOntoARemainingMonitor) {
  StoreWindowInfo({{2900, 800, 3040, 900}, -1, -1, WS_MINIMIZED});
  Start();
  ASSERT_TRUE(WinQueryWindowULong(hwndFrame, QWL_STYLE) & WS_MINIMIZED);

  screen().setMonitors({kLeft});
  RunUntilIdle();
  WinSetWindowPos(hwndFrame, NULLHANDLE, 0, 0, 0, 0, SWP_RESTORE);
  RunUntilIdle();
  ExpectRect(ScreenRect(hwndFrame), {1780, 800, 1920, 900});
}

TEST_F(MonitorsTest, HiddenFrameComesBackWithTheEyesWhenTheirMonitorGoesAway) {
  StoreWindowInfo({{2900, 800, 3040, 900}, -1, -1, 0});
  Start({"-h"});
  ASSERT_TRUE(fFrameHidden);
  const RECTL eyes = ScreenRect(hwndClient);
  ASSERT_TRUE(Within(eyes, kRight));

  screen().setMonitors({kLeft});
  RunUntilIdle();
  const RECTL eyesAfter = ScreenRect(hwndClient);
  EXPECT_TRUE(Within(eyesAfter, kLeft)) << eyesAfter;
  EXPECT_EQ(eyesAfter.xRight - eyesAfter.xLeft, eyes.xRight - eyes.xLeft);
  ExpectRect(ScreenRect(hwndFrame), {1780, 800, 1920, 900});
}

}  // namespace
}  // namespace scenario
