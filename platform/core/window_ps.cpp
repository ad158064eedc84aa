#include "platform/core/window_ps.h"

#include <algorithm>

#include "platform/core/visibility.h"

namespace platform::core {

namespace {

// The window is looked up at each call: it may have moved, or gone, since.
void Show(Layer& layer, HWND topHandle, const RECTL& changed) {
  Window* t = layer.windows.findOwn(topHandle);
  if (!t || !t->surface) return;
  RECTL r = Intersection(changed, t->rect());
  if (!IsEmpty(r)) layer.host().present(t->surface, ToHostRect(r));
}

}  // namespace

void PaintArea::add(const RECTL& changed) {
  if (IsEmpty(changed)) return;
  if (IsEmpty(drawn)) {
    drawn = changed;
    return;
  }
  drawn = {std::min(drawn.xLeft, changed.xLeft), std::min(drawn.yBottom, changed.yBottom),
           std::max(drawn.xRight, changed.xRight), std::max(drawn.yTop, changed.yTop)};
}

gpi::WindowTarget MakeWindowTarget(Layer& layer, HWND hwnd, const std::shared_ptr<PaintArea>& paint) {
  gpi::WindowTarget target;
  Window* w = layer.windows.findOwn(hwnd);
  if (!w) return target;
  Window* top = nullptr;
  Region visible = VisibleOnSurface(layer, *w, top);
  target.origin = OriginOnSurface(layer, *w);
  if (paint) {
    Region update = w->update;
    update.offset(target.origin.x, target.origin.y);
    visible.intersect(update);
  }
  target.visible = visible.rects();
  if (top && top->surface) target.pixels = layer.host().pixels(top->surface);

  HWND topHandle = top ? top->hwnd : NULLHANDLE;
  if (paint) {
    paint->top = topHandle;
    paint->limit = visible.bounds();
    paint->drawn = RECTL{};
    target.onChanged = [paint](const RECTL& changed) { paint->add(changed); };
  } else {
    target.onChanged = [topHandle](const RECTL& changed) {
      if (Layer* now = RunningLayer()) Show(*now, topHandle, changed);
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

void ShowPaint(Layer& layer, const PaintArea& paint) {
  const RECTL r = Intersection(paint.drawn, paint.limit);
  if (!IsEmpty(r)) Show(layer, paint.top, r);
}

}  // namespace platform::core
