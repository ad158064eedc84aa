#include "platform/core/hit_test.h"

namespace platform::core {

namespace {
bool Contains(Layer& layer, const Window& w, POINTL screen) {
  POINTL o = layer.windows.screenOrigin(w);
  return screen.x >= o.x && screen.x < o.x + w.cx && screen.y >= o.y && screen.y < o.y + w.cy;
}
}  // namespace

HWND DeepestWindowAt(Layer& layer, HWND from, POINTL screen) {
  Window* w = layer.windows.findOwn(from);
  if (!w || !layer.windows.visibleOnDesktop(*w) || !Contains(layer, *w, screen)) return NULLHANDLE;
  for (bool descended = true; descended;) {
    descended = false;
    for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) {
      Window* c = layer.windows.find(*it);
      if (c && c->visible() && !c->minimized() && Contains(layer, *c, screen)) {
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
  return layer.windows.findOwn(hwnd) != nullptr;
}

}  // namespace platform::core
