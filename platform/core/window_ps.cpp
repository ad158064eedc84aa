/*
 * Builds the target that drawing in a window goes through, and gets the changed pixels shown.
 * MakeWindowTarget works out the visible parts and origin on the top-level surface and attaches
 * callbacks to them. With a PaintArea, changes are gathered and ShowPaint presents them at the
 * end; without one, each change goes to Show directly and a refresh callback follows the window's
 * state. The callbacks hold window handles, not Window pointers, since a target may outlive the
 * window.
 */
#include "platform/core/window_ps.h"

#include <algorithm>

#include "platform/core/visibility.h"

namespace platform::core {

namespace {

// The window is looked up at each call: it may have moved, or gone, since.
void Show(Layer& layer, HWND topHandle, const RECTL& changed) {
  Window* t = layer.windows.findOwn(topHandle);
  if (!t || !t->surface) return;
  // Cut to the present size, as the window may have shrunk since the change was recorded.
  RECTL r = Intersection(changed, t->rect());
  if (!IsEmpty(r)) layer.host().present(t->surface, ToHostRect(r));
}

}  // namespace

// Grows one bounding box: {0, 0, 10, 10} and {20, 5, 30, 15} give {0, 0, 30, 15}. The first change
// replaces the empty box, which would otherwise pull the result to the origin.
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
    // The update region is in window coordinates and the visible one in surface coordinates. With
    // the origin at (100, 40), {0, 0, 20, 10} becomes {100, 40, 120, 50} before the two are
    // intersected.
    update.offset(target.origin.x, target.origin.y);
    visible.intersect(update);
  }
  target.visible = visible.rects();
  if (top && top->surface) target.pixels = layer.host().pixels(top->surface);

  HWND topHandle = top ? top->hwnd : NULLHANDLE;
  if (paint) {
    // Sets the shared area up afresh, so nothing from an earlier paint is shown. The callback
    // holds its own shared pointer, which keeps the area alive as long as the target.
    paint->top = topHandle;
    paint->limit = visible.bounds();
    paint->drawn = RECTL{};
    target.onChanged = [paint](const RECTL& changed) { paint->add(changed); };
  } else {
    target.onChanged = [topHandle](const RECTL& changed) {
      if (Layer* now = RunningLayer()) Show(*now, topHandle, changed);
    };
    // The window as it is at each drawing: a space got while the window was hidden draws once it
    // shows, and one whose window was sized never draws on the old pixels.
    target.refresh = [hwnd](gpi::WindowTarget& now) {
      Layer* layer = RunningLayer();
      Window* at = layer ? layer->windows.findOwn(hwnd) : nullptr;
      if (!at) {
        // For a vanished window the target is emptied. Only a call that still finds pixels reports
        // a change; later ones return false.
        bool changed = now.pixels.data != nullptr;
        now.pixels = {};
        now.visible.clear();
        return changed;
      }
      Window* top = nullptr;
      std::vector<RECTL> visible = VisibleOnSurface(*layer, *at, top).rects();
      host::PixelBuffer pixels = top && top->surface ? layer->host().pixels(top->surface) : host::PixelBuffer{};
      POINTL origin = OriginOnSurface(*layer, *at);
      // The result tells the caller whether the target was changed. The buffer address is compared
      // too, since a surface can get new pixels at the same size.
      bool same =
          pixels.data == now.pixels.data && pixels.width == now.pixels.width && pixels.height == now.pixels.height &&
          origin.x == now.origin.x && origin.y == now.origin.y &&
          std::equal(visible.begin(), visible.end(), now.visible.begin(), now.visible.end(),
                     [](const RECTL& a, const RECTL& b) {
                       return a.xLeft == b.xLeft && a.yBottom == b.yBottom && a.xRight == b.xRight && a.yTop == b.yTop;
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
    // The place is looked up at each read, so a window moved since is read where it now stands.
    POINTL o = now->windows.screenOrigin(*at);
    return now->host().readScreen(ToHostRect(Offset(windowRect, o.x, o.y)), out);
  };
  return target;
}

void ShowPaint(Layer& layer, const PaintArea& paint) {
  // The limit is the bounding box of the part open to this paint, so changes reported outside it
  // are not presented.
  const RECTL r = Intersection(paint.drawn, paint.limit);
  if (!IsEmpty(r)) Show(layer, paint.top, r);
}

}  // namespace platform::core
