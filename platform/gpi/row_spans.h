// A region held as runs of pels per row: the clip path of a presentation space.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/gpi/row_shape.h"
#include "platform/types.h"

namespace platform::gpi {

struct Span {
  LONG x0;  // both ends included
  LONG x1;
};

enum class FillRule { Alternate, Winding };

class RowSpans {
 public:
  // The interior of the shapes: with Alternate a pel inside an even number of them is outside,
  // with Winding a pel inside any of them is inside.
  void assign(std::span<const RowShape> shapes, FillRule rule);
  // Keeps only the pels that are also in other.
  void intersect(const RowSpans& other);

  bool empty() const { return spans_.empty(); }
  LONG yMin() const { return yMin_; }
  LONG yMax() const { return yMin_ + static_cast<LONG>(rowStart_.empty() ? 0 : rowStart_.size() - 1) - 1; }
  // Sorted, disjoint runs of row y; none outside the region's rows.
  std::span<const Span> row(LONG y) const {
    if (y < yMin_ || y > yMax()) return {};
    const std::size_t index = static_cast<std::size_t>(y - yMin_);
    return {spans_.data() + rowStart_[index], spans_.data() + rowStart_[index + 1]};
  }
  bool contains(LONG x, LONG y) const;

 private:
  void clear();
  LONG yMin_ = 0;
  std::vector<std::uint32_t> rowStart_;  // rows + 1 offsets into spans_
  std::vector<Span> spans_;
};

}  // namespace platform::gpi
