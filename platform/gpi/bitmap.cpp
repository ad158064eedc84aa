/*
 * Makes a bitmap's surface and keeps its memory, size and stride in pixels_, so that drawing can
 * reach the pels directly; when cairo fails, pixels_ stays empty and valid_ turns false.
 */
#include "platform/gpi/bitmap.h"

#include <algorithm>

namespace platform::gpi {

Bitmap::Bitmap(int width, int height) {
  if (width <= 0 || height <= 0) return;
  surface_.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  // cairo reports failure through an error surface, not a null pointer.
  if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS) {
    surface_.reset();
    valid_ = false;
    return;
  }
  pixels_.data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_.get()));
  pixels_.width = width;
  pixels_.height = height;
  pixels_.stride = cairo_image_surface_get_stride(surface_.get());
  if (!pixels_.data) {
    pixels_ = {};
    valid_ = false;
    return;
  }
  // Rows are stride bytes apart, which may be more than width * 4.
  for (int row = 0; row < height; ++row) {
    auto* pels = reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(pixels_.data) +
                                                  static_cast<std::ptrdiff_t>(row) * pixels_.stride);
    std::fill(pels, pels + width, 0xFF000000u);
  }
  cairo_surface_mark_dirty(surface_.get());
}

}  // namespace platform::gpi
