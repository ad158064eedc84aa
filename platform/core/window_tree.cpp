/*
 * Keeps each window in one map that owns it, and links windows by handle: a window names its
 * parent, and the parent lists its children from bottom to top. attach and detach change both
 * sides of a link together, while add and erase change the map. The queries walk parent handles
 * upwards or child lists downwards, so they depend on these links being in step.
 */
#include "platform/core/window_tree.h"

#include <algorithm>

namespace platform::core {

WindowTree::WindowTree(SIZEL screen) {
  auto desktop = std::make_unique<Window>();
  desktop->hwnd = HWND_DESKTOP;
  desktop->cx = screen.cx;
  desktop->cy = screen.cy;
  desktop->style = WS_VISIBLE;
  windows_.emplace(HWND_DESKTOP, std::move(desktop));
  auto object = std::make_unique<Window>();
  object->hwnd = HWND_OBJECT;
  windows_.emplace(HWND_OBJECT, std::move(object));
}

Window* WindowTree::find(HWND hwnd) {
  auto it = windows_.find(hwnd);
  return it == windows_.end() ? nullptr : it->second.get();
}

const Window* WindowTree::find(HWND hwnd) const {
  auto it = windows_.find(hwnd);
  return it == windows_.end() ? nullptr : it->second.get();
}

Window* WindowTree::findOwn(HWND hwnd) { return hwnd == HWND_DESKTOP || hwnd == HWND_OBJECT ? nullptr : find(hwnd); }

// The handle must be new to the map. The reference outlives the move because the object itself
// stays in place; with an unknown parent the window is owned but unlinked.
Window& WindowTree::add(std::unique_ptr<Window> window, HWND parent, HWND insertBehind) {
  Window& w = *window;
  windows_.emplace(w.hwnd, std::move(window));
  attach(w, parent, insertBehind);
  return w;
}

// The parent's child list is not touched here, so detach comes first; subtree would otherwise meet
// a handle with no window behind it.
void WindowTree::erase(HWND hwnd) { windows_.erase(hwnd); }

void WindowTree::attach(Window& window, HWND parent, HWND insertBehind) {
  Window* p = find(parent);
  if (!p) return;
  window.parent = parent;
  auto& list = p->children;
  if (insertBehind == HWND_BOTTOM) {
    list.insert(list.begin(), window.hwnd);
    return;
  }
  auto sibling = std::find(list.begin(), list.end(), insertBehind);
  // HWND_TOP and a sibling missing from this list both lead to the back, the top of the z-order.
  // In {A, B}, placing C behind B gives {A, C, B}.
  if (insertBehind != HWND_TOP && sibling != list.end()) {
    list.insert(sibling, window.hwnd);  // just below the sibling
  } else {
    list.push_back(window.hwnd);
  }
}

void WindowTree::detach(Window& window) {
  if (Window* p = find(window.parent)) std::erase(p->children, window.hwnd);
  window.parent = NULLHANDLE;
}

Window* WindowTree::topLevelOf(HWND hwnd) {
  // findOwn answers null for both roots, which ends the walk when it climbs to the object window.
  Window* w = findOwn(hwnd);
  while (w && w->parent != HWND_DESKTOP) w = findOwn(w->parent);
  return w;
}

bool WindowTree::isDescendant(HWND hwnd, HWND ancestor) const {
  for (const Window* w = find(hwnd); w; w = find(w->parent))
    if (w->hwnd == ancestor) return true;
  return false;
}

POINTL WindowTree::screenOrigin(const Window& w) const {
  POINTL p{0, 0};
  for (const Window* at = &w; at && at->hwnd != HWND_DESKTOP && at->hwnd != HWND_OBJECT; at = find(at->parent)) {
    p.x += at->x;
    p.y += at->y;
  }
  return p;
}

bool WindowTree::visibleOnDesktop(const Window& w) const {
  for (const Window* at = &w; at; at = find(at->parent)) {
    if (at->hwnd == HWND_DESKTOP) return true;
    if (!at->visible() || at->minimized()) return false;
  }
  return false;
}

std::vector<HWND> WindowTree::subtree(HWND hwnd) const {
  std::vector<HWND> out;
  if (!find(hwnd)) return out;
  out.push_back(hwnd);
  // The list grows while it is walked, hence the index: an insert can move the storage and
  // invalidate iterators.
  for (size_t i = 0; i < out.size(); ++i) {
    const Window* w = find(out[i]);
    out.insert(out.end(), w->children.begin(), w->children.end());
  }
  return out;
}

Window* WindowTree::topLevelWithSurface(host::SurfaceId surface) {
  if (surface == 0) return nullptr;
  for (HWND child : desktop().children)
    if (Window* w = find(child); w && w->surface == surface) return w;
  return nullptr;
}

}  // namespace platform::core
