#include "platform/core/motion_pacer.h"

#include "platform/pointer_motion.h"

namespace platform::core {

void MotionPacer::watch(HWND hwnd, bool on) {
  if (on) {
    watcher_ = hwnd;
  } else if (watcher_ == hwnd) {
    watcher_ = NULLHANDLE;
    pending_ = false;
  }
}

std::optional<std::int64_t> MotionPacer::nextDue() const {
  if (!pending_) return std::nullopt;
  return due_;
}

std::optional<HWND> MotionPacer::takeDue(std::int64_t now, std::int64_t intervalMs, const MessageFilter& filter,
                                         bool remove) {
  if (!pending_ || now < due_ || !filter.matches(watcher_, WM_POINTERMOTION)) return std::nullopt;
  if (remove) {
    pending_ = false;
    due_ = now + intervalMs;
  }
  return watcher_;
}

}  // namespace platform::core
