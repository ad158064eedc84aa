#include "platform/gpi/row_shape.h"

#include <algorithm>
#include <cmath>

namespace platform::gpi {

namespace {

// The largest dx in 0..a with (2dx)^2 B^2 <= A^2 (B^2 - (2dy)^2), where A = 2a + 1 and B = 2b + 1,
// counted in Wide, which must hold A^2 B^2.
template <typename Wide>
std::int64_t HalfWidthIn(std::int64_t a, std::int64_t b, std::int64_t dy) {
  const Wide A2 = Wide(2 * a + 1) * (2 * a + 1);
  const Wide B2 = Wide(2 * b + 1) * (2 * b + 1);
  const Wide limit = A2 * (B2 - Wide(2 * dy) * (2 * dy));
  auto inside = [&](std::int64_t dx) { return Wide(2 * dx) * (2 * dx) * B2 <= limit; };
  // The square root gives the answer or a neighbour of it; exact arithmetic settles it.
  const double ra = static_cast<double>(a) + 0.5;
  const double rb = static_cast<double>(b) + 0.5;
  const double ry = static_cast<double>(dy);
  std::int64_t dx = static_cast<std::int64_t>(ra * std::sqrt(std::max(0.0, rb * rb - ry * ry)) / rb);
  dx = std::clamp<std::int64_t>(dx, 0, a);
  while (dx > 0 && !inside(dx)) --dx;
  while (dx < a && inside(dx + 1)) ++dx;
  return dx;
}

}  // namespace

// Measured from pel centres, an ellipse through the centres of its extreme pels meets each of
// them alone: one pel sticks out at the top, bottom, left and right. Taking the radii to the
// outer edges of those pels (half a pel more) rounds the ends off, within the same bounds.
std::int64_t EllipseHalfWidth(std::int64_t a, std::int64_t b, std::int64_t dy) {
  if (dy < 0) dy = -dy;
  if (dy > b) return -1;
  if (b == 0) return a;
  if (a == 0) return 0;
  if (a <= (1 << 14) && b <= (1 << 14)) return HalfWidthIn<std::int64_t>(a, b, dy);
  return HalfWidthIn<__int128>(a, b, dy);
}

RowShape RowShape::Ellipse(std::int64_t cx, std::int64_t cy, std::int64_t a, std::int64_t b) {
  RowShape shape;
  shape.kind_ = Kind::Ellipse;
  shape.cx_ = cx;
  shape.cy_ = cy;
  shape.a_ = std::clamp<std::int64_t>(a < 0 ? -a : a, 0, 4 * kCoordinateLimit);
  shape.b_ = std::clamp<std::int64_t>(b < 0 ? -b : b, 0, 4 * kCoordinateLimit);
  shape.xMin_ = cx - shape.a_;
  shape.xMax_ = cx + shape.a_;
  shape.yMin_ = cy - shape.b_;
  shape.yMax_ = cy + shape.b_;
  return shape;
}

RowShape RowShape::Box(POINTL corner1, POINTL corner2, std::int64_t roundWidth, std::int64_t roundHeight) {
  RowShape shape;
  shape.kind_ = Kind::Box;
  shape.xMin_ = std::min(corner1.x, corner2.x);
  shape.xMax_ = std::max(corner1.x, corner2.x);
  shape.yMin_ = std::min(corner1.y, corner2.y);
  shape.yMax_ = std::max(corner1.y, corner2.y);
  // Corner radii, no larger than half the box.
  shape.a_ = std::clamp<std::int64_t>(roundWidth / 2, 0, (shape.xMax_ - shape.xMin_) / 2);
  shape.b_ = std::clamp<std::int64_t>(roundHeight / 2, 0, (shape.yMax_ - shape.yMin_) / 2);
  if (shape.a_ == 0 || shape.b_ == 0) shape.a_ = shape.b_ = 0;
  return shape;
}

bool RowShape::row(std::int64_t y, std::int64_t& x0, std::int64_t& x1) const {
  if (y < yMin_ || y > yMax_) return false;
  if (kind_ == Kind::Ellipse) {
    const std::int64_t half = EllipseHalfWidth(a_, b_, y - cy_);
    x0 = cx_ - half;
    x1 = cx_ + half;
    return true;
  }
  x0 = xMin_;
  x1 = xMax_;
  if (b_ > 0) {
    // Within a corner's height the run is pulled in by the corner ellipse.
    std::int64_t dy = 0;
    if (y > yMax_ - b_)
      dy = y - (yMax_ - b_);
    else if (y < yMin_ + b_)
      dy = (yMin_ + b_) - y;
    const std::int64_t inset = a_ - EllipseHalfWidth(a_, b_, dy);
    x0 += inset;
    x1 -= inset;
  }
  return true;
}

}  // namespace platform::gpi
