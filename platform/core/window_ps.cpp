#include "platform/core/window_ps.h"

#include <algorithm>

#include "platform/core/visibility.h"

namespace platform::core {

gpi::WindowTarget MakeWindowTarget(Layer& layer, HWND hwnd, bool forPaint) {
  gpi::WindowTarget target;
  Window* w = layer.windows.findOwn(hwnd);
  if (!w) return target;
  Window* top = nullptr;
  Region visible = VisibleOnSurface(layer, *w, top);
  target.origin = OriginOnSurface(layer, *w);
  if (forPaint) {
    Region update = w->update;
    update.offset(target.origin.x, target.origin.y);
    visible.intersect(update);
  }
  target.visible = visible.rects();
  if (top && top->surface) target.pixels = layer.host().pixels(top->surface);

  // The window is looked up at each call: it may have moved, or gone, since.
  HWND topHandle = top ? top->hwnd : NULLHANDLE;
  target.onChanged = [topHandle](const RECTL& changed) {
    Layer* now = RunningLayer();
    Window* t = now ? now->windows.findOwn(topHandle) : nullptr;
    if (!t || !t->surface) return;
    RECTL r = Intersection(changed, t->rect());
    if (!IsEmpty(r)) now->host().present(t->surface, ToHostRect(r));
  };
  if (!forPaint) {
    // The window as it is at each drawing: a space got while the window was hidden draws once it
    // shows, and one whose window was sized never draws on the old pixels.
    target.refresh = [hwnd](gpi::WindowTarget& now) {
      Layer* layer = RunningLayer();
      Window* at = layer ? layer->windows.findOwn(hwnd) : nullptr;
      if (!at) {
        bool changed = now.pixels.data != nullptr;
        now.pixels = {};
        now.visible.clear();
        return changed;
      }
      Window* top = nullptr;
      std::vector<RECTL> visible = VisibleOnSurface(*layer, *at, top).rects();
      host::PixelBuffer pixels = top && top->surface ? layer->host().pixels(top->surface) : host::PixelBuffer{};
      POINTL origin = OriginOnSurface(*layer, *at);
      bool same = pixels.data == now.pixels.data && pixels.width == now.pixels.width &&
                  pixels.height == now.pixels.height && origin.x == now.origin.x && origin.y == now.origin.y &&
                  std::equal(visible.begin(), visible.end(), now.visible.begin(), now.visible.end(),
                             [](const RECTL& a, const RECTL& b) {
                               return a.xLeft == b.xLeft && a.yBottom == b.yBottom && a.xRight == b.xRight &&
                                      a.yTop == b.yTop;
                             });
      if (same) return false;
      now.pixels = pixels;
      now.origin = origin;
      now.visible = std::move(visible);
      return true;
    };
  }
  target.readScreen = [hwnd](const RECTL& windowRect, const host::PixelBuffer& out) {
    Layer* now = RunningLayer();
    Window* at = now ? now->windows.findOwn(hwnd) : nullptr;
    if (!at) return false;
    POINTL o = now->windows.screenOrigin(*at);
    return now->host().readScreen(ToHostRect(Offset(windowRect, o.x, o.y)), out);
  };
  return target;
}

}  // namespace platform::core
