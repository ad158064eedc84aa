// What the window manager does with the frame and the free-standing eyes, and what the program
// makes of it: a start minimized and the pick that restores it, a minimize it does not carry out,
// a size it forces on the eyes, and a size it insists on for the frame.
#include <algorithm>

#include "app/globals.h"
#include "platform/window.h"
#include "tests/scenario/program_test.h"
#include "tests/support/geometry_printers.h"

namespace scenario {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

class WindowManagerTest : public ProgramTest {
 protected:
  // White pels (eyeball) of the window's surface in its lower half and in its upper half.
  std::pair<int, int> WhiteInLowerAndUpperHalf(HWND hwnd) {
    const PixelBuffer pixels = screen().pixels(SurfaceOf(hwnd));
    int lower = 0;
    int upper = 0;
    for (int row = 0; row < pixels.height; ++row) {
      const std::uint32_t* line = pixels.data + static_cast<size_t>(row) * static_cast<size_t>(pixels.stride / 4);
      const int white = static_cast<int>(
          std::count_if(line, line + pixels.width, [](std::uint32_t p) { return (p & 0xFFFFFF) == kWhite; }));
      (row < pixels.height / 2 ? upper : lower) += white;
    }
    return {lower, upper};
  }

  bool Minimized() { return (WinQueryWindowULong(hwndFrame, QWL_STYLE) & WS_MINIMIZED) != 0; }

  // Closes the program and expects the frame stored at that place, not minimized.
  void CloseAndExpectStoredShownAt(const RECTL& rcl) {
    Close();
    const auto wi = Stored<WINDOWINFO>("Window info");
    ASSERT_TRUE(wi);
    EXPECT_EQ(wi->flState, 0u);
    ExpectRect(wi->rclRestore, rcl);
  }
};

// Stored minimized, the frame starts minimized as the host knows it; picked in the task bar it
// comes back at its stored place with the eyes drawn, and is saved as it is now.
TEST_F(WindowManagerTest, FrameStoredMinimizedComesBackDrawnWhenPickedAndIsSavedRestored) {
  StoreWindowInfo({{100, 120, 300, 270}, -1, -1, WS_MINIMIZED});
  Start();
  RunTicks(2);
  ASSERT_TRUE(Minimized());
  EXPECT_TRUE(screen().surfaceState(SurfaceOf(hwndFrame))->minimized);
  EXPECT_TRUE(screen().surfaceState(SurfaceOf(hwndFrame))->visible);

  screen().restoreByUser(SurfaceOf(hwndFrame));
  RunTicks(2);
  EXPECT_FALSE(Minimized());
  ExpectRect(ScreenRect(hwndFrame), {100, 120, 300, 270});
  EXPECT_TRUE(WinIsWindowShowing(hwndClient));
  const auto [lower, upper] = WhiteInLowerAndUpperHalf(hwndFrame);
  EXPECT_GT(lower, 0) << "the eyes are not drawn";
  EXPECT_GT(upper, 0) << "the eyes are not drawn";

  CloseAndExpectStoredShownAt({100, 120, 300, 270});
}

// The host reports a minimize that the window manager did not carry out as a restore: the frame
// goes on working and nothing minimized is stored.
TEST_F(WindowManagerTest, MinimizeNotCarriedOutLeavesTheFrameWorkingAndStoresNothingMinimized) {
  Start();
  RunTicks(1);
  WinSendMsg(hwndFrame, WM_SYSCOMMAND, MPFROMSHORT(SC_MINIMIZE), MPFROM2SHORT(CMDSRC_MENU, FALSE));
  RunUntilIdle();
  ASSERT_TRUE(Minimized());
  screen().restoreByUser(SurfaceOf(hwndFrame));
  RunTicks(2);
  EXPECT_FALSE(Minimized());
  EXPECT_TRUE(WinIsWindowShowing(hwndClient));
  ExpectRect(ScreenRect(hwndFrame), {460, 350, 600, 450});

  CloseAndExpectStoredShownAt({460, 350, 600, 450});
}

// A size forced on the free-standing eyes from outside is undone; where they are put stays.
TEST_F(WindowManagerTest, FreeStandingEyesKeepTheirSize) {
  Start();
  RunTicks(1);
  WinPostMsg(hwndClient, WM_COMMAND, MPFROMSHORT(301), MPFROM2SHORT(CMDSRC_MENU, FALSE));
  RunUntilIdle();
  ASSERT_TRUE(fFrameHidden);
  const RECTL before = ScreenRect(hwndClient);
  const LONG cx = before.xRight - before.xLeft;
  const LONG cy = before.yTop - before.yBottom;

  screen().configure(SurfaceOf(hwndClient), {20, 30, 600, 400});
  RunTicks(2);
  ExpectRect(ScreenRect(hwndClient), {20, 430 - cy, 20 + cx, 430});
  const Rect shown = screen().surfaceState(SurfaceOf(hwndClient))->rect;
  EXPECT_EQ(shown.cx, cx);
  EXPECT_EQ(shown.cy, cy);
}

// A window manager that sizes the frame itself (tiling) and answers the program's request for a
// size within the limits with its own: the frame takes that size and is drawn whole.
TEST_F(WindowManagerTest, SizeTheWindowManagerInsistsOnIsTakenAndDrawnWhole) {
  Start();
  RunTicks(1);
  screen().configure(SurfaceOf(hwndFrame), {0, 20, 640, 460});
  RunUntilIdle();
  ExpectRect(ScreenRect(hwndFrame), {0, 240, 320, 480});  // held within the limits first
  screen().answerWith(SurfaceOf(hwndFrame), {0, 20, 640, 460});
  RunTicks(2);
  ExpectRect(ScreenRect(hwndFrame), {0, 20, 640, 480});
  const Rect shown = screen().surfaceState(SurfaceOf(hwndFrame))->rect;
  EXPECT_EQ(shown.cx, 640);
  EXPECT_EQ(shown.cy, 460);
  const auto [lower, upper] = WhiteInLowerAndUpperHalf(hwndFrame);
  EXPECT_GT(lower, 0) << "the lower half is not drawn";
  EXPECT_GT(upper, 0);
}

}  // namespace
}  // namespace scenario
