// The z-order of top-level windows with other applications' windows in it, what can be seen of a
// window, destroy notification, and the host's window-manager events.
#include <gmock/gmock.h>

#include "core_test_support.h"
#include "platform/core/host_events.h"
#include "platform/core/layer_instance.h"
#include "platform/core/toolkit.h"

using ::testing::ElementsAre;
using namespace coretest;

namespace {

// Drives the window layer through its Win* calls and checks the result against a test host on
// which each test opens, raises, moves and destroys other applications' windows. Host changes
// reach the layer as events, so a test calls Drain() before it looks at state that depends on
// them; queries made without it show what the layer answers in between. Other applications'
// windows get ordinary window handles, found by walking the z-order from HWND_DESKTOP. Messages
// sent to recording windows are read back from Log() through MessagesTo(), which is why tests
// clear the log just before the step they examine.
constexpr std::uint32_t kGrey = 0xFF808080;

// Registers WC_FRAME with RecordProc, so that what a frame window is sent can be checked like the
// messages of other test windows.
class ZOrderTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    ASSERT_TRUE(platform::core::RegisterBuiltinClass(WC_FRAME, RecordProc, CS_FRAME, 0));
  }
};

TEST_F(ZOrderTest, NextAndPrevWalkOursAndTheirsInTheHostsOrder) {
  HWND bottom = TopLevel(0, 0, 50, 50);
  // Each new window opens on top, so opening theirs between two of ours puts it in the middle of
  // the stack.
  auto theirs = host->openForeign({100, 100, 30, 30}, kGrey);
  HWND top = TopLevel(200, 0, 50, 50);
  Drain();
  EXPECT_EQ(WinQueryWindow(HWND_DESKTOP, QW_TOP, FALSE), top);
  HWND middle = WinQueryWindow(top, QW_NEXT, FALSE);
  ASSERT_NE(middle, NULLHANDLE);
  EXPECT_EQ(WinQueryWindow(middle, QW_NEXT, FALSE), bottom);
  EXPECT_EQ(WinQueryWindow(bottom, QW_NEXT, FALSE), NULLHANDLE);
  EXPECT_EQ(WinQueryWindow(bottom, QW_PREV, FALSE), middle);
  EXPECT_EQ(WinQueryWindow(middle, QW_PREV, FALSE), top);
  EXPECT_EQ(WinQueryWindow(middle, QW_PARENT, FALSE), HWND_DESKTOP);
  EXPECT_EQ(WinQueryWindow(top, QW_NEXT, FALSE), middle);  // the same handle every time

  RECTL r;
  ASSERT_TRUE(WinQueryWindowRect(middle, &r));
  // A window rectangle is relative to the window itself, so xRight is the width, 30. The place on
  // the screen comes from mapping the window's origin to the desktop, which gives 100.
  EXPECT_EQ(r.xRight, 30);
  POINTL p{0, 0};
  ASSERT_TRUE(WinMapWindowPoints(middle, HWND_DESKTOP, &p, 1));
  EXPECT_EQ(p.x, 100);

  // z-order changes of ours go to the host
  WinSetWindowPos(top, HWND_BOTTOM, 0, 0, 0, 0, SWP_ZORDER);
  // From the top the order is now middle, bottom, top.
  EXPECT_EQ(WinQueryWindow(HWND_DESKTOP, QW_BOTTOM, FALSE), top);
  EXPECT_EQ(WinQueryWindow(top, QW_PREV, FALSE), bottom);
  host->raiseForeign(theirs);
  Drain();
  EXPECT_EQ(WinQueryWindow(HWND_DESKTOP, QW_TOP, FALSE), middle);
}

TEST_F(ZOrderTest, ChildrenHaveTheirOwnZOrder) {
  HWND parent = TopLevel(0, 0, 100, 100);
  // The siblings share one rectangle, so nothing but their z-order tells them apart; b is created
  // later and starts on top.
  HWND a = Child(parent, 0, 0, 10, 10);
  HWND b = Child(parent, 0, 0, 10, 10);
  EXPECT_EQ(WinQueryWindow(parent, QW_TOP, FALSE), b);
  EXPECT_EQ(WinQueryWindow(b, QW_NEXT, FALSE), a);
  WinSetWindowPos(b, a, 0, 0, 0, 0, SWP_ZORDER);  // behind a
  EXPECT_EQ(WinQueryWindow(parent, QW_TOP, FALSE), a);
  EXPECT_EQ(WinQueryWindow(a, QW_PREV, FALSE), NULLHANDLE);
}

TEST_F(ZOrderTest, VanishedForeignWindowCannotBeQueried) {
  auto theirs = host->openForeign({10, 10, 30, 30}, kGrey);
  TopLevel(300, 300, 10, 10);
  // Our window was opened last and is on top, so the window after it is theirs.
  HWND h = WinQueryWindow(WinQueryWindow(HWND_DESKTOP, QW_TOP, FALSE), QW_NEXT, FALSE);
  ASSERT_NE(h, NULLHANDLE);
  host->destroyForeign(theirs);
  RECTL r;
  SWP swp;
  POINTL p{};
  // No events have been drained since the destruction, so the layer still knows the handle here.
  // The queries must fail all the same, rather than answer from what was last seen.
  EXPECT_FALSE(WinQueryWindowRect(h, &r));
  EXPECT_FALSE(WinQueryWindowPos(h, &swp));
  EXPECT_FALSE(WinMapWindowPoints(h, HWND_DESKTOP, &p, 1));
  EXPECT_FALSE(WinIsWindowShowing(h));
  EXPECT_FALSE(WinIsWindowVisible(h));
  EXPECT_EQ(WinQueryWindow(h, QW_NEXT, FALSE), NULLHANDLE);
  Drain();  // the layer hears of it and forgets the handle
  EXPECT_FALSE(WinQueryWindowRect(h, &r));
}

// The name becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores. The cover is given as x, y, width and height.
struct CoverCase {
  const char* name;
  platform::host::Rect cover;
  bool coverVisible;
  bool showing;
};

class ShowingTest : public ZOrderTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(ShowingTest, OurWindowUnderAnotherApplicationsWindow) {
  const CoverCase& c = GetParam();
  HWND ours = TopLevel(100, 100, 100, 100);
  // Opened after our window, the cover lies above it, and only its rectangle and visibility decide
  // the outcome.
  host->openForeign(c.cover, kGrey, c.coverVisible);
  Drain();
  EXPECT_EQ(WinIsWindowShowing(ours), c.showing);
}

// Our window spans 100 to 200 both ways. The partial cover reaches from 90 to 199 in height (90 +
// 109), which leaves one row of pels uncovered, and that is enough to count as showing. The hidden
// cover spans the whole screen yet hides nothing.
INSTANTIATE_TEST_SUITE_P(Covers, ShowingTest,
                         ::testing::Values(CoverCase{"Uncovered", {300, 300, 50, 50}, true, true},
                                           CoverCase{"FullyCovered", {90, 90, 120, 120}, true, false},
                                           CoverCase{"ExactlyCovered", {100, 100, 100, 100}, true, false},
                                           CoverCase{"PartlyCovered", {90, 90, 120, 109}, true, true},
                                           CoverCase{"CoverHidden", {0, 0, 640, 480}, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZOrderTest, ShowingNeedsVisibleAncestorsAndAPlaceOnTheScreen) {
  HWND top = TopLevel(100, 100, 100, 100);
  HWND child = Child(top, 10, 10, 20, 20);
  // Starts at x = 150 in a parent 100 wide, so no part of it lies inside the parent.
  HWND outside = Child(top, 150, 10, 20, 20);  // clipped away by its parent
  EXPECT_TRUE(WinIsWindowShowing(child));
  EXPECT_FALSE(WinIsWindowShowing(outside));
  WinShowWindow(top, FALSE);
  // The child was not hidden itself: both queries take the parent's visibility into account.
  EXPECT_FALSE(WinIsWindowShowing(child));
  EXPECT_FALSE(WinIsWindowVisible(child));
  WinShowWindow(top, TRUE);
  // The screen is 640 wide, so at x = 700 nothing of the window is on it. Without SWP_ZORDER the
  // NULLHANDLE has no effect on the order.
  WinSetWindowPos(top, NULLHANDLE, 700, 100, 0, 0, SWP_MOVE);  // off the screen
  EXPECT_FALSE(WinIsWindowShowing(child));
  // covered by one of ours
  WinSetWindowPos(top, NULLHANDLE, 100, 100, 0, 0, SWP_MOVE);
  // Opens on top and fills the screen, so it covers the child together with its parent.
  TopLevel(0, 0, 640, 480);
  EXPECT_FALSE(WinIsWindowShowing(child));
}

TEST_F(ZOrderTest, DestroyOfARegisteredForeignWindowNotifiesEveryFrame) {
  HWND frame = TopLevel(0, 0, 100, 100, 0, WC_FRAME);  // invisible frames hear of it too
  HWND other = TopLevel(0, 0, 100, 100);
  auto theirs = host->openForeign({10, 10, 30, 30}, kGrey);
  HWND h = WinQueryWindow(HWND_DESKTOP, QW_TOP, FALSE);
  ASSERT_TRUE(WinRegisterWindowDestroy(h, TRUE));
  EXPECT_TRUE(host->isWatched(theirs));
  // Empties the queue of messages from the set-up before the log is cleared, so that the first
  // entry logged afterwards is the notification, read below as Log()[0].
  Drain();
  Log().clear();
  host->destroyForeign(theirs);
  Drain();
  ASSERT_THAT(MessagesTo(frame), ElementsAre(WM_OTHERWINDOWDESTROYED));
  EXPECT_EQ(HWNDFROMMP(Log()[0].mp1), h);
  // This window did not ask for the notice and is not a WC_FRAME, so it is told nothing.
  EXPECT_TRUE(MessagesTo(other).empty());
}

TEST_F(ZOrderTest, UserPickingAnInvisibleWindowAsksItForTheFocusChain) {
  HWND hidden = TopLevel(0, 0, 100, 100, 0);
  HWND shown = TopLevel(0, 0, 100, 100);
  Log().clear();
  host->activateByUser(SurfaceOf(hidden));
  Drain();
  // The exact match matters: the hidden window gets this one message and no activation messages,
  // and the next check shows that nothing became active.
  EXPECT_THAT(MessagesTo(hidden), ElementsAre(WM_QUERYFOCUSCHAIN));
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), NULLHANDLE);
  host->activateByUser(SurfaceOf(shown));
  Drain();
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), shown);
}

TEST_F(ZOrderTest, CloseRequestAndEndOfSession) {
  HWND frame = TopLevel(0, 0, 100, 100, 0, WC_FRAME);
  host->requestClose(SurfaceOf(frame));
  host->endSession("SIGTERM");
  std::vector<USHORT> got;
  QMSG q;
  while (WinGetMsg(hab, &q, NULLHANDLE, 0, 0)) got.push_back(q.msg);
  EXPECT_THAT(got, ElementsAre(WM_CLOSE, WM_SAVEAPPLICATION));
}

}  // namespace

namespace {

TEST_F(ZOrderTest, StackingBehindASiblingKeepsOurOrderOnTheHost) {
  HWND a = TopLevel(0, 0, 10, 10);
  HWND b = TopLevel(0, 0, 10, 10);
  HWND c = TopLevel(0, 0, 10, 10);
  HWND d = TopLevel(0, 0, 10, 10, WS_VISIBLE);
  WinSetWindowPos(a, c, 0, 0, 0, 0, SWP_ZORDER);  // just below c
  std::vector<HWND> fromTop;
  // From the top the order was d, c, b, a; moving a to just behind c gives d, c, a, b. The walk
  // ends when QW_NEXT returns NULLHANDLE.
  for (HWND h = WinQueryWindow(HWND_DESKTOP, QW_TOP, FALSE); h; h = WinQueryWindow(h, QW_NEXT, FALSE))
    fromTop.push_back(h);
  EXPECT_THAT(fromTop, ElementsAre(d, c, a, b));
  // The insert-behind argument works at creation too: HWND_BOTTOM puts the new window below the
  // others, although it is created without WS_VISIBLE.
  HWND e = WinCreateWindow(HWND_DESKTOP, "Recorder", "", 0, 0, 0, 5, 5, NULLHANDLE, HWND_BOTTOM, 0, nullptr, nullptr);
  EXPECT_EQ(WinQueryWindow(HWND_DESKTOP, QW_BOTTOM, FALSE), e);
}

// The moves the program makes to take its frame away and give it back: the client goes to the
// desktop at the same place on the screen, and back into the frame.
TEST_F(ZOrderTest, ClientLeavesTheFrameForTheDesktopAndComesBack) {
  HWND frame = TopLevel(300, 200, 140, 100, WS_VISIBLE, WC_FRAME);
  HWND client = Child(frame, 4, 4, 132, 70, WS_VISIBLE, 0x8008);
  host->openForeign({0, 0, 50, 50}, kGrey);
  Drain();

  SWP swp;
  WinQueryWindowPos(client, &swp);
  POINTL at{0, 0};
  // Must come before WinSetParent, while the client's position still counts from the frame: 300 +
  // 4 and 200 + 4 give the 304 and 204 expected below.
  WinMapWindowPoints(client, HWND_DESKTOP, &at, 1);
  WinSetParent(client, HWND_DESKTOP, FALSE);
  WinShowWindow(frame, FALSE);
  WinSetWindowPos(client, HWND_BOTTOM, at.x, at.y, swp.cx, swp.cy, SWP_SIZE | SWP_MOVE | SWP_ZORDER | SWP_SHOW);
  Drain();
  // As a child of the desktop the client has a host surface of its own, so the host can be asked
  // directly for its place and visibility.
  auto state = host->surfaceState(SurfaceOf(client));
  ASSERT_TRUE(state);
  EXPECT_EQ(state->rect.x, 304);
  EXPECT_EQ(state->rect.y, 204);
  EXPECT_EQ(state->rect.cx, 132);
  EXPECT_TRUE(state->visible);
  EXPECT_FALSE(host->surfaceState(SurfaceOf(frame))->visible);
  EXPECT_EQ(WinQueryWindow(HWND_DESKTOP, QW_BOTTOM, FALSE), client);
  EXPECT_TRUE(WinIsWindowShowing(client));
  EXPECT_FALSE(WinIsWindowShowing(frame));

  WinSetParent(client, frame, TRUE);
  WinSetWindowPos(client, NULLHANDLE, 4, 4, 132, 70, SWP_MOVE | SWP_SIZE);  // the frame lays it out
  WinSetWindowPos(frame, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER | SWP_SHOW | SWP_ACTIVATE);
  Drain();
  EXPECT_EQ(WinWindowFromID(frame, 0x8008), client);
  // Back inside the frame the client has no surface any more. The host's stack then holds two
  // windows, the frame and the other application's.
  EXPECT_EQ(SurfaceOf(client), 0u);
  EXPECT_EQ(host->stacking().size(), 2u);
  EXPECT_EQ(WinQueryWindow(HWND_DESKTOP, QW_TOP, FALSE), frame);
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), frame);
  // WinMapWindowPoints overwrites the point it is given, so it has to be reset before it is mapped
  // again.
  at = {0, 0};
  WinMapWindowPoints(client, HWND_DESKTOP, &at, 1);
  EXPECT_EQ(at.x, 304);
  EXPECT_TRUE(WinIsWindowShowing(client));
}

}  // namespace

namespace {

// Results of AskWhereItWas, kept outside it because a window procedure has no other way to hand
// them to the test.
RECTL placeSeen;
BOOL placeQueried;
// Asks for the destroyed window's place while the notice is being handled. The mapping treats the
// RECTL as two POINTLs, lower-left and upper-right corner, and is skipped if the rectangle cannot
// be had.
MRESULT AskWhereItWas(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_OTHERWINDOWDESTROYED) {
    RECTL r{};
    placeQueried = WinQueryWindowRect(HWNDFROMMP(mp1), &r) &&
                   WinMapWindowPoints(HWNDFROMMP(mp1), HWND_DESKTOP, reinterpret_cast<POINTL*>(&r), 2);
    placeSeen = r;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

class DestroyNoticeTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    ASSERT_TRUE(platform::core::RegisterBuiltinClass(WC_FRAME, AskWhereItWas, CS_FRAME, 0));
    // These outlive a test, so a result left by an earlier one could pass for this one's.
    placeSeen = {};
    placeQueried = FALSE;
  }
};

TEST_F(DestroyNoticeTest, TheDestroyedWindowsPlaceCanBeQueriedWhileItIsReported) {
  TopLevel(0, 0, 10, 10, 0, WC_FRAME);
  auto theirs = host->openForeign({10, 20, 30, 40}, kGrey);
  HWND h = WinQueryWindow(HWND_DESKTOP, QW_TOP, FALSE);
  WinRegisterWindowDestroy(h, TRUE);
  host->destroyForeign(theirs);
  Drain();
  ASSERT_TRUE(placeQueried);
  EXPECT_EQ(placeSeen.xLeft, 10);
  // The bottom at 20 plus the height of 40.
  EXPECT_EQ(placeSeen.yTop, 60);
  RECTL r;
  EXPECT_FALSE(WinQueryWindowRect(h, &r));  // and not afterwards
}

TEST_F(DestroyNoticeTest, WithoutTheHostsWordTheLastPlaceSeenIsUsed) {
  TopLevel(0, 0, 10, 10, 0, WC_FRAME);
  auto theirs = host->openForeign({10, 20, 30, 40}, kGrey);
  HWND h = WinQueryWindow(HWND_DESKTOP, QW_TOP, FALSE);
  WinRegisterWindowDestroy(h, TRUE);
  host->moveForeign(theirs, {100, 100, 30, 40});
  Drain();  // the layer sees the move
  // The event is handed straight to the layer with just a kind and a window id filled in, and no
  // place. The answer must come from the last position the layer saw: 100 after the move, not the
  // 10 at which the window opened.
  platform::host::Event gone;
  gone.kind = platform::host::EventKind::ForeignDestroyed;
  gone.foreign = theirs;
  platform::core::HandleHostEvent(*platform::core::RunningLayer(), gone);
  ASSERT_TRUE(placeQueried);
  EXPECT_EQ(placeSeen.xLeft, 100);
}

}  // namespace
