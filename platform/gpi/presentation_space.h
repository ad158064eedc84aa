// A presentation space: drawing attributes, the current position, a path and the clip path, over
// a canvas that is either a memory bitmap or a window's part of its top-level surface.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/gpi/bitmap.h"
#include "platform/gpi/canvas.h"
#include "platform/gpi/ellipse_coverage.h"
#include "platform/gpi/pel_trail.h"
#include "platform/gpi/row_shape.h"
#include "platform/gpi/row_spans.h"
#include "platform/gpi/smooth_stroke.h"
#include "platform/gpi/soft_clip_edge.h"
#include "platform/gpi/window_target.h"
#include "platform/graphics.h"

namespace platform::gpi {

class PresentationSpace {
 public:
  // A memory presentation space associated with a memory device context; no bitmap yet.
  explicit PresentationSpace(HDC dc) : dc_(dc) {}
  // A window's presentation space.
  explicit PresentationSpace(WindowTarget target) { reopen(std::move(target)); }
  // Window spaces are made and released on every paint: a released one is kept and made anew
  // over the next target, keeping its buffers. reopen starts from the default state.
  void reopen(WindowTarget target);
  void close();

  bool isWindow() const { return target_.has_value(); }
  HDC dc() const { return dc_; }
  const WindowTarget* windowTarget() const { return target_ ? &*target_ : nullptr; }
  Canvas& canvas() { return canvas_; }

  // Memory spaces: the bitmap drawn on (null for none).
  HBITMAP bitmapHandle() const { return bitmapHandle_; }
  void setBitmap(HBITMAP handle, Bitmap* bitmap);

  // ---- Attributes
  LONG color = CLR_NEUTRAL;
  LONG backColor = CLR_BACKGROUND;
  bool setArcParams(const ARCPARAMS& params);
  bool setLineType(LONG lineType);
  POINTL position{0, 0};

  // ---- Drawing; each returns GPI_OK or GPI_ERROR.
  LONG line(POINTL end);
  LONG fullArc(LONG control, FIXED multiplier);
  LONG partialArc(POINTL center, FIXED multiplier, FIXED startAngle, FIXED sweepAngle);
  LONG box(LONG control, POINTL corner, LONG hRound, LONG vRound);
  LONG polyFillet(std::span<const POINTL> points);
  // The rectangle (right/top exclusive) in a colour index, through the clip path.
  void fillRect(const RECTL& rect, LONG color);

  // ---- Paths and clipping
  bool beginPath(LONG id);
  bool endPath();
  bool setClipPath(LONG id, LONG options);

  // Call around every drawing operation: a window's space reports what it touched.
  void beginDrawing();
  void endDrawing();

 private:
  enum class PathState { None, Open, Closed };

  LONG drawShape(LONG control, const RowShape& shape);
  void fillShape(const RowShape& shape, std::uint32_t pel);
  // The ellipse with smooth edges: pels it covers in part take a share of its colour.
  void fillSmooth(const EllipseCoverage& shape, std::uint32_t pel);
  // The clip path's ellipses become its smooth edge; false when the path is not such (a box in
  // it, ellipses that may overlap).
  bool makeSoftEdge();
  void dropSoftEdge();
  void outlineShape(const RowShape& shape, std::uint32_t pel);
  void drawTrail(std::uint32_t pel);
  RECTL trailWindow() const;
  bool linesVisible() const { return lineType_ != LINETYPE_INVISIBLE; }
  std::int64_t scaled(LONG radius, FIXED multiplier) const;
  // The range of rows a shape needs drawing on: the canvas's and the clip path's.
  bool rowRange(std::int64_t& low, std::int64_t& high) const;
  // The rows of a shape from yMin to yMax that need drawing on.
  bool shapeRows(std::int64_t yMin, std::int64_t yMax, std::int64_t& low, std::int64_t& high) const;

  HDC dc_ = NULLHANDLE;
  std::optional<WindowTarget> target_;
  HBITMAP bitmapHandle_ = NULLHANDLE;
  Canvas canvas_;

  ARCPARAMS arc_{1, 1, 0, 0};
  LONG lineType_ = LINETYPE_DEFAULT;

  PathState pathState_ = PathState::None;
  std::vector<RowShape> path_;
  std::vector<EllipseCoverage> pathEllipses_;  // the path's ellipses, when drawing with smooth edges
  bool clipped_ = false;
  RowSpans clip_;
  RowSpans newClip_;
  SoftClipEdge softEdge_;  // the clip's smooth edge, when it has one
  SmoothStroke stroke_;    // kept between uses, as the trail is
  PelTrail trail_;
};

}  // namespace platform::gpi
