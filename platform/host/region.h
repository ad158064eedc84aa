// A set of pels as disjoint rectangles (right/top exclusive). Update regions, visible parts of a
// window and what covers a window are regions; they hold few rectangles, so plain lists do. The
// core and the hosts share it.
#pragma once

#include <vector>

#include "platform/types.h"

namespace platform {

bool IsEmpty(const RECTL& r);
RECTL Intersection(const RECTL& a, const RECTL& b);  // empty (all 0) when they do not overlap
RECTL Offset(RECTL r, LONG dx, LONG dy);

class Region {
 public:
  Region() = default;
  explicit Region(const RECTL& r) { add(r); }

  void add(const RECTL& r);
  void subtract(const RECTL& r);
  void subtract(const Region& other);
  void intersect(const RECTL& r);
  void intersect(const Region& other);
  void offset(LONG dx, LONG dy);
  void clear() { rects_.clear(); }

  bool empty() const { return rects_.empty(); }
  RECTL bounds() const;  // all 0 when empty
  const std::vector<RECTL>& rects() const { return rects_; }

 private:
  std::vector<RECTL> rects_;
};

}  // namespace platform
