#include "platform/gpi/pel_copy.h"

#include <algorithm>

namespace platform::gpi {

void CopyPels(Canvas& target, POINTL targetPoint, const host::PixelBuffer& source, RECTL sourceRect,
              std::vector<std::uint32_t>& scratch) {
  if (!source.data || !target.attached()) return;
  // Only what lies inside the source buffer is copied.
  std::int64_t x0 = std::max<LONG>(sourceRect.xLeft, 0), y0 = std::max<LONG>(sourceRect.yBottom, 0);
  std::int64_t x1 = std::min<LONG>(sourceRect.xRight, source.width),
               y1 = std::min<LONG>(sourceRect.yTop, source.height);
  std::int64_t dx = std::int64_t{targetPoint.x} - sourceRect.xLeft,
               dy = std::int64_t{targetPoint.y} - sourceRect.yBottom;
  // And only what can land on the target's surface.
  const RECTL& bounds = target.bounds();
  const POINTL origin = target.origin();
  x0 = std::max(x0, bounds.xLeft - origin.x - dx);
  x1 = std::min(x1, bounds.xRight - origin.x - dx);
  y0 = std::max(y0, bounds.yBottom - origin.y - dy);
  y1 = std::min(y1, bounds.yTop - origin.y - dy);
  if (x0 >= x1 || y0 >= y1) return;

  const std::size_t width = static_cast<std::size_t>(x1 - x0);
  if (source.data == target.pixels().data) {
    // Same memory: take the pels first, so the copy never reads what it has just written.
    const std::size_t rows = static_cast<std::size_t>(y1 - y0);
    scratch.resize(width * rows);
    for (std::size_t r = 0; r < rows; ++r) {
      const std::uint32_t* from = PelRow(source, static_cast<LONG>(y0 + r)) + x0;
      std::copy(from, from + width, scratch.data() + r * width);
    }
    for (std::size_t r = 0; r < rows; ++r)
      target.copySpan(y0 + r + dy, x0 + dx, x1 - 1 + dx, scratch.data() + r * width);
    return;
  }
  for (std::int64_t y = y0; y < y1; ++y)
    target.copySpan(y + dy, x0 + dx, x1 - 1 + dx, PelRow(source, static_cast<LONG>(y)) + x0);
}

}  // namespace platform::gpi
