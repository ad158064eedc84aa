#include "platform/host/x11/destroy_watch.h"

#include "platform/host/x11/error_trap.h"

namespace platform::host::x11 {

bool DestroyWatch::watch(Window window, bool on) {
  if (!on) {
    // The window's events stay selected: other windows' structure events cost next to nothing,
    // and another watch of the same window may follow.
    watched_.erase(window);
    return true;
  }
  // Selecting input replaces only our own selection on another client's window.
  ErrorTrap trap(display_);
  XSelectInput(display_, window, StructureNotifyMask);
  if (trap.failed()) {
    watched_.erase(window);
    return false;
  }
  watched_.try_emplace(window);
  return true;
}

void DestroyWatch::noteRects(const std::vector<StackEntry>& stacking) {
  for (const StackEntry& entry : stacking) {
    if (entry.ours) continue;
    if (auto it = watched_.find(static_cast<Window>(entry.foreign)); it != watched_.end()) it->second = entry.rect;
  }
}

std::optional<Rect> DestroyWatch::takeDestroyed(Window window) {
  auto it = watched_.find(window);
  if (it == watched_.end()) return std::nullopt;
  const Rect last = it->second;
  watched_.erase(it);
  return last;
}

}  // namespace platform::host::x11
