// How much of each pel an ellipse covers, for drawing it with smooth edges. The ellipse is the one
// RowShape::Ellipse fills pel by pel: centred on the middle of pel (cx, cy), reaching half a pel
// beyond the pels a across and b up from it, so that the pels it covers more than half of are
// about those the pel-by-pel shape holds, and none lies outside that shape's bounding box.
#pragma once

#include <cstdint>

namespace platform::gpi {

class EllipseCoverage {
 public:
  EllipseCoverage(std::int64_t cx, std::int64_t cy, std::int64_t a, std::int64_t b);

  std::int64_t xMin() const { return cx_ - a_; }
  std::int64_t xMax() const { return cx_ + a_; }
  std::int64_t yMin() const { return cy_ - b_; }
  std::int64_t yMax() const { return cy_ + b_; }
  std::int64_t cx() const { return cx_; }
  std::int64_t cy() const { return cy_; }

  // The share of pel (x, y) inside the ellipse, in 256ths: 0 outside, 256 wholly inside.
  int at(std::int64_t x, std::int64_t y) const;

 private:
  std::int64_t cx_, cy_, a_, b_;
  double rx_, ry_;  // the radii, in pels
};

}  // namespace platform::gpi
