/*
 * Turns sizes given at 96 dpi into sizes for a dpi clamped once, at construction.
 */
#include "platform/core/display_scale.h"

#include <algorithm>
#include <cmath>

namespace platform::core {

namespace {

constexpr double kLowestDpi = DisplayScale::kBaseDpi / 2;
constexpr double kHighestDpi = DisplayScale::kBaseDpi * 5;

}  // namespace

DisplayScale::DisplayScale(double dpi) : dpi_(std::clamp(dpi, kLowestDpi, kHighestDpi)) {}

LONG DisplayScale::Pels(LONG pelsAt96) const {
  const LONG scaled = std::lround(pelsAt96 * factor());
  if (pelsAt96 > 0) return std::max<LONG>(1, scaled);
  return scaled;
}

// The tiny addition keeps rounding error from dropping a whole factor; 168 dpi (1.75) gives 1.
LONG DisplayScale::PictureZoom() const { return std::max<LONG>(1, static_cast<LONG>(std::floor(factor() + 1e-9))); }

}  // namespace platform::core
