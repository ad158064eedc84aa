#include "platform/core/monitor_choice.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/visibility.h"

namespace platform::core {

namespace {

// 64-bit: a rectangle from a damaged profile may span the whole 32-bit range.
std::int64_t SharedArea(const RECTL& a, const RECTL& b) {
  const std::int64_t cx = std::int64_t{std::min(a.xRight, b.xRight)} - std::max(a.xLeft, b.xLeft);
  const std::int64_t cy = std::int64_t{std::min(a.yTop, b.yTop)} - std::max(a.yBottom, b.yBottom);
  return cx > 0 && cy > 0 ? cx * cy : 0;
}

// How far apart along one axis two spans [a0, a1) and [b0, b1) are; 0 when they meet.
std::int64_t Gap(LONG a0, LONG a1, LONG b0, LONG b1) {
  if (a1 <= b0) return std::int64_t{b0} - a1;
  if (b1 <= a0) return std::int64_t{a0} - b1;
  return 0;
}

std::int64_t SquaredDistance(const RECTL& a, const RECTL& b) {
  const std::int64_t dx = Gap(a.xLeft, a.xRight, b.xLeft, b.xRight);
  const std::int64_t dy = Gap(a.yBottom, a.yTop, b.yBottom, b.yTop);
  // Each gap fits in 33 bits, so the sum of squares cannot overflow.
  return dx * dx + dy * dy;
}

}  // namespace

std::vector<RECTL> MonitorRects(host::Host& host) {
  std::vector<RECTL> rects;
  for (const host::Rect& r : host.monitors()) {
    if (r.cx > 0 && r.cy > 0) rects.push_back(ToRectl(r));
  }
  if (rects.empty()) {
    const SIZEL screen = host.screenSize();
    rects.push_back({0, 0, screen.cx, screen.cy});
  }
  return rects;
}

std::size_t MonitorShowingMost(const std::vector<RECTL>& monitors, const RECTL& rcl) {
  std::size_t best = 0;
  std::int64_t bestArea = 0;
  for (std::size_t i = 0; i < monitors.size(); ++i) {
    const std::int64_t area = SharedArea(monitors[i], rcl);
    if (area > bestArea) {
      best = i;
      bestArea = area;
    }
  }
  if (bestArea > 0) return best;
  std::int64_t bestDistance = SquaredDistance(monitors[0], rcl);
  for (std::size_t i = 1; i < monitors.size(); ++i) {
    const std::int64_t distance = SquaredDistance(monitors[i], rcl);
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace platform::core
