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
  watched_.insert(window);
  return true;
}

}  // namespace platform::host::x11
