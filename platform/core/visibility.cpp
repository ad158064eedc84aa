/*
 * Works out how much of a window can be seen. IsShowing answers for the screen: it clips the
 * window by its ancestors and the screen, then takes away the visible windows stacked above, other
 * applications' included. VisibleOnSurface answers for painting, in the top-level window's own
 * coordinates, and takes away siblings and children as the clip styles ask.
 */
#include "platform/core/visibility.h"

#include <algorithm>

namespace platform::core {

// A host rectangle holds a size, a RECTL its exclusive far edges: x 10 with cx 5 becomes xLeft 10,
// xRight 15.
RECTL ToRectl(const host::Rect& r) { return {r.x, r.y, r.x + r.cx, r.y + r.cy}; }
host::Rect ToHostRect(const RECTL& r) { return {r.xLeft, r.yBottom, r.xRight - r.xLeft, r.yTop - r.yBottom}; }

namespace {

// Whether the window hides what lies beneath it in its parent.
bool Hides(const Window& w) { return w.visible() && !w.minimized() && !(w.style & WS_SEETHROUGH); }

// Subtracts the visible windows above the stacking entry at index from the region.
bool UncoveredAbove(Region region, const std::vector<host::StackEntry>& stacking, size_t index) {
  // Later entries lie higher. The region is a copy, and the loop stops once nothing of it is left.
  for (size_t i = index + 1; i < stacking.size() && !region.empty(); ++i)
    if (stacking[i].visible) region.subtract(ToRectl(stacking[i].rect));
  return !region.empty();
}

}  // namespace

bool IsShowing(Layer& layer, HWND hwnd) {
  if (hwnd == HWND_DESKTOP) return true;
  SIZEL screen = layer.host().screenSize();
  RECTL screenRect{0, 0, screen.cx, screen.cy};
  std::vector<host::StackEntry> stacking = layer.host().stacking();

  if (auto id = layer.foreign.idOf(hwnd)) {
    for (size_t i = 0; i < stacking.size(); ++i) {
      const host::StackEntry& e = stacking[i];
      if (e.ours || e.foreign != *id) continue;
      if (!e.visible) return false;
      return UncoveredAbove(Region(Intersection(ToRectl(e.rect), screenRect)), stacking, i);
    }
    return false;
  }

  Window* w = layer.windows.findOwn(hwnd);
  Window* top = layer.windows.topLevelOf(hwnd);
  if (!w || !top || !layer.windows.visibleOnDesktop(*w)) return false;
  // The window clipped by its ancestors, in screen coordinates.
  POINTL o = layer.windows.screenOrigin(*w);
  RECTL r = Offset(w->rect(), o.x, o.y);
  for (Window* a = layer.windows.findOwn(w->parent); a; a = layer.windows.findOwn(a->parent)) {
    POINTL ao = layer.windows.screenOrigin(*a);
    r = Intersection(r, Offset(a->rect(), ao.x, ao.y));
  }
  r = Intersection(r, screenRect);
  if (IsEmpty(r)) return false;
  auto at = std::find_if(stacking.begin(), stacking.end(),
                         [top](const host::StackEntry& e) { return e.ours && e.surface == top->surface; });
  // A window the host does not list in its stacking counts as not showing.
  if (at == stacking.end()) return false;
  return UncoveredAbove(Region(r), stacking, static_cast<size_t>(at - stacking.begin()));
}

POINTL OriginOnSurface(Layer& layer, const Window& w) {
  Window* top = layer.windows.topLevelOf(w.hwnd);
  if (!top) return {0, 0};
  POINTL o = layer.windows.screenOrigin(w);
  POINTL t = layer.windows.screenOrigin(*top);
  // The screen position cancels out: a child at 130,80 in a top-level window at 100,50 gives
  // 30,30.
  return {o.x - t.x, o.y - t.y};
}

// top is set even when the region comes back empty, and may then be null.
Region VisibleOnSurface(Layer& layer, const Window& w, Window*& top) {
  top = layer.windows.topLevelOf(w.hwnd);
  if (!top || !top->surface || !layer.windows.visibleOnDesktop(w)) return {};
  auto onSurface = [&](const Window& x) {
    POINTL o = OriginOnSurface(layer, x);
    return Offset(x.rect(), o.x, o.y);
  };
  Region region(Intersection(onSurface(w), top->rect()));
  // Climbs one parent at a time and stops at top, so other top-level windows play no part here.
  for (const Window* a = &w; a != top && !region.empty();) {
    Window* parent = layer.windows.findOwn(a->parent);
    if (!parent) return {};
    region.intersect(onSurface(*parent));
    // Tested at each level with that level's own style, so a sibling of an ancestor can cover w
    // too.
    if (a->style & WS_CLIPSIBLINGS) {
      auto& siblings = parent->children;
      auto it = std::find(siblings.begin(), siblings.end(), a->hwnd);
      // Later siblings lie higher: among A, B, C, window B loses what C covers and keeps what it
      // shares with A.
      for (++it; it < siblings.end(); ++it)
        if (Window* s = layer.windows.find(*it); s && Hides(*s)) region.subtract(onSurface(*s));
    }
    a = parent;
  }
  if (w.style & WS_CLIPCHILDREN)
    for (HWND child : w.children)
      if (Window* c = layer.windows.find(child); c && Hides(*c)) region.subtract(onSurface(*c));
  return region;
}

}  // namespace platform::core
