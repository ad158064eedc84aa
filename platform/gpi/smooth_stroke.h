// A one-pel-wide line with smooth edges, for drawing where pels are small: each pel takes the share
// of the line that crosses it, measured from its centre, so that a slanting line shows no steps.
#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "platform/gpi/pel_trail.h"

namespace platform::gpi {

class SmoothStroke {
 public:
  void clear() { weights_.clear(); }
  // A straight piece between pel centres.
  void line(PointD from, PointD to);
  // A quadratic Bézier curve, as straight pieces short enough that none strays from it by a
  // visible part of a pel.
  void curve(PointD start, PointD control, PointD end);

  // Calls paint(x, y, weight) for every pel the line crosses, weight in 256ths of the pel.
  template <typename Paint>
  void forEachPel(Paint paint) const {
    for (const auto& [at, weight] : weights_) paint(at.second, at.first, weight);
  }

 private:
  std::map<std::pair<std::int64_t, std::int64_t>, int> weights_;  // (y, x): the largest share seen
};

}  // namespace platform::gpi
