// The eyes window at work: following the pointer, repainting, resizing, and the frame around it.
#include <algorithm>
#include <cstdlib>

#include "app/globals.h"
#include "eyes/drawing.h"
#include "eyes/image.h"
#include "eyes/layout.h"
#include "platform/window.h"
#include "tests/scenario/program_test.h"

namespace scenario {
namespace {

using EyesWindowTest = ProgramTest;

bool SameRect(const Rect& a, const Rect& b) { return a.x == b.x && a.y == b.y && a.cx == b.cx && a.cy == b.cy; }
// Shared edges count as inside, so a rectangle passes as lying inside itself. The far edges are
// compared as origin plus extent.
bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.cx <= outer.x + outer.cx &&
         inner.y + inner.cy <= outer.y + outer.cy;
}
// Gives the window's rectangle in its own coordinates, ready for ToSurface, which turns it into
// the form that presents are recorded in.
RECTL WholeWindow(HWND hwnd) {
  RECTL rcl{};
  WinQueryWindowRect(hwnd, &rcl);
  return rcl;
}

TEST_F(EyesWindowTest, PointerMoveRedrawsOnlyTheEyeWhosePupilMovedTwoPelsAndCopiesOnlyItsRectangle) {
  Start();
  RunTicks(1);
  // The centre is copied before the pointer moves, because the later moves are measured from this
  // fixed point.
  POINTL inLeftEye = aptlEyeCenterScreen[0];
  screen().movePointer(inLeftEye);
  RunTicks(1);
  // Taken after the tick, when the pupils have settled for the pointer on the left eye. Both later
  // steps compare against this snapshot.
  POINTL before[2] = {aptlPupil[0], aptlPupil[1]};

  // Within the left pupil's path the pupil sits under the pointer; seen from the right eye the
  // pointer's angle hardly changes.
  host().presents.clear();
  // Three pels to the right is past the 2-pel threshold for the left pupil, which tracks the
  // pointer one to one here, so its x must grow by exactly 3.
  screen().movePointer({inLeftEye.x + 3, inLeftEye.y});
  RunTicks(1);

  EXPECT_EQ(aptlPupil[0].x, before[0].x + 3);
  EXPECT_EQ(aptlPupil[0].y, before[0].y);
  EXPECT_EQ(aptlPupil[1].x, before[1].x) << "the right pupil moved less than 2 pels and stays";
  EXPECT_EQ(aptlPupil[1].y, before[1].y);
  // A single present shows that the unmoved right eye was not copied. ASSERT stops the test here,
  // since the next line indexes the list.
  ASSERT_EQ(host().presents.size(), 1u);
  EXPECT_TRUE(SameRect(host().presents[0].rect, ToSurface(hwndClient, arclUpdate[0])));

  // A move of one pel redraws nothing.
  host().presents.clear();
  // Measured from the last drawn position at +3, 0, this is one pel right and one pel up, below
  // the threshold in both directions. The pupil therefore stays at +3 and does not creep along.
  screen().movePointer({inLeftEye.x + 4, inLeftEye.y + 1});
  RunTicks(1);
  EXPECT_TRUE(host().presents.empty());
  EXPECT_EQ(aptlPupil[0].x, before[0].x + 3);
}

TEST_F(EyesWindowTest, PaintDrawsNothingAndTheNextTickCopiesTheWholeImage) {
  Start();
  RunTicks(2);
  // The test needs a valid image to start from; otherwise the later check that the paint cleared
  // the flag would prove nothing.
  ASSERT_TRUE(fImageValid);

  host().presents.clear();
  WinInvalidateRect(hwndClient, nullptr, FALSE);
  RunUntilIdle();
  // Handling the paint clears fImageValid and leaves the drawing to the timer tick, so nothing may
  // be presented while the queue empties.
  EXPECT_TRUE(host().presents.empty());
  EXPECT_FALSE(fImageValid);

  RunTicks(1);
  EXPECT_TRUE(fImageValid);
  ASSERT_FALSE(host().presents.empty());
  Rect whole = ToSurface(hwndClient, WholeWindow(hwndClient));
  // The first copy must cover the whole client area. Further copies in the same tick are allowed
  // as long as they stay within it.
  EXPECT_TRUE(SameRect(host().presents[0].rect, whole));
  for (const Presented& p : host().presents) EXPECT_TRUE(Inside(p.rect, whole));
}

TEST_F(EyesWindowTest, FrameTrackingIsLimitedToHalfTheScreen) {
  Start();
  TRACKINFO ti{};
  EXPECT_TRUE(LONGFROMMR(WinSendMsg(hwndFrame, WM_QUERYTRACKINFO, MPFROMSHORT(TF_RIGHT | TF_TOP), MPFROMP(&ti))));
  // Half of a 640 by 480 screen: 640 / 2 = 320 across and 480 / 2 = 240 up.
  EXPECT_EQ(ti.ptlMaxTrackSize.x, 320);
  EXPECT_EQ(ti.ptlMaxTrackSize.y, 240);
  // The width has a floor of two minimize/maximize button widths, read from the system value so
  // that the test holds for whatever size the platform uses.
  EXPECT_EQ(ti.ptlMinTrackSize.x, 2 * WinQuerySysValue(HWND_DESKTOP, SV_CXMINMAXBUTTON));
  EXPECT_GT(ti.ptlMinTrackSize.y, 0) << "the minimum height stays the platform's";

  // The same limits go to the window manager, which sizes the frame on a desktop.
  auto state = screen().surfaceState(SurfaceOf(hwndFrame));
  ASSERT_TRUE(state);
  EXPECT_EQ(state->maximumSize.cx, 320);
  EXPECT_EQ(state->maximumSize.cy, 240);
  EXPECT_EQ(state->minimumSize.cx, ti.ptlMinTrackSize.x);
}

TEST_F(EyesWindowTest, ResizeMakesANewImageAndANewLayout) {
  Start();
  // Sizes the frame so that its client area comes out at cx by cy. WinCalcFrameRect with FALSE
  // goes from client to frame and can move the left and bottom edges off zero, so the extents are
  // taken as differences. With SWP_SIZE alone the position arguments of 0, 0 are ignored.
  auto sizeClient = [](LONG cx, LONG cy) {
    RECTL rcl = {0, 0, cx, cy};
    WinCalcFrameRect(hwndFrame, &rcl, FALSE);
    WinSetWindowPos(hwndFrame, NULLHANDLE, 0, 0, rcl.xRight - rcl.xLeft, rcl.yTop - rcl.yBottom, SWP_SIZE);
  };

  sizeClient(200, 100);
  RunTicks(1);
  EXPECT_EQ(sizlMemory.cx, 200);
  EXPECT_EQ(sizlMemory.cy, 100);
  // Both radii are recomputed from the new client size. Halving the client to 100 by 50 below
  // takes lP from 40 to 20 but lQ from 46 to 21, so the height does not simply scale.
  EXPECT_EQ(arcpEye.lP, 40);
  EXPECT_EQ(arcpEye.lQ, 46);
  EXPECT_EQ(arclEye[1].xLeft, 106);

  host().presents.clear();
  sizeClient(100, 50);
  RunTicks(1);
  EXPECT_EQ(sizlMemory.cx, 100);
  EXPECT_EQ(sizlMemory.cy, 50);
  EXPECT_EQ(arcpEye.lP, 20);
  EXPECT_EQ(arcpEye.lQ, 21);
  EXPECT_EQ(arclEye[0].xLeft, 6);
  // The two eyes start 52 - 6 = 46 pels apart, which is more than twice lP (2 * 20 = 40), so they
  // stay side by side without touching.
  EXPECT_EQ(arclEye[1].xLeft, 52);
  Rect whole = ToSurface(hwndClient, WholeWindow(hwndClient));
  EXPECT_EQ(whole.cx, 100);
  // Searches all the copies instead of the first one, because the resize may cause others; one of
  // them has to cover the whole new client area.
  EXPECT_TRUE(std::any_of(host().presents.begin(), host().presents.end(), [&](const Presented& p) {
    return SameRect(p.rect, whole);
  })) << "the new image is copied whole";
}

TEST_F(EyesWindowTest, HidingAndShowingTheFrameKeepsTheEyesWhereTheyAre) {
  Start();
  RunTicks(2);
  // Both places are recorded while the frame is still shown. They are the reference for the hidden
  // state and for the return.
  RECTL eyes = ScreenRect(hwndClient);
  RECTL frame = ScreenRect(hwndFrame);

  WinPostMsg(hwndClient, WM_COMMAND, MPFROMSHORT(301), MPFROM2SHORT(CMDSRC_MENU, FALSE));
  RunTicks(2);
  EXPECT_TRUE(fFrameHidden);
  EXPECT_FALSE(WinIsWindowVisible(hwndFrame));
  // Hiding takes the client window out of the frame and makes it a child of the desktop, which is
  // why it can stay visible while its former parent is not.
  EXPECT_EQ(WinQueryWindow(hwndClient, QW_PARENT, FALSE), HWND_DESKTOP);
  RECTL hidden = ScreenRect(hwndClient);
  EXPECT_EQ(hidden.xLeft, eyes.xLeft);
  EXPECT_EQ(hidden.yBottom, eyes.yBottom);
  EXPECT_EQ(hidden.xRight, eyes.xRight);
  EXPECT_EQ(hidden.yTop, eyes.yTop);
  // Without rise-above or transparency the eyes lie on the desktop, below every other window.
  auto stacking = screen().stacking();
  ASSERT_FALSE(stacking.empty());
  // The stacking list runs from bottom to top, so its front entry is the lowest surface.
  EXPECT_EQ(stacking.front().surface, SurfaceOf(hwndClient));
  // Samples a point half the vertical radius above the left eye's centre. The mask drops the top
  // byte so that just the colour is compared.
  EXPECT_EQ(screen().screenPixel(aptlEyeCenterScreen[0].x, aptlEyeCenterScreen[0].y + arcpEye.lQ / 2) & 0xFFFFFF,
            0xFFFFFFu)
      << "the eyes show on the screen";

  // A click on the eyes brings the frame back.
  screen().movePointer(aptlEyeCenterScreen[0]);
  screen().press(1);
  screen().release(1);
  RunTicks(1);
  EXPECT_FALSE(fFrameHidden);
  EXPECT_TRUE(WinIsWindowShowing(hwndFrame));
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), hwndFrame);
  // Showing the frame must undo the change of parent as well; the frame has to be visible, active
  // and again the owner of the eyes' place.
  EXPECT_EQ(WinQueryWindow(hwndClient, QW_PARENT, FALSE), hwndFrame);
  RECTL shown = ScreenRect(hwndClient);
  EXPECT_EQ(shown.xLeft, eyes.xLeft);
  EXPECT_EQ(shown.yBottom, eyes.yBottom);
  RECTL frameAgain = ScreenRect(hwndFrame);
  EXPECT_EQ(frameAgain.xLeft, frame.xLeft);
  EXPECT_EQ(frameAgain.yTop, frame.yTop);
}

// Without the switch, a click on the eyes toggles the frame, so this same click would hide it.
TEST_F(EyesWindowTest, SwitchDKeepsTheFrameOnAClick) {
  Start({"-d"});
  RunTicks(2);
  screen().movePointer(aptlEyeCenterScreen[0]);
  screen().press(1);
  screen().release(1);
  RunTicks(1);
  EXPECT_FALSE(fFrameHidden);
  EXPECT_TRUE(WinIsWindowShowing(hwndFrame));
}

TEST_F(EyesWindowTest, StoredHideAtStartUpHidesTheFrameOnceTheLoopRuns) {
  EYEOPTIONS options = DefaultOptions();
  options.fHideAtStartup = 1;
  // The record has to be in the profile before Start, which is when the program reads it.
  StoreOptions(options);
  Start();
  EXPECT_TRUE(fFrameHidden);
  EXPECT_FALSE(WinIsWindowVisible(hwndFrame));
}

TEST_F(EyesWindowTest, CommandsThatAreNotTheEyesOwnOpenNothing) {
  Start();
  RunTicks(1);
  for (USHORT id : {300, 999}) {
    // Sent, not posted, so the command has been handled by the time the flags are checked.
    WinSendMsg(hwndClient, WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_MENU, FALSE));
    EXPECT_FALSE(fHookActive);
    EXPECT_FALSE(fFrameHidden);
  }
  RunTicks(1);
  auto stacking = screen().stacking();
  // One visible entry is the frame itself; the eyes are inside it and have no surface of their own
  // while it is shown.
  EXPECT_EQ(std::count_if(stacking.begin(), stacking.end(), [](const StackEntry& e) { return e.visible; }), 1)
      << "no dialog window opened";
}

// The framed eyes as the user sees them, looking at the pointer down to the left. The picture goes
// to $GLINTER_SNAPSHOT_PNG when that is set.
TEST_F(EyesWindowTest, FramedEyesShowOnTheScreen) {
  Start();
  screen().movePointer({300, 200});
  RunTicks(2);
  for (int eye = 0; eye < 2; eye++) {
    // Two thirds of the radius up from the centre stays clear of a pupil that looks down. With lQ
    // at 46 that is 2 * 46 / 3 = 30 pels.
    POINTL top = {aptlEyeCenterScreen[eye].x, aptlEyeCenterScreen[eye].y + 2 * arcpEye.lQ / 3};
    EXPECT_EQ(screen().screenPixel(top.x, top.y) & 0xFFFFFF, 0xFFFFFFu) << "eyeball of eye " << eye;
    POINTL pupil = aptlPupil[eye];
    // Pupil positions are kept in client coordinates, while screenPixel and the eye centres
    // compared below use the screen's.
    WinMapWindowPoints(hwndClient, HWND_DESKTOP, &pupil, 1);
    EXPECT_EQ(screen().screenPixel(pupil.x, pupil.y) & 0xFFFFFF, 0xFFFFFFu) << "gleam of eye " << eye;
    EXPECT_LT(pupil.x, aptlEyeCenterScreen[eye].x) << "looking left";
    // The y axis grows upward from the bottom of the screen, so a smaller y means lower.
    EXPECT_LT(pupil.y, aptlEyeCenterScreen[eye].y) << "looking down";
  }
  const char* path = std::getenv("GLINTER_SNAPSHOT_PNG");
  // Without the variable, the picture goes into the test's own configuration directory.
  EXPECT_TRUE(screen().writePng(path ? path : (configHome / "glinter.png").string()));
}

}  // namespace
}  // namespace scenario
