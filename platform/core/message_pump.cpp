/*
 * NextMessage loops: it brings in the host's events, asks TakeReady for something to hand out, and
 * failing that sleeps in the host until an event or the nearer of the timer and motion deadlines.
 * WM_PAINT, WM_TIMER and WM_POINTERMOTION are built on the spot from the layer's state.
 */
#include "platform/core/message_pump.h"

#include <algorithm>

#include "platform/core/host_events.h"
#include "platform/core/refresh_interval.h"
#include "platform/core/update_regions.h"
#include "platform/core/window_lifecycle.h"
#include "platform/pointer_motion.h"

namespace platform::core {

namespace {

bool TakeReady(Layer& layer, QMSG& out, const MessageFilter& filter, bool remove) {
  if (auto posted = layer.queue.take(filter, remove)) {
    out = *posted;
    return true;
  }
  std::int64_t now = layer.host().monotonicMs();
  // remove plays no part here: the message comes again on each call until the window's update
  // region is validated, as WinBeginPaint does, and until then it goes ahead of timers and motion.
  if (HWND paint = WindowToPaint(layer, filter)) {
    out = QMSG{paint, WM_PAINT, nullptr, nullptr, static_cast<ULONG>(now), {}};
    return true;
  }
  HWND timerWindow = NULLHANDLE;
  if (auto id = layer.timers.takeDue(now, filter, remove, timerWindow)) {
    out = QMSG{timerWindow, WM_TIMER, MPFROMSHORT(*id), nullptr, static_cast<ULONG>(now), {}};
    return true;
  }
  if (auto watcher = layer.motion.due(now, filter)) {
    // A peek that does not remove leaves the motion pending. At 60 Hz a message taken at 1000 puts
    // the next at 1017 or later.
    if (remove) layer.motion.told(now + RefreshIntervalMs(layer, *watcher));
    out = QMSG{*watcher, WM_POINTERMOTION, nullptr, nullptr, static_cast<ULONG>(now), {}};
    return true;
  }
  return false;
}

}  // namespace

void RefreshInfoSeg(Layer& layer) {
  host::WallClock clock = layer.host().wallClock();
  GINFOSEG& g = layer.infoSeg;
  g.time = clock.secondsSinceEpoch;
  g.msecs = static_cast<ULONG>(layer.host().monotonicMs());
  g.hour = clock.hour;
  g.minutes = clock.minutes;
  g.seconds = clock.seconds;
  g.hundredths = 0;
}

bool NextMessage(Layer& layer, QMSG& out, const MessageFilter& filter, bool remove, bool wait) {
  for (;;) {
    ShowNewTopLevels(layer);
    PumpHostEvents(layer);
    EndReleasedWindowManagerTracking(layer);
    if (TakeReady(layer, out, filter, remove)) break;
    if (!wait) return false;
    std::int64_t timeout = -1;
    std::optional<std::int64_t> due = layer.timers.nextDue();
    if (auto motionDue = layer.motion.nextDue(); motionDue && (!due || *motionDue < *due)) due = motionDue;
    // An overdue deadline gives 0, never a negative number that could pass for the -1 of no
    // deadline. With a timer due at 5000, motion at 4990 and the clock at 4980, the wait is 10.
    if (due) timeout = std::max<std::int64_t>(*due - layer.host().monotonicMs(), 0);
    host::Event e;
    if (layer.host().nextEvent(e, timeout)) HandleHostEvent(layer, e);
  }
  RefreshInfoSeg(layer);
  if (remove && layer.inputHook && IsInputMessage(out.msg)) {
    QMSG seen = out;  // the hook may scribble on its copy; it never swallows the message
    layer.inputHook(kTheAnchorBlock, &seen, PM_REMOVE);
  }
  return true;
}

USHORT QueueStatus(Layer& layer) {
  PumpHostEvents(layer);
  USHORT bits = layer.queue.status();
  if (WindowToPaint(layer, MessageFilter{})) bits |= QS_PAINT;
  if (layer.timers.anyDue(layer.host().monotonicMs())) bits |= QS_TIMER;
  return bits;
}

}  // namespace platform::core
