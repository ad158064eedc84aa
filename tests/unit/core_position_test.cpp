// WinSetWindowPos and what follows from it: WM_MOVE / WM_SIZE, the host's surface, the minimized
// and maximized states with their window words, activation; and input routing by position.
#include <gmock/gmock.h>

#include <tuple>

#include "core_test_support.h"

using ::testing::ElementsAre;
using namespace coretest;

namespace {

class PositionTest : public CoreTest {};

// Keeps only the listed messages, in the order they arrived, so a test can check their sequence
// without naming everything else that was sent.
std::vector<USHORT> Only(const std::vector<USHORT>& msgs, std::initializer_list<USHORT> keep) {
  std::vector<USHORT> out;
  for (USHORT m : msgs)
    if (std::find(keep.begin(), keep.end(), m) != keep.end()) out.push_back(m);
  return out;
}

TEST_F(PositionTest, MoveAndSizeSendAdjustThenSizeWithOldAndNewThenMove) {
  HWND w = TopLevel(10, 10, 100, 50);
  Log().clear();
  ASSERT_TRUE(WinSetWindowPos(w, NULLHANDLE, 20, 30, 120, 60, SWP_MOVE | SWP_SIZE));
  EXPECT_THAT(Only(MessagesTo(w), {WM_ADJUSTWINDOWPOS, WM_MOVE, WM_SIZE}),
              ElementsAre(WM_ADJUSTWINDOWPOS, WM_SIZE, WM_MOVE));
  // Index 1 holds because WM_ADJUSTWINDOWPOS is the first message recorded and WM_SIZE follows it
  // at once.
  const Received& size = Log()[1];
  EXPECT_EQ(LONGFROMMP(size.mp1), LONGFROMMP(MPFROM2SHORT(100, 50)));
  EXPECT_EQ(LONGFROMMP(size.mp2), LONGFROMMP(MPFROM2SHORT(120, 60)));
  auto state = host->surfaceState(SurfaceOf(w));
  EXPECT_EQ(state->rect.x, 20);
  EXPECT_EQ(state->rect.cy, 60);

  Log().clear();
  WinSetWindowPos(w, NULLHANDLE, 20, 30, 0, 0, SWP_MOVE);  // same place: nothing to report
  EXPECT_EQ(CountOf(w, WM_MOVE), 0);
}

TEST_F(PositionTest, AdjustWindowPosMayChangeTheRequest) {
  // Changes the width in the SWP that mp1 points to; the layer reads it back, so 33 replaces the
  // requested 100. SWP_NOADJUST below skips the message and the 100 stands.
  static auto adjust = +[](HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) -> MRESULT {
    if (msg == WM_ADJUSTWINDOWPOS) static_cast<SWP*>(mp1)->cx = 33;
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
  };
  ASSERT_TRUE(WinRegisterClass(hab, "Adjuster", adjust, 0, 0));
  HWND w = TopLevel(0, 0, 10, 10, 0, "Adjuster");
  WinSetWindowPos(w, NULLHANDLE, 0, 0, 100, 100, SWP_SIZE);
  RECTL r;
  WinQueryWindowRect(w, &r);
  EXPECT_EQ(r.xRight, 33);
  WinSetWindowPos(w, NULLHANDLE, 0, 0, 100, 100, SWP_SIZE | SWP_NOADJUST);
  WinQueryWindowRect(w, &r);
  EXPECT_EQ(r.xRight, 100);
}

// Start-up places a frame from stored settings: restore rectangle and icon position in the window
// words, then one WinSetWindowPos with the state.
struct StateCase {
  const char* name;
  USHORT fs;
  ULONG style;
  // SWP holds height before width and y before x, so {0, 100, 140, 200, 300} is 140 x 100 at
  // 300,200.
  SWP expect;  // fs unused
};

class MinMaxTest : public CoreTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(MinMaxTest, PlacesFromStoredWordsAndState) {
  const StateCase& c = GetParam();
  HWND w = TopLevel(0, 0, 0, 0, 0);
  // The icon position has to be stored before the minimize, which reads it: the minimized case
  // ends at 7,9 with the size it was given.
  WinSetWindowUShort(w, QWS_XMINIMIZE, 7);
  WinSetWindowUShort(w, QWS_YMINIMIZE, 9);
  Log().clear();
  // c.fs decides what the rectangle is used for: with 0 the window takes it as its position, with
  // a state it becomes the restore rectangle while the window goes to its icon position or fills
  // the 640 x 480 screen.
  WinSetWindowPos(w, HWND_TOP, 300, 200, 140, 100, c.fs | SWP_SIZE | SWP_MOVE | SWP_ZORDER | SWP_SHOW | SWP_ACTIVATE);
  SWP swp;
  WinQueryWindowPos(w, &swp);
  EXPECT_EQ(swp.x, c.expect.x);
  EXPECT_EQ(swp.y, c.expect.y);
  EXPECT_EQ(swp.cx, c.expect.cx);
  EXPECT_EQ(swp.cy, c.expect.cy);
  EXPECT_EQ(WinQueryWindowULong(w, QWL_STYLE) & (WS_MINIMIZED | WS_MAXIMIZED), c.style);
  if (c.fs) {
    EXPECT_EQ(CountOf(w, WM_MINMAXFRAME), 1);
    EXPECT_EQ(MessagesTo(w).front(), WM_MINMAXFRAME);
    EXPECT_EQ(WinQueryWindowUShort(w, QWS_XRESTORE), 300);
    EXPECT_EQ(WinQueryWindowUShort(w, QWS_YRESTORE), 200);
    EXPECT_EQ(WinQueryWindowUShort(w, QWS_CXRESTORE), 140);
    EXPECT_EQ(WinQueryWindowUShort(w, QWS_CYRESTORE), 100);
  }
  EXPECT_EQ(host->surfaceState(SurfaceOf(w))->minimized, (c.style & WS_MINIMIZED) != 0);

  // The zeros are not a target, as neither SWP_MOVE nor SWP_SIZE is given; the place comes from
  // the restore words. In the normal case the window simply stays where it was.
  WinSetWindowPos(w, NULLHANDLE, 0, 0, 0, 0, SWP_RESTORE);  // back to the stored rectangle
  WinQueryWindowPos(w, &swp);
  EXPECT_EQ(swp.x, 300);
  EXPECT_EQ(swp.cx, 140);
  EXPECT_EQ(WinQueryWindowULong(w, QWL_STYLE) & (WS_MINIMIZED | WS_MAXIMIZED), 0u);
  EXPECT_FALSE(host->surfaceState(SurfaceOf(w))->minimized);
}

INSTANTIATE_TEST_SUITE_P(
    States, MinMaxTest,
    ::testing::Values(StateCase{"Normal", 0, 0, {0, 100, 140, 200, 300, 0, 0}},
                      StateCase{"Minimized", SWP_MINIMIZE, WS_MINIMIZED, {0, 100, 140, 9, 7, 0, 0}},
                      StateCase{"Maximized", SWP_MAXIMIZE, WS_MAXIMIZED, {0, 480, 640, 0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The default procedure runs first, so the 320 x 240 set afterwards is what the layer finds in
// ptlMaxTrackSize.
MRESULT HalfScreen(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  MRESULT r = WinDefWindowProc(hwnd, msg, mp1, mp2);
  if (msg == WM_QUERYTRACKINFO) {
    static_cast<TRACKINFO*>(mp2)->ptlMaxTrackSize = {320, 240};
    return MRFROMSHORT(TRUE);
  }
  return r;
}

TEST_F(PositionTest, MaximizeAsksTheWindowForItsLimitsAndKeepsTheTopLeftCorner) {
  ASSERT_TRUE(WinRegisterClass(hab, "Half", HalfScreen, 0, 0));
  HWND w = TopLevel(50, 50, 100, 100, WS_VISIBLE, "Half");
  WinSetWindowPos(w, NULLHANDLE, 0, 0, 0, 0, SWP_MAXIMIZE);
  SWP swp;
  WinQueryWindowPos(w, &swp);
  EXPECT_EQ(swp.cx, 320);
  EXPECT_EQ(swp.cy, 240);
  EXPECT_EQ(swp.x, 0);
  // y grows upwards, so sitting in the top-left corner of the 640 x 480 screen means y = 240 with
  // a top of 480, not y = 0.
  EXPECT_EQ(swp.y + swp.cy, 480);
  EXPECT_EQ(WinQueryWindowUShort(w, QWS_XRESTORE), 50);  // the normal rectangle is kept
}

// Where the system chooses the icon position, a minimized window waits where it is restored to.
struct SystemIconCase {
  const char* name;
  USHORT fsBefore;  // a state change first (0: none)
  USHORT fs;        // the minimize
  platform::host::Rect expect;
};

class SystemIconTest : public CoreTest, public ::testing::WithParamInterface<SystemIconCase> {};

TEST_P(SystemIconTest, MinimizedWindowWaitsAtItsRestorePlace) {
  const SystemIconCase& c = GetParam();
  // The case that brings its own rectangle begins with a window of no size; the others need a real
  // one to go back to.
  HWND w = c.fs & SWP_MOVE ? TopLevel(0, 0, 0, 0) : TopLevel(50, 60, 100, 100);
  if (c.fsBefore) WinSetWindowPos(w, NULLHANDLE, 0, 0, 0, 0, c.fsBefore);
  // 300,200,140,100 counts only where fs has SWP_MOVE and SWP_SIZE; elsewhere it must be ignored
  // and the window stay at 50,60. After a maximize that means the rectangle from before it, not
  // the full screen.
  WinSetWindowPos(w, HWND_TOP, 300, 200, 140, 100, c.fs);
  SWP swp;
  WinQueryWindowPos(w, &swp);
  auto place = [](const platform::host::Rect& r) { return std::tuple(r.x, r.y, r.cx, r.cy); };
  EXPECT_EQ(place({swp.x, swp.y, swp.cx, swp.cy}), place(c.expect));
  EXPECT_EQ(place(host->surfaceState(SurfaceOf(w))->rect), place(c.expect)) << "the host's window stands elsewhere";
  EXPECT_FALSE(WinIsWindowShowing(w));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SystemIconTest,
    ::testing::Values(SystemIconCase{"InPlace", 0, SWP_MINIMIZE, {50, 60, 100, 100}},
                      // A start minimized: made with no place yet, shown minimized with its rectangle.
                      SystemIconCase{"AtTheRectangleGiven", 0, SWP_MINIMIZE | SWP_MOVE | SWP_SIZE | SWP_SHOW,
                                     {300, 200, 140, 100}},
                      SystemIconCase{"FromMaximized", SWP_MAXIMIZE, SWP_MINIMIZE, {50, 60, 100, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PositionTest, HostConfigureMovesTheWindowWithoutAskingTheHostAgain) {
  HWND w = TopLevel(10, 10, 100, 50);
  Drain();
  Log().clear();
  // Only the position differs from 10,10,100,50, which is why WM_MOVE comes without WM_SIZE.
  host->configure(SurfaceOf(w), {40, 50, 100, 50});
  Drain();
  EXPECT_THAT(Only(MessagesTo(w), {WM_MOVE, WM_SIZE}), ElementsAre(WM_MOVE));
  SWP swp;
  WinQueryWindowPos(w, &swp);
  EXPECT_EQ(swp.x, 40);
  EXPECT_EQ(swp.y, 50);
}

// A window without a sizing border has the size the program gives it: one forced on it from
// outside is undone, its top-left corner staying where the host put it. A host that answers the
// undo with a size of its own (a tiling window manager) has the last word.
TEST_F(PositionTest, HostSizeOfAWindowWithoutSizingBorderIsUndoneUnlessTheHostInsists) {
  using platform::host::Rect;
  HWND w = TopLevel(10, 10, 100, 50);
  Drain();
  host->configure(SurfaceOf(w), {40, 50, 300, 200});
  Drain();
  SWP swp;
  WinQueryWindowPos(w, &swp);
  EXPECT_EQ(swp.x, 40);
  // The host's rectangle has its top at 50 + 200 = 250; with the height back at 50 the bottom must
  // move to 200 to keep that corner.
  EXPECT_EQ(swp.y + swp.cy, 250);
  EXPECT_EQ(swp.cx, 100);
  EXPECT_EQ(swp.cy, 50);
  const Rect shown = host->surfaceState(SurfaceOf(w))->rect;
  EXPECT_EQ(shown.cx, 100);
  EXPECT_EQ(shown.cy, 50);
  EXPECT_EQ(shown.y, 200);

  // This time the size comes as the host's answer to the undo, so it is accepted; undoing it again
  // could go back and forth without end.
  host->answerWith(SurfaceOf(w), {40, 50, 300, 200});
  Drain();
  WinQueryWindowPos(w, &swp);
  EXPECT_EQ(swp.cx, 300);
  EXPECT_EQ(swp.cy, 200);
  EXPECT_EQ(host->surfaceState(SurfaceOf(w))->rect.cx, 300);
}

TEST_F(PositionTest, HostMinimizeAndRestoreGoThroughTheMinMaxPath) {
  HWND w = TopLevel(10, 10, 100, 50);
  Drain();
  Log().clear();
  host->minimizeByUser(SurfaceOf(w));
  Drain();
  EXPECT_TRUE(WinQueryWindowULong(w, QWL_STYLE) & WS_MINIMIZED);
  EXPECT_EQ(CountOf(w, WM_MINMAXFRAME), 1);
  host->restoreByUser(SurfaceOf(w));
  Drain();
  EXPECT_FALSE(WinQueryWindowULong(w, QWL_STYLE) & WS_MINIMIZED);
  EXPECT_EQ(CountOf(w, WM_MINMAXFRAME), 2);
  EXPECT_TRUE(WinIsWindowShowing(w));
}

TEST_F(PositionTest, ActivateTellsBothWindowsAndTheHost) {
  HWND a = TopLevel(0, 0, 10, 10);
  HWND b = TopLevel(20, 0, 10, 10);
  // Window a is made active first so that activating b has a window to take activation from.
  WinSetWindowPos(a, NULLHANDLE, 0, 0, 0, 0, SWP_ACTIVATE);
  Log().clear();
  WinSetWindowPos(b, NULLHANDLE, 0, 0, 0, 0, SWP_ACTIVATE);
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), b);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), b);
  EXPECT_EQ(host->activeSurface(), SurfaceOf(b));
  ASSERT_GE(Log().size(), 2u);
  EXPECT_EQ(Log()[0].hwnd, a);
  EXPECT_EQ(Log()[0].msg, WM_ACTIVATE);
  EXPECT_EQ(SHORT1FROMMP(Log()[0].mp1), FALSE);
  EXPECT_EQ(CountOf(b, WM_ACTIVATE), 1);
}

TEST_F(PositionTest, MapWindowPointsBetweenAnyTwoWindows) {
  HWND a = TopLevel(100, 100, 200, 200);
  HWND child = Child(a, 10, 20, 50, 50);
  HWND b = TopLevel(300, 50, 10, 10);
  POINTL p[2] = {{0, 0}, {5, 5}};
  ASSERT_TRUE(WinMapWindowPoints(child, HWND_DESKTOP, p, 2));
  // The child's corner is at 100 + 10 = 110 and 100 + 20 = 120 on the desktop, so 5,5 becomes
  // 115,125.
  EXPECT_EQ(p[0].x, 110);
  EXPECT_EQ(p[1].y, 125);
  // A count of 1 maps p[0] alone, from 110,120 to 110 - 300 = -190 and 120 - 50 = 70; a point
  // outside the target window may come out negative.
  ASSERT_TRUE(WinMapWindowPoints(HWND_DESKTOP, b, p, 1));
  EXPECT_EQ(p[0].x, -190);
  EXPECT_EQ(p[0].y, 70);
}

TEST_F(PositionTest, ButtonGoesToTheDeepestEnabledWindowInItsCoordinatesOrToTheCapture) {
  HWND top = TopLevel(100, 100, 200, 200);
  HWND child = Child(top, 10, 10, 50, 50);
  Drain();
  Log().clear();
  // The child's corner is at 110,110 on the screen, so the pointer at 115,125 is 5,15 to the
  // child.
  host->movePointer({115, 125});
  host->press(1);
  host->release(1);
  Drain();
  EXPECT_THAT(MessagesTo(child), ElementsAre(WM_MOUSEMOVE, WM_BUTTON1DOWN, WM_BUTTON1UP));
  EXPECT_EQ(LONGFROMMP(Log()[1].mp1), LONGFROMMP(MPFROM2SHORT(5, 15)));

  WinSetCapture(HWND_DESKTOP, top);
  Log().clear();
  host->movePointer({20, 20});  // off our window: the capture still gets it
  Drain();
  ASSERT_THAT(MessagesTo(top), ElementsAre(WM_MOUSEMOVE));
  // Relative to the capture window the pointer is at 20 - 100 = -80; the casts keep the low 16
  // bits of the negative value for the comparison.
  EXPECT_EQ(LONGFROMMP(Log()[0].mp1), LONGFROMMP(MPFROM2SHORT(static_cast<USHORT>(-80), static_cast<USHORT>(-80))));
  WinSetCapture(HWND_DESKTOP, NULLHANDLE);

  // Disabling the parent shuts out the child too, although the child itself was not disabled:
  // neither gets the move or the press.
  WinEnableWindow(top, FALSE);
  Log().clear();
  host->movePointer({115, 125});
  host->press(1);
  Drain();
  EXPECT_TRUE(Log().empty());
}

TEST_F(PositionTest, KeyStateOfButtonsFollowsTheHostAndTogglesPerPress) {
  TopLevel(0, 0, 100, 100);
  EXPECT_EQ(WinGetKeyState(HWND_DESKTOP, VK_BUTTON2), 0);
  host->movePointer({5, 5});
  host->press(2);
  Drain();
  // The high bit says the button is down and the low bit flips with each press, so the release
  // leaves 1.
  EXPECT_EQ(static_cast<USHORT>(WinGetKeyState(HWND_DESKTOP, VK_BUTTON2)), 0x8001);
  host->release(2);
  Drain();
  EXPECT_EQ(WinGetKeyState(HWND_DESKTOP, VK_BUTTON2), 1);
  // The down state comes straight from the host, without a Drain, but the low bit stays 1: a
  // counted press would have flipped it and given 0x8000.
  host->setButtons(platform::host::kButton2);  // down, but no press was seen
  EXPECT_EQ(static_cast<USHORT>(WinGetKeyState(HWND_DESKTOP, VK_BUTTON2)), 0x8001);
  POINTL p;
  WinQueryPointerPos(HWND_DESKTOP, &p);
  EXPECT_EQ(p.x, 5);
}

}  // namespace

namespace {

// Cuts the width in place and then passes the message on, so the change stays in the SWP and the
// message is still recorded.
MRESULT NoWiderThan100(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_ADJUSTWINDOWPOS) {
    auto* swp = static_cast<SWP*>(mp1);
    swp->cx = std::min<LONG>(swp->cx, 100);
  }
  return RecordProc(hwnd, msg, mp1, mp2);
}

TEST_F(PositionTest, AHostSizeTheWindowAdjustsIsSentBackToTheHost) {
  ASSERT_TRUE(WinRegisterClass(hab, "Narrow", NoWiderThan100, 0, 0));
  HWND w = TopLevel(10, 10, 80, 50, WS_VISIBLE, "Narrow");
  // A size the layer takes as the host gives it (it would undo another) still goes through the
  // window's own adjustment.
  host->answerWith(SurfaceOf(w), {10, 10, 300, 50});
  // The host offers 300, the window cuts it to 100, and the surface must follow, or the host's
  // window and the layer's would differ in size.
  Drain();
  EXPECT_EQ(host->surfaceState(SurfaceOf(w))->rect.cx, 100);
  RECTL r;
  WinQueryWindowRect(w, &r);
  EXPECT_EQ(r.xRight, 100);
}

TEST_F(PositionTest, KeysGoToTheFocusWindow) {
  HWND top = TopLevel(0, 0, 100, 100);
  HWND child = Child(top, 0, 0, 10, 10);
  WinSetFocus(HWND_DESKTOP, child);
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), top);  // focus brings activation along
  EXPECT_EQ(CountOf(child, WM_SETFOCUS), 1);
  Drain();
  Log().clear();
  host->typeKey(platform::host::headless::TypedKey(0, U'a', KC_SHIFT));
  // The last argument makes this a key release, seen below as KC_KEYUP; with no character given,
  // the key is reported by its virtual code and KC_CHAR is absent.
  host->typeKey(platform::host::headless::TypedKey(VK_ESC, 0, 0, true));
  Drain();
  ASSERT_EQ(CountOf(child, WM_CHAR), 2);
  EXPECT_EQ(SHORT1FROMMP(Log()[0].mp1), KC_CHAR | KC_SHIFT);
  EXPECT_EQ(SHORT1FROMMP(Log()[0].mp2), 'a');
  EXPECT_EQ(SHORT1FROMMP(Log()[2].mp1), KC_VIRTUALKEY | KC_KEYUP);  // [1] is the parent's copy of the first
  EXPECT_EQ(SHORT2FROMMP(Log()[2].mp2), VK_ESC);
  EXPECT_EQ(CountOf(top, WM_CHAR), 2);  // the default procedure hands keys on to the parent
}

}  // namespace
