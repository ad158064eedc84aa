// Filled shapes that cover one run of pels on each row: the axis-aligned ellipse and the box.
// Filling, outlining and clipping all take their pels from here, so a clip path of ellipses
// covers exactly the pels that filling the same ellipses colours.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace platform::gpi {

// Coordinates beyond this distance from the origin lie outside every surface.
inline constexpr std::int64_t kCoordinateLimit = 1 << 20;

// The largest dx <= a with (dx/(a + 1/2))^2 + (dy/(b + 1/2))^2 <= 1, for |dy| <= b; radii are >= 0.
std::int64_t EllipseHalfWidth(std::int64_t a, std::int64_t b, std::int64_t dy);

class RowShape {
 public:
  // Ellipse centred at (cx, cy), horizontal radius a, vertical radius b: its interior and edge.
  static RowShape Ellipse(std::int64_t cx, std::int64_t cy, std::int64_t a, std::int64_t b);
  // Box between two corners, both included; corners rounded by quarter ellipses of the given
  // full width and height (0 for square corners).
  static RowShape Box(POINTL corner1, POINTL corner2, std::int64_t roundWidth, std::int64_t roundHeight);

  std::int64_t yMin() const { return yMin_; }
  std::int64_t yMax() const { return yMax_; }
  // The run on row y (inclusive ends); false when the shape has no pel there.
  bool row(std::int64_t y, std::int64_t& x0, std::int64_t& x1) const;

 private:
  enum class Kind { Ellipse, Box };
  Kind kind_ = Kind::Box;
  std::int64_t cx_ = 0, cy_ = 0, a_ = 0, b_ = 0;  // ellipse; for a box the corner radii
  std::int64_t xMin_ = 0, xMax_ = 0, yMin_ = 0, yMax_ = -1;
};

}  // namespace platform::gpi
