/*
 * Points a canvas at a buffer and works out which parts of it can be drawn on; attach starts with
 * detach, so nothing of the former target stays except the clip path, which neither changes.
 */
#include "platform/gpi/canvas.h"

namespace platform::gpi {

void Canvas::attach(const host::PixelBuffer& pixels, POINTL origin, std::span<const RECTL> visible) {
  detach();
  if (!pixels.data || pixels.width <= 0 || pixels.height <= 0) return;
  pixels_ = pixels;
  origin_ = origin;
  bool first = true;
  for (const RECTL& rect : visible) {
    const RECTL cut{std::max<LONG>(rect.xLeft, 0), std::max<LONG>(rect.yBottom, 0),
                    std::min<LONG>(rect.xRight, pixels.width), std::min<LONG>(rect.yTop, pixels.height)};
    if (cut.xLeft >= cut.xRight || cut.yBottom >= cut.yTop) continue;
    visible_.push_back(cut);
    // The first rectangle replaces the empty bounds_; a union with it would stretch 50..80 to
    // 0..80.
    if (first) bounds_ = cut;
    bounds_ = {std::min(bounds_.xLeft, cut.xLeft), std::min(bounds_.yBottom, cut.yBottom),
               std::max(bounds_.xRight, cut.xRight), std::max(bounds_.yTop, cut.yTop)};
    first = false;
  }
}

void Canvas::detach() {
  pixels_ = {};
  origin_ = {};
  bounds_ = {};
  visible_.clear();
  resetTouched();
}

}  // namespace platform::gpi
