// Other applications' windows whose destruction we report.
#pragma once

#include <X11/Xlib.h>

#include <unordered_set>

namespace platform::host::x11 {

class DestroyWatch {
 public:
  explicit DestroyWatch(Display* display) : display_(display) {}

  // Starts or stops watching. False when the window does not exist (any more).
  bool watch(Window window, bool on);
  // True, once, when a watched window was destroyed.
  bool takeDestroyed(Window window) { return watched_.erase(window) > 0; }

 private:
  Display* display_;
  std::unordered_set<Window> watched_;
};

}  // namespace platform::host::x11
