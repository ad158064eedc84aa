#include "platform/controls/frame_layout.h"

#include <algorithm>

#include "platform/window.h"

namespace platform::controls {

namespace {

// A rectangle cut to [0, limit) on both axes and never inside out.
RECTL Clamped(RECTL r, LONG cx, LONG cy) {
  r.xLeft = std::clamp(r.xLeft, LONG{0}, cx);
  r.xRight = std::clamp(r.xRight, r.xLeft, cx);
  r.yBottom = std::clamp(r.yBottom, LONG{0}, cy);
  r.yTop = std::clamp(r.yTop, r.yBottom, cy);
  return r;
}

// How far from a corner a press on the border still drags both edges.
LONG CornerReach(const FrameMetrics& m) { return std::max<LONG>({m.cyTitle, m.cxBorder * 2, 12}); }

}  // namespace

FrameLayout LayoutFrame(LONG cx, LONG cy, const FrameMetrics& m) {
  cx = std::max<LONG>(cx, 0);
  cy = std::max<LONG>(cy, 0);
  const LONG left = m.cxBorder;
  const LONG right = cx - m.cxBorder;
  const LONG top = cy - m.cyBorder;
  const LONG titleBottom = top - m.cyTitle;

  FrameLayout layout;
  if (m.cyTitle > 0) {
    const LONG sysRight = std::min(left + m.cxSysMenu, right);
    const LONG minMaxLeft = std::max(right - m.cxMinMax, sysRight);
    if (m.cxSysMenu > 0) layout.sysMenu = Clamped({left, titleBottom, sysRight, top}, cx, cy);
    if (m.cxMinMax > 0) layout.minMax = Clamped({minMaxLeft, titleBottom, right, top}, cx, cy);
    layout.titleBar = Clamped({sysRight, titleBottom, minMaxLeft, top}, cx, cy);
  }
  layout.client = Clamped({left, m.cyBorder, right, titleBottom}, cx, cy);
  return layout;
}

RECTL ClientRectFromFrame(const RECTL& frame, const FrameMetrics& m) {
  RECTL client{frame.xLeft + m.cxBorder, frame.yBottom + m.cyBorder, frame.xRight - m.cxBorder,
               frame.yTop - m.cyBorder - m.cyTitle};
  client.xRight = std::max(client.xRight, client.xLeft);
  client.yTop = std::max(client.yTop, client.yBottom);
  return client;
}

RECTL FrameRectFromClient(const RECTL& client, const FrameMetrics& m) {
  return {client.xLeft - m.cxBorder, client.yBottom - m.cyBorder, client.xRight + m.cxBorder,
          client.yTop + m.cyBorder + m.cyTitle};
}

SIZEL MinimumFrameSize(const FrameMetrics& m) {
  // Room for the buttons and for a few characters of the title.
  const LONG titleRoom = m.cyTitle > 0 ? m.cyTitle * 2 : 0;
  return {2 * m.cxBorder + m.cxSysMenu + m.cxMinMax + titleRoom, 2 * m.cyBorder + m.cyTitle};
}

USHORT SizingEdgesAt(POINTL pt, LONG cx, LONG cy, const FrameMetrics& m) {
  if (m.cxBorder <= 0 || m.cyBorder <= 0 || pt.x < 0 || pt.y < 0 || pt.x >= cx || pt.y >= cy) return 0;
  const bool onLeft = pt.x < m.cxBorder;
  const bool onRight = !onLeft && pt.x >= cx - m.cxBorder;
  const bool onBottom = pt.y < m.cyBorder;
  const bool onTop = !onBottom && pt.y >= cy - m.cyBorder;
  const LONG reach = CornerReach(m);
  USHORT edges = 0;
  // On a side, the corner regions reach along it: near its ends both edges are dragged.
  if (onLeft || onRight) {
    edges |= onLeft ? TF_LEFT : TF_RIGHT;
    if (pt.y < reach)
      edges |= TF_BOTTOM;
    else if (pt.y >= cy - reach)
      edges |= TF_TOP;
  }
  if (onBottom || onTop) {
    edges |= onBottom ? TF_BOTTOM : TF_TOP;
    if (pt.x < reach)
      edges |= TF_LEFT;
    else if (pt.x >= cx - reach)
      edges |= TF_RIGHT;
  }
  // A frame narrower than two corners could name opposite edges; keep the nearer one.
  if ((edges & TF_LEFT) && (edges & TF_RIGHT)) edges &= ~(pt.x < cx / 2 ? TF_RIGHT : TF_LEFT);
  if ((edges & TF_BOTTOM) && (edges & TF_TOP)) edges &= ~(pt.y < cy / 2 ? TF_TOP : TF_BOTTOM);
  return edges;
}

}  // namespace platform::controls
