#include "platform/gpi/ellipse_coverage.h"

#include <algorithm>
#include <cmath>

namespace platform::gpi {

namespace {

// Rows a pel is cut into across the edge: the share of each row inside is measured exactly.
constexpr int kRowsPerPel = 16;

}  // namespace

EllipseCoverage::EllipseCoverage(std::int64_t cx, std::int64_t cy, std::int64_t a, std::int64_t b)
    : cx_(cx), cy_(cy), a_(a), b_(b), rx_(static_cast<double>(a) + 0.5), ry_(static_cast<double>(b) + 0.5) {}

int EllipseCoverage::at(std::int64_t x, std::int64_t y) const {
  // The pel's edges relative to the centre, in units of the radii.
  const double u0 = (static_cast<double>(x - cx_) - 0.5) / rx_, u1 = u0 + 1.0 / rx_;
  const double v0 = (static_cast<double>(y - cy_) - 0.5) / ry_, v1 = v0 + 1.0 / ry_;
  // Wholly outside when its point nearest the centre is; wholly inside when its farthest corner is.
  const double nu = std::clamp(0.0, u0, u1), nv = std::clamp(0.0, v0, v1);
  if (nu * nu + nv * nv >= 1.0) return 0;
  const double fu = std::max(std::abs(u0), std::abs(u1)), fv = std::max(std::abs(v0), std::abs(v1));
  if (fu * fu + fv * fv <= 1.0) return 256;
  // The edge crosses it: the width inside on each of its rows, averaged.
  double inside = 0;
  for (int i = 0; i < kRowsPerPel; ++i) {
    const double v = v0 + (i + 0.5) / kRowsPerPel * (v1 - v0);
    if (v * v >= 1.0) continue;
    const double half = std::sqrt(1.0 - v * v);
    inside += std::max(0.0, std::min(u1, half) - std::max(u0, -half));
  }
  const double share = inside / kRowsPerPel / (u1 - u0);
  return static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * 256));
}

}  // namespace platform::gpi
