// Other applications' windows whose destruction we report, with where each was last seen (a
// destroyed window can no longer be asked, but the program wants to know what it covered).
#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/host/host.h"

namespace platform::host::x11 {

class DestroyWatch {
 public:
  explicit DestroyWatch(Display* display) : display_(display) {}

  // Starts or stops watching. False when the window does not exist (any more).
  bool watch(Window window, bool on);
  // Notes where the watched windows are, from a fresh stacking order.
  void noteRects(const std::vector<StackEntry>& stacking);
  // Where the window was last seen, once, when it is a watched one that was destroyed.
  std::optional<Rect> takeDestroyed(Window window);

 private:
  Display* display_;
  std::unordered_map<Window, Rect> watched_;
};

}  // namespace platform::host::x11
