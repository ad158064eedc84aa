#include "platform/gpi/ellipse_point.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace platform::gpi {

namespace {

struct UnitCircle {
  std::array<double, 360> cosine{};
  std::array<double, 360> sine{};
  UnitCircle() {
    for (int degree = 0; degree < 360; ++degree) {
      const double radians = degree * 3.141592653589793 / 180.0;
      cosine[degree] = std::cos(radians);
      sine[degree] = std::sin(radians);
    }
    // Exact values at the quarter turns, so that the axes' points sit on the axes.
    cosine[90] = cosine[270] = 0.0;
    sine[0] = sine[180] = 0.0;
  }
};

const UnitCircle& Circle() {
  static const UnitCircle circle;
  return circle;
}

}  // namespace

POINTL PointOnEllipse(POINTL center, LONG radiusX, LONG radiusY, LONG degrees) {
  const int degree = static_cast<int>(((degrees % 360) + 360) % 360);
  const UnitCircle& circle = Circle();
  // Sums beyond the range of LONG saturate rather than overflow.
  const auto add = [](LONG base, double offset) {
    const std::int64_t sum = base + static_cast<std::int64_t>(std::llround(offset));
    return static_cast<LONG>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
  };
  return POINTL{add(center.x, radiusX * circle.cosine[degree]), add(center.y, radiusY * circle.sine[degree])};
}

}  // namespace platform::gpi
