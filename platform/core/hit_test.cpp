/*
 * Finds the window under a screen point by walking down the tree, one level per pass, until no
 * child takes the point. A child that contains it may still pass it on through its answer to
 * WM_HITTEST. AcceptsInput is a separate check, which PostMouse makes on the window found.
 */
#include "platform/core/hit_test.h"

#include "platform/core/messaging.h"

namespace platform::core {

namespace {
bool Contains(Layer& layer, const Window& w, POINTL screen) {
  POINTL o = layer.windows.screenOrigin(w);
  // The far edges are exclusive: origin 10 and cx 5 cover x from 10 to 14.
  return screen.x >= o.x && screen.x < o.x + w.cx && screen.y >= o.y && screen.y < o.y + w.cy;
}

// A window whose class asks to be consulted may let the mouse through to the windows below it.
bool LetsMouseThrough(Layer& layer, Window& w, POINTL screen) {
  if (w.windowClass == nullptr || !(w.windowClass->style & CS_HITTEST)) return false;
  POINTL o = layer.windows.screenOrigin(w);
  MPARAM mp1 = MPFROM2SHORT(static_cast<USHORT>(screen.x - o.x), static_cast<USHORT>(screen.y - o.y));
  return static_cast<LONG>(LONGFROMMR(Send(layer, w.hwnd, WM_HITTEST, mp1, MPVOID))) == HT_TRANSPARENT;
}
}  // namespace

HWND DeepestWindowAt(Layer& layer, HWND from, POINTL screen) {
  Window* w = layer.windows.findOwn(from);
  if (!w || !layer.windows.visibleOnDesktop(*w) || !Contains(layer, *w, screen)) return NULLHANDLE;
  for (bool descended = true; descended;) {
    descended = false;
    // The list runs from bottom to top, so the reverse walk meets the topmost child first.
    // WM_HITTEST is sent last, only to children that contain the point.
    for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) {
      Window* c = layer.windows.find(*it);
      if (c && c->visible() && !c->minimized() && Contains(layer, *c, screen) && !LetsMouseThrough(layer, *c, screen)) {
        w = c;
        descended = true;
        break;
      }
    }
  }
  return w->hwnd;
}

bool AcceptsInput(Layer& layer, HWND hwnd) {
  for (Window* w = layer.windows.findOwn(hwnd); w; w = layer.windows.findOwn(w->parent))
    if (w->style & WS_DISABLED) return false;
  // An unknown handle skips the loop above and must not count as enabled.
  return layer.windows.findOwn(hwnd) != nullptr;
}

}  // namespace platform::core
