#include "platform/gpi/pel_trail.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform::gpi {

namespace {

bool Touching(POINTL a, POINTL b) { return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1; }

POINTL Round(PointD point) {
  constexpr double kFar = 1e9;  // far beyond any surface, and within LONG
  return {static_cast<LONG>(std::lround(std::clamp(point.x, -kFar, kFar))),
          static_cast<LONG>(std::lround(std::clamp(point.y, -kFar, kFar)))};
}

}  // namespace

void PelTrail::start(POINTL point, const RECTL& window) {
  window_ = window;
  pels_.clear();
  pels_.push_back(point);
  pinned_ = 0;
}

void PelTrail::add(POINTL pel) {
  const std::size_t n = pels_.size();
  if (n > 0 && pels_[n - 1].x == pel.x && pels_[n - 1].y == pel.y) return;
  // The last pel is only the corner of a step when the one before it already touches the new
  // one; dropping it keeps the line one pel wide. Pinned pels (the first, the ends of straight
  // lines) always stay.
  if (n >= 2 && n - 1 > pinned_ && Touching(pels_[n - 2], pel))
    pels_[n - 1] = pel;
  else
    pels_.push_back(pel);
}

void PelTrail::lineTo(POINTL end) { segmentTo(end, true); }

void PelTrail::segmentTo(POINTL end, bool pin) {
  const POINTL from = pels_.back();
  const auto far = [this](POINTL p) {
    return p.x < window_.xLeft || p.x >= window_.xRight || p.y < window_.yBottom || p.y >= window_.yTop;
  };
  if (!far(from) && !far(end)) {
    stepTo(end);
    if (pin) pinned_ = pels_.size() - 1;
    return;
  }
  // Only the part in the window can be seen: walk that part, jump over the rest.
  double t0 = 0.0, t1 = 1.0;
  const double dx = static_cast<double>(end.x) - from.x, dy = static_cast<double>(end.y) - from.y;
  const auto cut = [&](double p, double q) {  // Liang-Barsky: keep p * t <= q
    if (p == 0) return q >= 0;
    const double t = q / p;
    if (p < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    return t0 <= t1;
  };
  if (cut(-dx, static_cast<double>(from.x) - window_.xLeft) && cut(dx, window_.xRight - 1.0 - from.x) &&
      cut(-dy, static_cast<double>(from.y) - window_.yBottom) && cut(dy, window_.yTop - 1.0 - from.y)) {
    pels_.push_back(Round({from.x + t0 * dx, from.y + t0 * dy}));
    stepTo(Round({from.x + t1 * dx, from.y + t1 * dy}));
  }
  pels_.push_back(end);
  if (pin) pinned_ = pels_.size() - 1;
}

void PelTrail::stepTo(POINTL end) {
  // Bresenham from the last pel to end.
  POINTL at = pels_.back();
  const LONG dx = std::abs(end.x - at.x), dy = -std::abs(end.y - at.y);
  const LONG sx = at.x < end.x ? 1 : -1, sy = at.y < end.y ? 1 : -1;
  long long error = static_cast<long long>(dx) + dy;
  while (at.x != end.x || at.y != end.y) {
    const long long twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      at.x += sx;
    }
    if (twice <= dx) {
      error += dx;
      at.y += sy;
    }
    add(at);
  }
}

void PelTrail::curveTo(PointD start, PointD control, PointD end) {
  // A curve wholly outside the window (it lies inside its control triangle) is jumped over.
  if (std::max({start.x, control.x, end.x}) < window_.xLeft ||
      std::min({start.x, control.x, end.x}) >= window_.xRight ||
      std::max({start.y, control.y, end.y}) < window_.yBottom ||
      std::min({start.y, control.y, end.y}) >= window_.yTop) {
    pels_.push_back(Round(end));
    return;
  }
  // Straight pieces between points of the curve. Over a parameter step h a quadratic Bézier
  // strays from its chord by at most |start - 2 control + end| h^2 / 4 along each axis: with
  // h^2 <= 1 / |...| that is a quarter pel, less than the rounding to pels.
  const double bend = std::max(std::abs(start.x - 2 * control.x + end.x), std::abs(start.y - 2 * control.y + end.y));
  const int pieces = std::clamp(static_cast<int>(std::ceil(std::sqrt(bend))), 1, 4096);
  for (int i = 1; i < pieces; ++i) {
    const double t = static_cast<double>(i) / pieces, s = 1.0 - t;
    segmentTo(Round({s * s * start.x + 2 * s * t * control.x + t * t * end.x,
                     s * s * start.y + 2 * s * t * control.y + t * t * end.y}),
              false);
  }
  segmentTo(Round(end), false);
}

}  // namespace platform::gpi
