#include "platform/gpi/ellipse_point.h"

#include <array>
#include <cmath>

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
  return POINTL{center.x + static_cast<LONG>(std::lround(radiusX * circle.cosine[degree])),
                center.y + static_cast<LONG>(std::lround(radiusY * circle.sine[degree]))};
}

}  // namespace platform::gpi
