// Cutting a window of the desktop to an outline: the ellipses become runs of pels, row by row as
// the graphics engine fills them, and rows that run alike are handed to the host as one rectangle.
#include <algorithm>
#include <span>
#include <vector>

#include "platform/core/layer_instance.h"
#include "platform/gpi/row_shape.h"
#include "platform/gpi/row_spans.h"
#include "platform/outline.h"

using namespace platform::core;
using platform::gpi::FillRule;
using platform::gpi::RowShape;
using platform::gpi::RowSpans;
using platform::gpi::Span;

namespace {

bool SameRuns(std::span<const Span> a, std::span<const Span> b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const Span& l, const Span& r) { return l.x0 == r.x0 && l.x1 == r.x1; });
}

// The pels of the spans within cx x cy, as rectangles (surface coordinates, origin bottom-left).
std::vector<platform::host::Rect> Rectangles(const RowSpans& spans, LONG cx, LONG cy) {
  std::vector<platform::host::Rect> rects;
  const LONG low = std::max<LONG>(spans.yMin(), 0), high = std::min<LONG>(spans.yMax(), cy - 1);
  for (LONG y = low; y <= high;) {
    LONG top = y + 1;
    while (top <= high && SameRuns(spans.row(top), spans.row(y))) ++top;
    for (const Span& span : spans.row(y)) {
      const LONG x0 = std::max<LONG>(span.x0, 0), x1 = std::min<LONG>(span.x1, cx - 1);
      if (x0 <= x1) rects.push_back({x0, y, x1 - x0 + 1, top - y});
    }
    y = top;
  }
  return rects;
}

}  // namespace

BOOL WinQueryOutlineAvailable() {
  Layer* layer = RunningLayer();
  return layer && layer->host().canOutline() ? TRUE : FALSE;
}

BOOL WinSetWindowOutline(HWND hwnd, LONG cEllipses, const OUTLINEELLIPSE* aEllipse) {
  Layer* layer = RunningLayer();
  if (!layer || !layer->host().canOutline() || cEllipses < 0 || (cEllipses > 0 && !aEllipse)) return FALSE;
  const Window* w = layer->windows.findOwn(hwnd);
  if (!w || !w->surface) return FALSE;

  std::vector<RowShape> shapes;
  for (LONG i = 0; i < cEllipses; ++i) {
    const OUTLINEELLIPSE& e = aEllipse[i];
    shapes.push_back(RowShape::Ellipse(e.ptlCenter.x, e.ptlCenter.y, std::max<LONG>(e.lRadiusX, 0),
                                       std::max<LONG>(e.lRadiusY, 0)));
  }
  RowSpans spans;
  spans.assign(shapes, FillRule::Winding);
  std::vector<platform::host::Rect> rects = Rectangles(spans, w->cx, w->cy);
  // Ellipses wholly outside the window leave nothing to show: one pel outside it says so, where
  // no rectangles would give the whole window back.
  if (cEllipses > 0 && rects.empty()) rects.push_back({-1, -1, 1, 1});
  layer->host().setOutline(w->surface, rects);
  return TRUE;
}
