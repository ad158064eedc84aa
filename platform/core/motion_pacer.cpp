/*
 * Holds one watcher, a pending flag and the earliest time of the next message, which the pump
 * reads through nextDue and due and moves on with told.
 */
#include "platform/core/motion_pacer.h"

#include "platform/pointer_motion.h"

namespace platform::core {

void MotionPacer::watch(HWND hwnd, bool on) {
  if (on) {
    watcher_ = hwnd;
  } else if (watcher_ == hwnd) {
    // Only the present watcher can end the watch.
    watcher_ = NULLHANDLE;
    pending_ = false;
  }
}

std::optional<std::int64_t> MotionPacer::nextDue() const {
  if (!pending_) return std::nullopt;
  return due_;
}

std::optional<HWND> MotionPacer::due(std::int64_t now, const MessageFilter& filter) const {
  if (!pending_ || now < due_ || !filter.matches(watcher_, WM_POINTERMOTION)) return std::nullopt;
  return watcher_;
}

void MotionPacer::told(std::int64_t nextAt) {
  pending_ = false;
  due_ = nextAt;
}

}  // namespace platform::core
