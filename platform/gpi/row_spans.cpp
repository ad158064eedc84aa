/*
 * Builds runs of pels per row from shapes by sweeping over the ends of their runs from left to
 * right, and intersects two regions by walking the runs of a shared row side by side. Both
 * operations write one more offset to rowStart_ than there are rows, so that row() finds the end
 * of each row in the next entry. contains() looks through that same row().
 */
#include "platform/gpi/row_spans.h"

#include <algorithm>

namespace platform::gpi {

namespace {

struct Edge {
  std::int64_t x;  // first pel of a change
  int delta;       // +1 entering a shape, -1 leaving it
};

}  // namespace

void RowSpans::clear() {
  yMin_ = 0;
  rowStart_.clear();
  spans_.clear();
}

void RowSpans::assign(std::span<const RowShape> shapes, FillRule rule) {
  clear();
  std::int64_t low = kCoordinateLimit, high = -kCoordinateLimit;
  for (const RowShape& shape : shapes) {
    low = std::min(low, shape.yMin());
    high = std::max(high, shape.yMax());
  }
  // With no shapes low stays above high, and the region stays empty.
  low = std::max(low, -kCoordinateLimit);
  high = std::min(high, kCoordinateLimit);
  if (low > high) return;

  yMin_ = static_cast<LONG>(low);
  rowStart_.reserve(static_cast<std::size_t>(high - low + 2));
  std::vector<Edge> edges;
  for (std::int64_t y = low; y <= high; ++y) {
    rowStart_.push_back(static_cast<std::uint32_t>(spans_.size()));
    edges.clear();
    for (const RowShape& shape : shapes) {
      std::int64_t x0, x1;
      if (shape.row(y, x0, x1) && x0 <= x1) {
        edges.push_back({x0, +1});
        // The edge lies one pel past the run: 3..5 gives edges at 3 and 6, and the sweep closes
        // the run at 6 - 1 = 5.
        edges.push_back({x1 + 1, -1});
      }
    }
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.x < b.x; });
    int depth = 0;
    std::int64_t start = 0;
    bool inside = false;
    for (std::size_t i = 0; i < edges.size();) {
      const std::int64_t x = edges[i].x;
      // Edges at the same x are summed before the state is judged, so 0..4 and 5..9 join into one
      // run 0..9 and the sort need not order equal edges.
      for (; i < edges.size() && edges[i].x == x; ++i) depth += edges[i].delta;
      const bool nowInside = rule == FillRule::Winding ? depth != 0 : (depth & 1) != 0;
      if (nowInside && !inside) start = x;
      if (!nowInside && inside) {
        // A run wholly beyond the limit comes out with x0 > x1 and is dropped.
        const std::int64_t x0 = std::max(start, -kCoordinateLimit), x1 = std::min(x - 1, kCoordinateLimit);
        if (x0 <= x1) spans_.push_back({static_cast<LONG>(x0), static_cast<LONG>(x1)});
      }
      inside = nowInside;
    }
  }
  rowStart_.push_back(static_cast<std::uint32_t>(spans_.size()));
}

void RowSpans::intersect(const RowSpans& other) {
  const LONG low = std::max(yMin(), other.yMin());
  const LONG high = std::min(yMax(), other.yMax());
  // Built aside, because row() still reads the members during the loop.
  std::vector<std::uint32_t> rowStart;
  std::vector<Span> spans;
  if (low <= high) {
    rowStart.reserve(static_cast<std::size_t>(high - low + 2));
    for (LONG y = low; y <= high; ++y) {
      rowStart.push_back(static_cast<std::uint32_t>(spans.size()));
      const std::span<const Span> a = row(y), b = other.row(y);
      std::size_t i = 0, j = 0;
      while (i < a.size() && j < b.size()) {
        const LONG x0 = std::max(a[i].x0, b[j].x0), x1 = std::min(a[i].x1, b[j].x1);
        if (x0 <= x1) spans.push_back({x0, x1});
        // The run that ends first cannot meet a later run of the other region.
        if (a[i].x1 < b[j].x1)
          ++i;
        else
          ++j;
      }
    }
    rowStart.push_back(static_cast<std::uint32_t>(spans.size()));
  }
  yMin_ = low <= high ? low : 0;
  rowStart_ = std::move(rowStart);
  spans_ = std::move(spans);
}

bool RowSpans::contains(LONG x, LONG y) const {
  for (const Span& span : row(y))
    if (x >= span.x0 && x <= span.x1) return true;
  return false;
}

}  // namespace platform::gpi
