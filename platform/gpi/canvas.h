// Where a presentation space's pels land: a pixel buffer, the place of the space's (0, 0) in it,
// the parts of it that may be drawn on, and the clip path. Every drawing operation writes through
// here; PelRow is the one place where coordinates (origin bottom-left, y up) become pixel rows of
// a buffer (rows from the top).
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/gpi/row_spans.h"
#include "platform/gpi/soft_clip_edge.h"
#include "platform/host/host.h"
#include "platform/types.h"

namespace platform::gpi {

// The pels of row y of a buffer, y counted upwards from the bottom row (0 <= y < height).
inline std::uint32_t* PelRow(const host::PixelBuffer& pixels, LONG y) {
  return reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(pixels.data) +
                                          static_cast<std::ptrdiff_t>(pixels.height - 1 - y) * pixels.stride);
}

// The same for cairo, whose y runs down from the top edge: the cairo y of the edge at height y.
inline double CairoY(const host::PixelBuffer& pixels, double y) { return pixels.height - y; }

class Canvas {
 public:
  // visible: surface rectangles (right/top exclusive) drawing may reach; cut to the buffer.
  void attach(const host::PixelBuffer& pixels, POINTL origin, std::span<const RECTL> visible);
  void detach();
  bool attached() const { return pixels_.data != nullptr; }
  const host::PixelBuffer& pixels() const { return pixels_; }
  POINTL origin() const { return origin_; }
  // The surface rectangle holding every visible part (right/top exclusive).
  const RECTL& bounds() const { return bounds_; }

  // The clip path in the space's coordinates; nullptr for none.
  void setClip(const RowSpans* clip) { clip_ = clip; }
  const RowSpans* clip() const { return clip_; }
  // The clip path's smooth edge, or nullptr: its pels are drawn only through it.
  void setSoftEdge(SoftClipEdge* edge) { softEdge_ = edge; }

  // Pel (x, y) of the space as it is now; false outside the buffer.
  bool readPel(std::int64_t y, std::int64_t x, std::uint32_t& pel) const {
    if (!attached()) return false;
    const std::int64_t sx = x + origin_.x, sy = y + origin_.y;
    if (sx < 0 || sy < 0 || sx >= pixels_.width || sy >= pixels_.height) return false;
    pel = surfaceRow(static_cast<LONG>(sy))[sx];
    return true;
  }

  // The pels of surface row y (y counted upwards from the bottom), for 0 <= y < height.
  std::uint32_t* surfaceRow(LONG y) const { return PelRow(pixels_, y); }

  // The surface rectangle touched since the last call to resetTouched (right/top exclusive).
  void resetTouched() { touched_ = {0, 0, 0, 0}; }
  const RECTL& touched() const { return touched_; }
  bool anyTouched() const { return touched_.xLeft < touched_.xRight; }
  // Counts a surface rectangle drawn by other means (cairo) as touched, as far as it is visible.
  void touchRect(const RECTL& rect) {
    const LONG x0 = std::max(rect.xLeft, bounds_.xLeft), x1 = std::min(rect.xRight, bounds_.xRight);
    const LONG y0 = std::max(rect.yBottom, bounds_.yBottom), y1 = std::min(rect.yTop, bounds_.yTop);
    if (x0 >= x1 || y0 >= y1) return;
    touch(x0, x1 - 1, y0);
    touch(x0, x1 - 1, y1 - 1);
  }

  // Pels x0..x1 (both included) of row y, in the space's coordinates.
  void fillSpan(std::int64_t y, std::int64_t x0, std::int64_t x1, std::uint32_t pel) {
    forEachPiece(y, x0, x1, [pel](std::uint32_t* row, LONG sx0, LONG sx1, std::int64_t) {
      std::fill(row + sx0, row + sx1 + 1, pel);
    });
    paintSoftEdge(y, x0, x1, pel, 256);
  }
  // Pel (x, y) covered weight 256ths by a shape of colour pel.
  void blendPel(std::int64_t y, std::int64_t x, std::uint32_t pel, int weight) {
    forEachPiece(y, x, x, [pel, weight](std::uint32_t* row, LONG sx0, LONG, std::int64_t) {
      row[sx0] = BlendPel(row[sx0], pel, weight);
    });
    paintSoftEdge(y, x, x, pel, weight);
  }
  // Copies source[0 ..] onto pels x0..x1 of row y; source[i] belongs to x0 + i.
  void copySpan(std::int64_t y, std::int64_t x0, std::int64_t x1, const std::uint32_t* source) {
    forEachPiece(y, x0, x1, [source](std::uint32_t* row, LONG sx0, LONG sx1, std::int64_t skip) {
      std::copy(source + skip, source + skip + (sx1 - sx0 + 1), row + sx0);
    });
  }

 private:
  // The pels of the clip path's smooth edge within x0..x1 of row y, drawn over by a shape covering
  // weight 256ths of each.
  void paintSoftEdge(std::int64_t y, std::int64_t x0, std::int64_t x1, std::uint32_t pel, int weight) {
    if (!softEdge_) return;
    for (SoftClipEdge::Pel& edge : softEdge_->row(static_cast<LONG>(y))) {
      if (edge.x < x0 || edge.x > x1) continue;
      const std::uint32_t shown = SoftClipEdge::Paint(edge, pel, weight);
      forEachPiece(y, edge.x, edge.x, [shown](std::uint32_t* row, LONG sx0, LONG, std::int64_t) { row[sx0] = shown; },
                   false);
    }
  }

  // Calls draw(row, surface x0, surface x1, pels skipped from x0) for each visible piece of the
  // run, through the clip path (leaving out the pels of its smooth edge) unless told not to.
  template <typename Draw>
  void forEachPiece(std::int64_t y, std::int64_t x0, std::int64_t x1, Draw draw, bool throughClip = true) {
    if (!attached()) return;
    const std::int64_t sy = y + origin_.y;
    if (sy < bounds_.yBottom || sy >= bounds_.yTop) return;
    const std::int64_t first = x0;
    x0 = std::max<std::int64_t>(x0 + origin_.x, bounds_.xLeft);
    x1 = std::min<std::int64_t>(x1 + origin_.x, bounds_.xRight - 1);
    if (x0 > x1) return;
    std::uint32_t* row = surfaceRow(static_cast<LONG>(sy));
    const auto clipped = [&](std::int64_t a, std::int64_t b) {
      for (const RECTL& rect : visible_) {
        if (sy < rect.yBottom || sy >= rect.yTop) continue;
        const std::int64_t c0 = std::max<std::int64_t>(a, rect.xLeft), c1 = std::min<std::int64_t>(b, rect.xRight - 1);
        if (c0 > c1) continue;
        draw(row, static_cast<LONG>(c0), static_cast<LONG>(c1), c0 - origin_.x - first);
        touch(static_cast<LONG>(c0), static_cast<LONG>(c1), static_cast<LONG>(sy));
      }
    };
    if (!clip_ || !throughClip) {
      clipped(x0, x1);
      return;
    }
    const std::span<SoftClipEdge::Pel> edge =
        softEdge_ ? softEdge_->row(static_cast<LONG>(y)) : std::span<SoftClipEdge::Pel>();
    for (const Span& span : clip_->row(static_cast<LONG>(y))) {
      std::int64_t c0 = std::max<std::int64_t>(x0, span.x0 + std::int64_t{origin_.x});
      const std::int64_t c1 = std::min<std::int64_t>(x1, span.x1 + std::int64_t{origin_.x});
      for (const SoftClipEdge::Pel& pel : edge) {
        const std::int64_t sx = pel.x + std::int64_t{origin_.x};
        if (sx < c0 || sx > c1) continue;
        if (c0 < sx) clipped(c0, sx - 1);
        c0 = sx + 1;
      }
      if (c0 <= c1) clipped(c0, c1);
    }
  }

  void touch(LONG x0, LONG x1, LONG y) {
    if (!anyTouched()) {
      touched_ = {x0, y, x1 + 1, y + 1};
      return;
    }
    touched_.xLeft = std::min(touched_.xLeft, x0);
    touched_.xRight = std::max(touched_.xRight, x1 + 1);
    touched_.yBottom = std::min(touched_.yBottom, y);
    touched_.yTop = std::max(touched_.yTop, y + 1);
  }

  host::PixelBuffer pixels_;
  POINTL origin_{};
  RECTL bounds_{};              // union of visible_
  std::vector<RECTL> visible_;  // surface coordinates, inside the buffer
  const RowSpans* clip_ = nullptr;
  SoftClipEdge* softEdge_ = nullptr;
  RECTL touched_{};
};

}  // namespace platform::gpi
