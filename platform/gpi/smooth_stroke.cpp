/*
 * Collects the pels of a one-pel-wide stroke with the share each one takes. Curves are cut into
 * straight pieces, and each piece raises the weights of the pels near it. Weights stay until
 * clear, so a new stroke has to begin with it.
 */
#include "platform/gpi/smooth_stroke.h"

#include <algorithm>
#include <cmath>

namespace platform::gpi {

namespace {

// How far a point lies from the piece between a and b.
double Distance(PointD p, PointD a, PointD b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  // The nearest point is held between the ends by the clamp; a piece of no length counts as the
  // point a, which avoids dividing by zero.
  double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

}  // namespace

void SmoothStroke::line(PointD from, PointD to) {
  const auto x0 = static_cast<std::int64_t>(std::floor(std::min(from.x, to.x))) - 1;
  const auto x1 = static_cast<std::int64_t>(std::ceil(std::max(from.x, to.x))) + 1;
  const auto y0 = static_cast<std::int64_t>(std::floor(std::min(from.y, to.y))) - 1;
  const auto y1 = static_cast<std::int64_t>(std::ceil(std::max(from.y, to.y))) + 1;
  for (std::int64_t y = y0; y <= y1; ++y) {
    for (std::int64_t x = x0; x <= x1; ++x) {
      // A band one pel wide covers 1 - d of a pel whose centre lies d from its middle.
      const double share = 1.0 - Distance({static_cast<double>(x), static_cast<double>(y)}, from, to);
      if (share <= 0) continue;
      int& weight = weights_[{y, x}];
      // Takes the larger share, not the sum, so pels where pieces meet are not counted twice. A
      // distance of 0.25 gives 192.
      weight = std::max(weight, static_cast<int>(std::lround(std::min(share, 1.0) * 256)));
    }
  }
}

void SmoothStroke::curve(PointD start, PointD control, PointD end) {
  const double span = std::hypot(control.x - start.x, control.y - start.y) + std::hypot(end.x - control.x, end.y - control.y);
  // The control polygon is at least as long as the curve, so pieces average two pels or less until
  // the cap of 256: sides of 10 and 10 give 10 pieces.
  const int pieces = std::clamp(static_cast<int>(std::ceil(span / 2)), 1, 256);
  PointD from = start;
  for (int i = 1; i <= pieces; ++i) {
    const double t = static_cast<double>(i) / pieces, s = 1 - t;
    const PointD to{s * s * start.x + 2 * s * t * control.x + t * t * end.x,
                    s * s * start.y + 2 * s * t * control.y + t * t * end.y};
    line(from, to);
    from = to;
  }
}

}  // namespace platform::gpi
