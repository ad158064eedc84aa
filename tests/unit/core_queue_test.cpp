// The message queue: send against post, the order in which WinGetMsg hands messages out, timers,
// the input hook, the queue status and the global information segment.
#include <gmock/gmock.h>

#include "core_test_support.h"
#include "platform/base.h"
#include "platform/harness/run_queue.h"

using ::testing::ElementsAre;
using namespace coretest;

namespace {

class QueueTest : public CoreTest {};

TEST_F(QueueTest, SendRunsAtOnceAndPostWaitsForTheLoopInOrder) {
  // With a last argument of 0 the window stays invisible, so no WM_PAINT gets in among the
  // messages compared below.
  HWND w = TopLevel(0, 0, 10, 10, 0);
  Log().clear();
  WinPostMsg(w, WM_USER + 1, nullptr, nullptr);
  WinPostMsg(w, WM_USER + 2, nullptr, nullptr);
  WinSendMsg(w, WM_USER + 3, nullptr, nullptr);
  // No loop has run yet, so only the sent message can have arrived, although it was issued last.
  EXPECT_THAT(MessagesTo(w), ElementsAre(WM_USER + 3));
  Drain();
  EXPECT_THAT(MessagesTo(w), ElementsAre(WM_USER + 3, WM_USER + 1, WM_USER + 2));
}

TEST_F(QueueTest, GetMsgHandsOutPostedThenPaintThenTimerAndEndsOnQuit) {
  HWND w = TopLevel(0, 0, 10, 10);  // visible: it has something to paint
  WinStartTimer(hab, w, 1, 250);
  host->advance(250);
  WinPostMsg(w, WM_USER, nullptr, nullptr);
  WinPostMsg(NULLHANDLE, WM_QUIT, nullptr, nullptr);
  std::vector<USHORT> order;
  QMSG q;
  while (WinGetMsg(hab, &q, NULLHANDLE, 0, 0)) {
    order.push_back(q.msg);
    WinDispatchMsg(hab, &q);
  }
  EXPECT_EQ(q.msg, WM_QUIT);
  // WM_QUIT is a posted message like any other: it ends the loop before paint and timer.
  EXPECT_THAT(order, ElementsAre(WM_USER));
  order.clear();
  WinPostMsg(w, WM_USER, nullptr, nullptr);
  // The count is bounded because no WM_QUIT is left to end the loop, and a fourth call would wait
  // for the timer's next period.
  for (int i = 0; i < 3 && WinGetMsg(hab, &q, NULLHANDLE, 0, 0); ++i) {
    order.push_back(q.msg);
    WinDispatchMsg(hab, &q);
  }
  EXPECT_THAT(order, ElementsAre(WM_USER, WM_PAINT, WM_TIMER));
}

TEST_F(QueueTest, GetMsgWaitsOnTheHostUntilTheNextTimer) {
  HWND w = TopLevel(0, 0, 10, 10, 0);
  WinStartTimer(hab, w, 1, 250);
  QMSG q;
  ASSERT_TRUE(WinGetMsg(hab, &q, NULLHANDLE, 0, 0));
  EXPECT_EQ(q.msg, WM_TIMER);
  EXPECT_EQ(SHORT1FROMMP(q.mp1), 1);
  // Nothing here advances the clock: WinGetMsg, finding no message, waits on the host, which moves
  // its time on to the moment the timer is due.
  EXPECT_EQ(host->monotonicMs(), 250);
  ASSERT_TRUE(WinGetMsg(hab, &q, NULLHANDLE, 0, 0));
  EXPECT_EQ(host->monotonicMs(), 500);
}

TEST_F(QueueTest, TimerFiresOncePerPeriodAndALateTimerDoesNotPileUp) {
  HWND w = TopLevel(0, 0, 10, 10, 0);
  WinStartTimer(hab, w, 1, 250);
  Log().clear();
  platform::harness::RunFor(*host, hab, 1000);
  EXPECT_EQ(CountOf(w, WM_TIMER), 4);

  Log().clear();
  host->advance(1000);  // the program was busy for a second
  Drain();
  // Four periods went by, but the timer is handed out just once. The next one then comes a full
  // period later: nothing after 249 ms, one after 250.
  EXPECT_EQ(CountOf(w, WM_TIMER), 1);
  Log().clear();
  platform::harness::RunFor(*host, hab, 249);
  EXPECT_EQ(CountOf(w, WM_TIMER), 0);
  platform::harness::RunFor(*host, hab, 1);
  EXPECT_EQ(CountOf(w, WM_TIMER), 1);
}

TEST_F(QueueTest, StoppedTimersAndTimersOfDestroyedWindowsAreGone) {
  HWND a = TopLevel(0, 0, 10, 10, 0);
  HWND b = TopLevel(0, 0, 10, 10, 0);
  WinStartTimer(hab, a, 1, 100);
  WinStartTimer(hab, b, 2, 100);
  EXPECT_TRUE(WinStopTimer(hab, a, 1));
  // A timer that is already stopped cannot be stopped again, so the answer is FALSE.
  EXPECT_FALSE(WinStopTimer(hab, a, 1));
  WinDestroyWindow(b);
  // Timer 1 was stopped and timer 2 went with its window, so no due time may remain.
  EXPECT_FALSE(platform::core::NextTimerDue().has_value());
}

// The hook is a plain function, so what it saw and the window it checks are kept outside the
// fixture.
std::vector<USHORT> hookSaw;
HWND hookTarget = NULLHANDLE;

BOOL Hook(HAB, QMSG* q, USHORT) {
  hookSaw.push_back(q->msg);
  // The hook sees the message before its window does.
  EXPECT_EQ(CountOf(hookTarget, q->msg), 0);
  q->msg = WM_NULL;  // scribbling on it changes nothing
  return TRUE;       // and it cannot swallow it
}

TEST_F(QueueTest, InputHookSeesInputBeforeDispatchAndNeverSwallowsIt) {
  hookSaw.clear();
  hookTarget = TopLevel(100, 100, 50, 50);
  ASSERT_TRUE(WinSetHook(hab, hmq, HK_INPUT, Hook, NULLHANDLE));
  Drain();
  Log().clear();
  WinPostMsg(hookTarget, WM_USER, nullptr, nullptr);  // not input: the hook does not see it
  host->movePointer({110, 120});
  host->press(2);
  host->release(2);
  Drain();
  // The hook list was not cleared after the first Drain, so this also shows that nothing handled
  // there counted as input.
  EXPECT_THAT(hookSaw, ElementsAre(WM_MOUSEMOVE, WM_BUTTON2DOWN, WM_BUTTON2UP));
  // The window gets the original message numbers, although the hook wrote WM_NULL into its QMSG
  // and returned TRUE.
  EXPECT_THAT(MessagesTo(hookTarget), ElementsAre(WM_USER, WM_MOUSEMOVE, WM_BUTTON2DOWN, WM_BUTTON2UP));
}

TEST_F(QueueTest, ConsecutiveMovesAreCoalesced) {
  HWND w = TopLevel(0, 0, 100, 100);
  Drain();
  Log().clear();
  host->movePointer({10, 10});
  host->movePointer({20, 30});
  Drain();
  ASSERT_EQ(CountOf(w, WM_MOUSEMOVE), 1);
  // The one move left carries the latest position. The window sits at 0, 0, so its own coordinates
  // equal those of the screen.
  EXPECT_EQ(LONGFROMMP(Log().back().mp1), LONGFROMMP(MPFROM2SHORT(20, 30)));
}

TEST_F(QueueTest, QueueStatusReportsPaintTimerAndPosted) {
  HWND w = TopLevel(0, 0, 10, 10);
  EXPECT_TRUE(WinQueryQueueStatus(HWND_DESKTOP) & QS_PAINT);
  Drain();
  EXPECT_FALSE(WinQueryQueueStatus(HWND_DESKTOP) & (QS_PAINT | QS_POSTMSG | QS_TIMER));
  WinStartTimer(hab, w, 1, 50);
  host->advance(50);
  // Nothing is drained between the timer falling due and this post, so both flags have to be set
  // at the same time.
  WinPostMsg(w, WM_USER, nullptr, nullptr);
  ULONG status = WinQueryQueueStatus(HWND_DESKTOP);
  EXPECT_TRUE(status & QS_TIMER);
  EXPECT_TRUE(status & QS_POSTMSG);
}

TEST_F(QueueTest, InfoSegSecondsAreCurrentWheneverAMessageIsHandedOut) {
  SEL global = 0, local = 0;
  ASSERT_EQ(DosGetInfoSeg(&global, &local), 0);
  GINFOSEG* info = MAKEPGINFOSEG(global);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->seconds, 0);  // the headless clock starts on a whole minute
  HWND w = TopLevel(0, 0, 10, 10, 0);
  WinStartTimer(hab, w, 1, 250);
  // 61000 ms are one minute and one second. The timer supplies messages along the way, the 244th
  // exactly at the end, and info is read through the same pointer as before.
  platform::harness::RunFor(*host, hab, 61000);
  EXPECT_EQ(info->seconds, 1);
  EXPECT_EQ(info->minutes, 1);
}

TEST_F(QueueTest, LayerRunsAgainWithAFreshHostAfterTerminate) {
  HWND w = TopLevel(0, 0, 10, 10);
  // While the layer runs, a second host is refused: InstallHost answers false and the harness
  // function throws.
  EXPECT_FALSE(platform::core::InstallHost(std::make_unique<platform::host::headless::HeadlessHost>()));
  EXPECT_THROW(platform::harness::InstallHeadlessHost(), std::logic_error);
  WinDestroyMsgQueue(hmq);
  ASSERT_TRUE(WinTerminate(hab));
  EXPECT_FALSE(platform::core::LayerRunning());
  EXPECT_FALSE(WinIsWindow(hab, w));

  ASSERT_TRUE(platform::core::InstallHost(std::make_unique<platform::host::headless::HeadlessHost>()));
  // The fixture's members take the new handles, since the old ones ended with the first layer.
  hab = WinInitialize(0);
  hmq = WinCreateMsgQueue(hab, 0);
  ASSERT_NE(hmq, NULLHANDLE);
  EXPECT_FALSE(WinIsWindow(hab, w));
  EXPECT_EQ(TopLevel(0, 0, 10, 10), NULLHANDLE);  // classes went with the old layer
}

}  // namespace
