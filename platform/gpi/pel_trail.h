// The pels of a one-pel-wide line: straight lines and quadratic Bézier curves joined end to end,
// each pel touching the next one at a side or a corner, with no extra pel in the corners of a
// curve's steps. The ends of straight lines are always drawn.
#pragma once

#include <vector>

#include "platform/types.h"

namespace platform::gpi {

struct PointD {
  double x;
  double y;
};

class PelTrail {
 public:
  // Starts a trail at point. Pels outside window (right/top exclusive) need not be found: lines
  // and curves there are jumped over.
  void start(POINTL point, const RECTL& window);
  void lineTo(POINTL end);
  // Quadratic Bézier from start (the trail's last point, exactly) to end.
  void curveTo(PointD start, PointD control, PointD end);

  const std::vector<POINTL>& pels() const { return pels_; }

 private:
  void add(POINTL pel);
  // A straight piece to end; pin keeps end however the trail goes on.
  void segmentTo(POINTL end, bool pin);
  void stepTo(POINTL end);
  std::vector<POINTL> pels_;  // kept between uses, so that steady drawing allocates nothing
  std::size_t pinned_ = 0;    // the last pel that must stay
  RECTL window_{};
};

}  // namespace platform::gpi
