#include "platform/core/window_ps.h"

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
