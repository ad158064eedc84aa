// The one place where the layer's coordinates (origin bottom-left, y up) meet X's (origin
// top-left, y down). "outerHeight" is the height of what the coordinates are relative to: the
// screen for screen coordinates, the surface for surface coordinates.
#pragma once

#include "platform/host/host.h"

namespace platform::host::x11 {

// A rectangle as X counts it: (x, y) is the top-left pel.
struct XRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

inline XRect ToX(const Rect& r, int outerHeight) { return {r.x, outerHeight - (r.y + r.cy), r.cx, r.cy}; }

inline Rect FromX(const XRect& r, int outerHeight) { return {r.x, outerHeight - (r.y + r.height), r.width, r.height}; }

// A pel position; row 0 of X is the layer's row outerHeight - 1.
inline POINTL PointFromX(int x, int y, int outerHeight) { return {x, outerHeight - 1 - y}; }
inline POINTL PointToX(POINTL p, int outerHeight) { return {p.x, outerHeight - 1 - p.y}; }

// The part of r inside a 0,0,width,height area (X or layer alike); empty when there is none.
inline XRect Clip(const XRect& r, int width, int height) {
  const int left = r.x < 0 ? 0 : r.x;
  const int top = r.y < 0 ? 0 : r.y;
  const int right = r.x + r.width > width ? width : r.x + r.width;
  const int bottom = r.y + r.height > height ? height : r.y + r.height;
  if (right <= left || bottom <= top) return {left, top, 0, 0};
  return {left, top, right - left, bottom - top};
}

}  // namespace platform::host::x11
