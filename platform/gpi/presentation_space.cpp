/*
 * Turns lines, arcs, boxes, fillets and rectangles into runs of pels, or weighted single pels, on
 * a canvas attached to a window's pixels or to a bitmap. Each drawing call cuts its rows or its
 * trail to what the canvas and clip can show before handing them over. While a path is open,
 * closed shapes are gathered instead of drawn; beginPath, endPath and setClipPath must follow in
 * that order to make them the clip. With smooth edges on, a first clip made of separate ellipses
 * also gets a soft edge, built from the pels on the canvas at that moment.
 */
#include "platform/gpi/presentation_space.h"

#include <algorithm>
#include <utility>

#include "platform/gpi/color_table.h"
#include "platform/gpi/ellipse_point.h"
#include "platform/gpi/graphics_module.h"

namespace platform::gpi {

namespace {

// Rounds a 16.16 angle to the nearest degree, halves upwards: 1.5 gives 2 and -1.5 gives -1. The
// sum is made in 64 bits so that adding the half cannot overflow.
LONG WholeDegrees(FIXED angle) { return static_cast<LONG>((static_cast<std::int64_t>(angle) + 0x8000) >> 16); }

bool ValidControl(LONG control) { return control == DRO_FILL || control == DRO_OUTLINE || control == DRO_OUTLINEFILL; }

PointD Exact(POINTL point) { return {static_cast<double>(point.x), static_cast<double>(point.y)}; }

// Converting b first makes the sum a double, so large coordinates cannot overflow; halves are
// kept, 3 and 4 giving 3.5.
PointD Midpoint(POINTL a, POINTL b) {
  return {(a.x + static_cast<double>(b.x)) / 2.0, (a.y + static_cast<double>(b.y)) / 2.0};
}

// A fillet from start through points: a straight line to a single point, else parabolic arcs
// through the midpoints of the control polygon's inner sides.
template <typename Line, typename Curve>
void FilletPieces(POINTL start, std::span<const POINTL> points, Line line, Curve curve) {
  if (points.size() == 1) {
    line(points[0]);
    return;
  }
  PointD from = Exact(start);
  for (std::size_t k = 0; k + 1 < points.size(); ++k) {
    // Inner arcs end halfway to the next control point, the last one on the last point itself.
    // From (0,0) through (10,0), (10,10), (20,10), the first arc ends at (10,5) and the second
    // runs from there to (20,10). Both touch the side they share, so the join has no kink.
    const PointD to = k + 2 == points.size() ? Exact(points[k + 1]) : Midpoint(points[k], points[k + 1]);
    curve(from, Exact(points[k]), to);
    from = to;
  }
}

}  // namespace

void PresentationSpace::reopen(WindowTarget target) {
  target_.emplace(std::move(target));
  dc_ = NULLHANDLE;
  bitmapHandle_ = NULLHANDLE;
  color = CLR_NEUTRAL;
  backColor = CLR_BACKGROUND;
  position = POINTL{0, 0};
  arc_ = ARCPARAMS{1, 1, 0, 0};
  lineType_ = LINETYPE_DEFAULT;
  pathState_ = PathState::None;
  path_.clear();
  // clip_ still holds its old rows; rowRange ignores them only because this flag is false, and the
  // canvas has to drop its pointer to them as well.
  clipped_ = false;
  canvas_.setClip(nullptr);
  dropSoftEdge();
  canvas_.attach(target_->pixels, target_->origin, target_->visible);
}

void PresentationSpace::close() {
  canvas_.detach();
  target_.reset();  // lets go of the core's callbacks
}

void PresentationSpace::setBitmap(HBITMAP handle, Bitmap* bitmap) {
  bitmapHandle_ = handle;
  // The edge's pels belong to the bitmap they were taken from.
  dropSoftEdge();
  if (bitmap) {
    const RECTL whole{0, 0, bitmap->width(), bitmap->height()};
    canvas_.attach(bitmap->pixels(), POINTL{0, 0}, std::span<const RECTL>(&whole, 1));
  } else {
    // With nothing attached, rowRange fails and the line calls skip their drawing, but they still
    // move the current position.
    canvas_.detach();
  }
}

bool PresentationSpace::setArcParams(const ARCPARAMS& params) {
  arc_ = params;
  return true;
}

bool PresentationSpace::setLineType(LONG lineType) {
  if (lineType != LINETYPE_DEFAULT && lineType != LINETYPE_SOLID && lineType != LINETYPE_INVISIBLE) return false;
  lineType_ = lineType;
  return true;
}

void PresentationSpace::beginDrawing() {
  // refresh returns true when the target's pixels, origin or visible parts have to be attached
  // again. Memory spaces have no target and only start a new record of touched pels, which
  // endDrawing passes on for windows.
  if (target_ && target_->refresh && target_->refresh(*target_)) {
    canvas_.attach(target_->pixels, target_->origin, target_->visible);
  }
  canvas_.resetTouched();
}

void PresentationSpace::endDrawing() {
  if (target_ && target_->onChanged && canvas_.anyTouched()) target_->onChanged(canvas_.touched());
}

std::int64_t PresentationSpace::scaled(LONG radius, FIXED multiplier) const {
  // Multiplies by a 16.16 factor and rounds: 3 times 0.5 gives 2. The sign is dropped, and the cap
  // of four coordinate limits lets partialArc narrow the result to LONG without loss.
  const std::int64_t value = (static_cast<std::int64_t>(radius) * multiplier + 0x8000) >> 16;
  return std::min<std::int64_t>(value < 0 ? -value : value, 4 * kCoordinateLimit);
}

// Gives inclusive rows in this space's coordinates: canvas rows 100 to 200 (top exclusive) with
// the origin at 150 become -50 to 49. The outputs hold a usable range only when the result is
// true.
bool PresentationSpace::rowRange(std::int64_t& low, std::int64_t& high) const {
  if (!canvas_.attached()) return false;
  low = std::int64_t{canvas_.bounds().yBottom} - canvas_.origin().y;
  high = std::int64_t{canvas_.bounds().yTop} - 1 - canvas_.origin().y;
  if (clipped_) {
    // A clip without rows has its yMax one below its yMin, which leaves the range empty. The soft
    // edge can widen the range, since partly covered pels may lie on rows where the clip itself
    // has none.
    LONG clipLow = clip_.yMin(), clipHigh = clip_.yMax();
    if (!softEdge_.empty()) {
      clipLow = std::min(clipLow, softEdge_.yMin());
      clipHigh = std::max(clipHigh, softEdge_.yMax());
    }
    low = std::max<std::int64_t>(low, clipLow);
    high = std::min<std::int64_t>(high, clipHigh);
  }
  return low <= high;
}

bool PresentationSpace::shapeRows(std::int64_t yMin, std::int64_t yMax, std::int64_t& low, std::int64_t& high) const {
  if (!rowRange(low, high)) return false;
  low = std::max(low, yMin);
  high = std::min(high, yMax);
  return low <= high;
}

void PresentationSpace::fillSmooth(const EllipseCoverage& shape, std::uint32_t pel) {
  std::int64_t low, high;
  if (!shapeRows(shape.yMin(), shape.yMax(), low, high)) return;
  for (std::int64_t y = low; y <= high; ++y) {
    // Runs of pels covered whole go out as spans; the edge pel by pel.
    std::int64_t runStart = 0;
    bool inRun = false;
    for (std::int64_t x = shape.xMin(); x <= shape.xMax(); ++x) {
      const int weight = shape.at(x, y);
      if (weight == 256) {
        if (!inRun) runStart = x;
        inRun = true;
        continue;
      }
      // The run ended at the pel before this one, so it goes out before the run is marked as
      // finished.
      if (inRun) canvas_.fillSpan(y, runStart, x - 1, pel);
      inRun = false;
      if (weight > 0) canvas_.blendPel(y, x, pel, weight);
    }
    // A run that reaches the last column meets no lighter pel to end it, so it is drawn here.
    if (inRun) canvas_.fillSpan(y, runStart, shape.xMax(), pel);
  }
}

void PresentationSpace::fillShape(const RowShape& shape, std::uint32_t pel) {
  std::int64_t low, high;
  if (!shapeRows(shape.yMin(), shape.yMax(), low, high)) return;
  for (std::int64_t y = low; y <= high; ++y) {
    std::int64_t x0, x1;
    if (shape.row(y, x0, x1)) canvas_.fillSpan(y, x0, x1, pel);
  }
}

void PresentationSpace::outlineShape(const RowShape& shape, std::uint32_t pel) {
  std::int64_t low, high;
  if (!shapeRows(shape.yMin(), shape.yMax(), low, high)) return;
  // A pel of the shape is on the outline when a side neighbour is outside the shape.
  for (std::int64_t y = low; y <= high; ++y) {
    std::int64_t x0, x1;
    if (!shape.row(y, x0, x1)) continue;
    // in0 to in1 are the pels with all four side neighbours inside the shape. For a row 10..20
    // between rows 12..18 and 8..22 they are 12..18, so 10..11 and 19..20 are drawn.
    std::int64_t in0 = x0 + 1, in1 = x1 - 1, a0, a1, b0, b1;
    if (shape.row(y - 1, a0, a1) && shape.row(y + 1, b0, b1)) {
      in0 = std::max({in0, a0, b0});
      in1 = std::min({in1, a1, b1});
    } else {
      // A top or bottom row has no neighbour on one side, so its inner run is made empty and the
      // whole row belongs to the outline.
      in0 = x1 + 1;
      in1 = x1;
    }
    // Without an inner run the two end pieces could overlap, as on a row one pel wide, so the row
    // goes out once as a whole.
    if (in0 > in1) {
      canvas_.fillSpan(y, x0, x1, pel);
    } else {
      canvas_.fillSpan(y, x0, in0 - 1, pel);
      canvas_.fillSpan(y, in1 + 1, x1, pel);
    }
  }
}

RECTL PresentationSpace::trailWindow() const {
  // The canvas in this space's coordinates, with a margin for rounding.
  const RECTL& bounds = canvas_.bounds();
  const POINTL origin = canvas_.origin();
  return RECTL{bounds.xLeft - origin.x - 2, bounds.yBottom - origin.y - 2, bounds.xRight - origin.x + 2,
               bounds.yTop - origin.y + 2};
}

void PresentationSpace::drawTrail(std::uint32_t pel) {
  // Neighbouring pels of one row go out as one run.
  const std::vector<POINTL>& pels = trail_.pels();
  // A run grows to the left or right, following the trail's direction. A pel that turns back or
  // leaves a gap ends it and starts the next run, so pels are taken in trail order and none is
  // skipped.
  for (std::size_t i = 0; i < pels.size();) {
    std::int64_t low = pels[i].x, high = pels[i].x;
    std::size_t next = i + 1;
    for (; next < pels.size() && pels[next].y == pels[i].y; ++next) {
      if (pels[next].x == high + 1)
        high = pels[next].x;
      else if (pels[next].x == low - 1)
        low = pels[next].x;
      else
        break;
    }
    canvas_.fillSpan(pels[i].y, low, high, pel);
    i = next;
  }
}

LONG PresentationSpace::line(POINTL end) {
  // Lines cannot be part of a path; the refusal leaves the current position where it was.
  if (pathState_ == PathState::Open) return GPI_ERROR;
  if (linesVisible() && canvas_.attached()) {
    trail_.start(position, trailWindow());
    trail_.lineTo(end);
    drawTrail(PelFromColorIndex(color));
  }
  position = end;
  return GPI_OK;
}

LONG PresentationSpace::fullArc(LONG control, FIXED multiplier) {
  // RowShape and EllipseCoverage take only a centre and two radii along the axes, so arc
  // parameters with lR or lS set cannot be drawn.
  if (!ValidControl(control) || arc_.lR != 0 || arc_.lS != 0) return GPI_ERROR;
  const std::int64_t a = scaled(arc_.lP, multiplier), b = scaled(arc_.lQ, multiplier);
  const RowShape shape = RowShape::Ellipse(position.x, position.y, a, b);
  if (!Graphics().smoothEdges()) return drawShape(control, shape);
  const EllipseCoverage smooth(position.x, position.y, a, b);
  // drawShape adds the same ellipse to path_, so the two lists stay equally long as long as the
  // path holds nothing but smooth ellipses. A box goes into path_ alone, and makeSoftEdge tells
  // such a path by the difference.
  if (pathState_ == PathState::Open) pathEllipses_.push_back(smooth);
  if (pathState_ == PathState::Open || control == DRO_OUTLINE) return drawShape(control, shape);
  fillSmooth(smooth, PelFromColorIndex(color));
  if (control == DRO_OUTLINEFILL && linesVisible()) outlineShape(shape, PelFromColorIndex(color));
  return GPI_OK;
}

// A closed shape goes into an open path; otherwise it is filled and/or outlined as asked.
LONG PresentationSpace::drawShape(LONG control, const RowShape& shape) {
  // The control is not kept: a path takes the whole shape, whether filling or outlining was asked
  // for.
  if (pathState_ == PathState::Open) {
    path_.push_back(shape);
    return GPI_OK;
  }
  const std::uint32_t pel = PelFromColorIndex(color);
  if (control != DRO_OUTLINE) fillShape(shape, pel);
  if (control != DRO_FILL && linesVisible()) outlineShape(shape, pel);
  return GPI_OK;
}

LONG PresentationSpace::partialArc(POINTL center, FIXED multiplier, FIXED startAngle, FIXED sweepAngle) {
  if (pathState_ == PathState::Open || arc_.lR != 0 || arc_.lS != 0) return GPI_ERROR;
  const LONG radiusX = static_cast<LONG>(scaled(arc_.lP, multiplier));
  const LONG radiusY = static_cast<LONG>(scaled(arc_.lQ, multiplier));
  const LONG start = WholeDegrees(startAngle);
  // More than a full turn would only retrace the ellipse, so the sweep stops at 360 degrees either
  // way.
  const LONG sweep = std::clamp<LONG>(WholeDegrees(sweepAngle), -360, 360);
  const LONG step = sweep < 0 ? -1 : 1;
  if (linesVisible() && canvas_.attached()) {
    trail_.start(position, trailWindow());
    trail_.lineTo(PointOnEllipse(center, radiusX, radiusY, start));
    // Joins points one degree apart. A start of 90 with a sweep of -3 has a step of -1 and visits
    // 89, 88 and 87, after the line from the current position to the point at 90.
    for (LONG i = 1; i <= sweep * step; ++i) trail_.lineTo(PointOnEllipse(center, radiusX, radiusY, start + i * step));
    drawTrail(PelFromColorIndex(color));
  }
  // The position moves to the arc's end even when the lines are invisible or nothing is attached.
  position = PointOnEllipse(center, radiusX, radiusY, start + sweep);
  return GPI_OK;
}

LONG PresentationSpace::box(LONG control, POINTL corner, LONG hRound, LONG vRound) {
  if (!ValidControl(control)) return GPI_ERROR;
  const RowShape shape = RowShape::Box(position, corner, hRound, vRound);
  return drawShape(control, shape);
}

LONG PresentationSpace::polyFillet(std::span<const POINTL> points) {
  if (points.empty() || pathState_ == PathState::Open) return GPI_ERROR;
  const std::uint32_t pel = PelFromColorIndex(color);
  if (linesVisible() && canvas_.attached() && Graphics().smoothEdges()) {
    stroke_.clear();
    const PointD start = Exact(position);
    FilletPieces(
        position, points, [&](POINTL end) { stroke_.line(start, Exact(end)); },
        [&](PointD from, PointD control, PointD to) { stroke_.curve(from, control, to); });
    // Blending waits until all pieces are gathered, so a pel shared by two of them is blended once
    // with its larger weight and joins do not come out heavier.
    stroke_.forEachPel([&](std::int64_t x, std::int64_t y, int weight) { canvas_.blendPel(y, x, pel, weight); });
  } else if (linesVisible() && canvas_.attached()) {
    trail_.start(position, trailWindow());
    FilletPieces(
        position, points, [&](POINTL end) { trail_.lineTo(end); },
        [&](PointD from, PointD control, PointD to) { trail_.curveTo(from, control, to); });
    drawTrail(pel);
  }
  position = points.back();
  return GPI_OK;
}

void PresentationSpace::fillRect(const RECTL& rect, LONG fillColor) {
  if (rect.xLeft >= rect.xRight || rect.yBottom >= rect.yTop) return;
  std::int64_t low, high;
  if (!rowRange(low, high)) return;
  low = std::max<std::int64_t>(low, rect.yBottom);
  high = std::min<std::int64_t>(high, std::int64_t{rect.yTop} - 1);
  const std::uint32_t pel = PelFromColorIndex(fillColor);
  // The right edge is exclusive while fillSpan takes inclusive ends: 0 to 10 colours pels 0 to 9.
  for (std::int64_t y = low; y <= high; ++y) canvas_.fillSpan(y, rect.xLeft, std::int64_t{rect.xRight} - 1, pel);
}

bool PresentationSpace::beginPath(LONG id) {
  // A closed path that was never used may be replaced, but an open one must be ended first.
  if (id != 1 || pathState_ == PathState::Open) return false;
  path_.clear();
  pathEllipses_.clear();
  pathState_ = PathState::Open;
  return true;
}

bool PresentationSpace::endPath() {
  if (pathState_ != PathState::Open) return false;
  pathState_ = PathState::Closed;
  return true;
}

bool PresentationSpace::setClipPath(LONG id, LONG options) {
  // Resetting ignores the id and leaves a path that is open or closed as it is.
  if (options == SCP_RESET) {
    clipped_ = false;
    canvas_.setClip(nullptr);
    dropSoftEdge();
    return true;
  }
  if (!(options & SCP_AND) || (options & ~(SCP_AND | SCP_WINDING)) != 0) return false;
  if (id != 1 || pathState_ != PathState::Closed) return false;
  // The new region is built aside and then swapped in, so the old clip is still there to intersect
  // with and both keep their buffers. Clips therefore only narrow until a reset.
  newClip_.assign(path_, (options & SCP_WINDING) ? FillRule::Winding : FillRule::Alternate);
  const bool first = !clipped_;
  if (clipped_) newClip_.intersect(clip_);
  std::swap(clip_, newClip_);
  clipped_ = true;
  canvas_.setClip(&clip_);
  // A clip within a clip keeps the pel-by-pel edge of both.
  dropSoftEdge();
  // makeSoftEdge adds to softEdge_, which has to be empty by now, and reads pathEllipses_, so it
  // must run before the path is cleared.
  if (first && makeSoftEdge()) canvas_.setSoftEdge(&softEdge_);
  // The path is used up by becoming the clip.
  path_.clear();
  pathEllipses_.clear();
  pathState_ = PathState::None;
  return true;
}

void PresentationSpace::dropSoftEdge() {
  softEdge_.clear();
  canvas_.setSoftEdge(nullptr);
}

bool PresentationSpace::makeSoftEdge() {
  if (pathEllipses_.empty() || pathEllipses_.size() != path_.size()) return false;
  // Apart from each other, so that a pel lies on the edge of one ellipse at most; from left to
  // right, so that each row's pels are added in order.
  std::vector<EllipseCoverage> ellipses = pathEllipses_;
  std::sort(ellipses.begin(), ellipses.end(),
            [](const EllipseCoverage& l, const EllipseCoverage& r) { return l.xMin() < r.xMin(); });
  for (std::size_t i = 0; i < ellipses.size(); ++i) {
    for (std::size_t j = i + 1; j < ellipses.size(); ++j) {
      // Compares bounding boxes with inclusive ends: columns 0..10 and 11..20 are apart, 0..10 and
      // 10..20 are not unless their rows differ. Sorting by xMin makes one test across enough.
      // Ellipses close to each other diagonally may be refused though they do not touch.
      const bool apart = ellipses[j].xMin() > ellipses[i].xMax() || ellipses[j].yMin() > ellipses[i].yMax() ||
                         ellipses[i].yMin() > ellipses[j].yMax();
      if (!apart) return false;
    }
  }
  for (const EllipseCoverage& ellipse : ellipses) {
    for (std::int64_t y = ellipse.yMin(); y <= ellipse.yMax(); ++y) {
      for (std::int64_t x = ellipse.xMin(); x <= ellipse.xMax(); ++x) {
        const int cover = ellipse.at(x, y);
        SoftClipEdge::Pel pel;
        if (cover == 0 || cover == 256 || !canvas_.readPel(y, x, pel.shownThen)) continue;
        // The inside's colour: that of the nearest pel wholly inside, towards the centre.
        std::int64_t ix = x, iy = y;
        // Steps diagonally until level with the centre, then straight: from an offset of (5,2) to
        // (4,1), (3,0), (2,0). Stopping at the centre ends the walk in ellipses too small to have
        // a whole pel.
        while (ellipse.at(ix, iy) < 256 && (ix != ellipse.cx() || iy != ellipse.cy())) {
          ix += ix < ellipse.cx() ? 1 : ix > ellipse.cx() ? -1 : 0;
          iy += iy < ellipse.cy() ? 1 : iy > ellipse.cy() ? -1 : 0;
        }
        // The inner pel may lie off the canvas although the edge pel is on it; the edge pel's own
        // colour then stands in.
        if (!canvas_.readPel(iy, ix, pel.insideThen)) pel.insideThen = pel.shownThen;
        pel.x = static_cast<LONG>(x);
        pel.cover = cover;
        pel.inside = pel.insideThen;
        softEdge_.add(static_cast<LONG>(y), pel);
      }
    }
  }
  return !softEdge_.empty();
}

}  // namespace platform::gpi
