/*
 * Does set arithmetic on lists of rectangles by cutting them into pieces. Adding and subtracting
 * go through AppendDifference, intersecting and its overlap test through Intersection, and both
 * drop empty results. The rectangles of a region therefore never overlap, though neighbours are
 * not merged back, so a list can grow with use.
 */
#include "platform/host/region.h"

#include <algorithm>

namespace platform {

bool IsEmpty(const RECTL& r) { return r.xLeft >= r.xRight || r.yBottom >= r.yTop; }

RECTL Intersection(const RECTL& a, const RECTL& b) {
  RECTL r{std::max(a.xLeft, b.xLeft), std::max(a.yBottom, b.yBottom), std::min(a.xRight, b.xRight),
          std::min(a.yTop, b.yTop)};
  return IsEmpty(r) ? RECTL{} : r;
}

RECTL Offset(RECTL r, LONG dx, LONG dy) { return {r.xLeft + dx, r.yBottom + dy, r.xRight + dx, r.yTop + dy}; }

namespace {

// Appends the parts of a that lie outside b (up to four rectangles).
void AppendDifference(const RECTL& a, const RECTL& b, std::vector<RECTL>& out) {
  // Bottom and top strips take the full width of a, left and right ones only the height of the
  // cut, so no pel is listed twice. With a = {0,0,10,10} and b = {3,4,6,8} they are {0,0,10,4},
  // {0,8,10,10}, {0,4,3,8} and {6,4,10,8}.
  RECTL cut = Intersection(a, b);
  if (IsEmpty(cut)) {
    out.push_back(a);
    return;
  }
  if (a.yBottom < cut.yBottom) out.push_back({a.xLeft, a.yBottom, a.xRight, cut.yBottom});
  if (cut.yTop < a.yTop) out.push_back({a.xLeft, cut.yTop, a.xRight, a.yTop});
  if (a.xLeft < cut.xLeft) out.push_back({a.xLeft, cut.yBottom, cut.xLeft, cut.yTop});
  if (cut.xRight < a.xRight) out.push_back({cut.xRight, cut.yBottom, a.xRight, cut.yTop});
}

}  // namespace

void Region::add(const RECTL& r) {
  if (IsEmpty(r)) return;
  // Only what no present rectangle covers is appended; those already there stay as they are.
  std::vector<RECTL> pieces{r};
  for (const RECTL& have : rects_) {
    std::vector<RECTL> next;
    for (const RECTL& p : pieces) AppendDifference(p, have, next);
    pieces.swap(next);
    if (pieces.empty()) return;
  }
  rects_.insert(rects_.end(), pieces.begin(), pieces.end());
}

void Region::subtract(const RECTL& r) {
  if (IsEmpty(r)) return;
  std::vector<RECTL> next;
  for (const RECTL& have : rects_) AppendDifference(have, r, next);
  rects_.swap(next);
}

void Region::subtract(const Region& other) {
  for (const RECTL& r : other.rects_) subtract(r);
}

void Region::intersect(const RECTL& r) {
  std::vector<RECTL> next;
  for (const RECTL& have : rects_) {
    RECTL cut = Intersection(have, r);
    if (!IsEmpty(cut)) next.push_back(cut);
  }
  rects_.swap(next);
}

void Region::intersect(const Region& other) {
  std::vector<RECTL> next;
  // Both lists are disjoint, so the pairwise overlaps are too.
  for (const RECTL& a : rects_)
    for (const RECTL& b : other.rects_) {
      RECTL cut = Intersection(a, b);
      if (!IsEmpty(cut)) next.push_back(cut);
    }
  rects_.swap(next);
}

void Region::offset(LONG dx, LONG dy) {
  for (RECTL& r : rects_) r = Offset(r, dx, dy);
}

RECTL Region::bounds() const {
  if (rects_.empty()) return {};
  // Starting from an all-zero rectangle would stretch the bounds to the origin.
  RECTL b = rects_.front();
  for (const RECTL& r : rects_) {
    b.xLeft = std::min(b.xLeft, r.xLeft);
    b.yBottom = std::min(b.yBottom, r.yBottom);
    b.xRight = std::max(b.xRight, r.xRight);
    b.yTop = std::max(b.yTop, r.yTop);
  }
  return b;
}

}  // namespace platform
