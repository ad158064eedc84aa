#include "platform/core/update_regions.h"

namespace platform::core {

namespace {
HWND FirstToPaint(Layer& layer, const Window& w, const MessageFilter& filter) {
  if (!w.update.empty() && filter.matches(w.hwnd, WM_PAINT)) return w.hwnd;
  for (HWND child : w.children)
    if (const Window* c = layer.windows.find(child))
      if (HWND h = FirstToPaint(layer, *c, filter)) return h;
  return NULLHANDLE;
}
}  // namespace

void Invalidate(Layer& layer, HWND hwnd, const RECTL* prcl, bool includeChildren) {
  if (hwnd == HWND_DESKTOP) {
    // The screen: every top-level window under the rectangle.
    for (HWND child : std::vector<HWND>(layer.windows.desktop().children)) {
      Window* c = layer.windows.find(child);
      if (!c) continue;
      RECTL r = prcl ? Offset(*prcl, -c->x, -c->y) : c->rect();
      Invalidate(layer, child, &r, true);
    }
    return;
  }
  Window* w = layer.windows.findOwn(hwnd);
  if (!w || !layer.windows.visibleOnDesktop(*w)) return;
  RECTL r = prcl ? Intersection(*prcl, w->rect()) : w->rect();
  if (IsEmpty(r)) return;
  w->update.add(r);
  // A parent that clips its children paints around them, but under a see-through child, whose
  // marks must then be drawn again on top.
  const bool childrenToo = includeChildren || !(w->style & WS_CLIPCHILDREN);
  for (HWND child : w->children) {
    Window* c = layer.windows.find(child);
    if (!c || !(childrenToo || (c->style & WS_SEETHROUGH))) continue;
    RECTL rc = Offset(r, -c->x, -c->y);
    Invalidate(layer, child, &rc, includeChildren);
  }
}

void Validate(Layer& layer, HWND hwnd, const RECTL* prcl, bool includeChildren) {
  Window* w = layer.windows.findOwn(hwnd);
  if (!w) return;
  if (prcl)
    w->update.subtract(*prcl);
  else
    w->update.clear();
  if (!includeChildren) return;
  for (HWND child : w->children) {
    Window* c = layer.windows.find(child);
    if (!c) continue;
    if (prcl) {
      RECTL rc = Offset(*prcl, -c->x, -c->y);
      Validate(layer, child, &rc, true);
    } else {
      Validate(layer, child, nullptr, true);
    }
  }
}

void ClearUpdateRegions(Layer& layer, HWND hwnd) {
  for (HWND h : layer.windows.subtree(hwnd))
    if (Window* w = layer.windows.find(h)) w->update.clear();
}

// Called for every message taken: walks the tree without allocating.
HWND WindowToPaint(Layer& layer, const MessageFilter& filter) {
  return FirstToPaint(layer, layer.windows.desktop(), filter);
}

}  // namespace platform::core
