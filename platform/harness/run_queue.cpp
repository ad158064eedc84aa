/*
 * Runs the message queue by hand: RunUntilIdle empties it at the present host time, and RunFor
 * alternates that with jumps of host time to the next thing due, until its span is used up or
 * WM_QUIT comes.
 */
#include "platform/harness/run_queue.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/layer.h"
#include "platform/window.h"

namespace platform::harness {

RunResult RunUntilIdle(HAB hab, int maxMessages) {
  RunResult result;
  QMSG qmsg{};
  while (WinPeekMsg(hab, &qmsg, NULLHANDLE, 0, 0, PM_REMOVE)) {
    if (qmsg.msg == WM_QUIT) {
      result.quit = true;
      return result;
    }
    // Counted before the dispatch: with maxMessages 5, five are dispatched and a sixth, already
    // off the queue, throws.
    if (++result.dispatched > maxMessages) throw std::runtime_error("headless: the message queue never became idle");
    WinDispatchMsg(hab, &qmsg);
  }
  return result;
}

RunResult RunFor(HeadlessHost& host, HAB hab, std::int64_t ms) {
  RunResult total;
  auto run = [&] {
    RunResult step = RunUntilIdle(hab);
    total.dispatched += step.dispatched;
    total.quit = step.quit;
    return !step.quit;
  };
  const std::int64_t end = host.monotonicMs() + ms;
  if (!run()) return total;
  for (;;) {
    auto due = platform::core::NextTimerDue();
    auto motionDue = platform::core::NextPointerMotionDue();
    if (motionDue && (!due || *motionDue < *due)) due = motionDue;
    if (!due || *due > end) break;
    // Something already overdue gives a negative difference; zero keeps time from running back.
    host.advance(std::max<std::int64_t>(*due - host.monotonicMs(), 0));
    if (!run()) return total;
  }
  host.advance(std::max<std::int64_t>(end - host.monotonicMs(), 0));
  run();
  return total;
}

}  // namespace platform::harness
