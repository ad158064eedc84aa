// The windows of the layer: the desktop (HWND_DESKTOP) and object (HWND_OBJECT) windows at the
// roots, every window of ours below one of them, children in z-order. Handles are never reused
// while the layer runs.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/window_record.h"

namespace platform::core {

class WindowTree {
 public:
  explicit WindowTree(SIZEL screen);

  Window* find(HWND hwnd);
  const Window* find(HWND hwnd) const;
  Window& desktop() { return *find(HWND_DESKTOP); }
  // Our windows proper, not the desktop or object window.
  Window* findOwn(HWND hwnd);

  HWND newHandle() { return nextHandle_++; }
  Window& add(std::unique_ptr<Window> window, HWND parent, HWND insertBehind);
  void erase(HWND hwnd);  // a detached window
  void attach(Window& window, HWND parent, HWND insertBehind);
  void detach(Window& window);

  bool isTopLevel(const Window& w) const { return w.parent == HWND_DESKTOP; }
  // The child of the desktop that holds the window (itself when top-level); null under the object window.
  Window* topLevelOf(HWND hwnd);
  bool isDescendant(HWND hwnd, HWND ancestor) const;
  // The window's lower-left corner relative to the root it hangs under.
  POINTL screenOrigin(const Window& w) const;
  // Visible itself and all its ancestors up to the desktop, none of them minimized.
  bool visibleOnDesktop(const Window& w) const;
  // The window and its descendants, each parent before its children.
  std::vector<HWND> subtree(HWND hwnd) const;
  Window* topLevelWithSurface(host::SurfaceId surface);

 private:
  std::unordered_map<HWND, std::unique_ptr<Window>> windows_;
  HWND nextHandle_ = 0x10000;
};

}  // namespace platform::core
