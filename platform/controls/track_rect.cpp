/*
 * Computes a frame's new rectangle from where tracking started and how far the pointer has gone in
 * total, so clamping at one step doesn't carry over to the next. TrackedRect shifts or stretches a
 * copy of the start, limits the size through ClampedTrackSize when sizing, and applies KeepInside
 * last. Nothing is stored and no window is touched; y grows upwards.
 */
#include "platform/controls/track_rect.h"

#include <algorithm>

#include "platform/window.h"

namespace platform::controls {

namespace {

// The minimum is applied last: length 50 with limits 100..80 gives 100.
LONG ClampedLength(LONG length, LONG minimum, LONG maximum) { return std::max(std::min(length, maximum), minimum); }

// Moves r whole so that it lies inside boundary as far as it fits, its left/top edge first.
void KeepInside(RECTL& r, const RECTL& boundary) {
  LONG dx = 0;
  LONG dy = 0;
  if (r.xRight > boundary.xRight) dx = boundary.xRight - r.xRight;
  // A rectangle wider than the boundary is aligned left: -10..130 in 0..100 first gets dx -30,
  // then dx 10, ending at 0..140.
  if (r.xLeft + dx < boundary.xLeft) dx = boundary.xLeft - r.xLeft;
  if (r.yBottom < boundary.yBottom) dy = boundary.yBottom - r.yBottom;
  if (r.yTop + dy > boundary.yTop) dy = boundary.yTop - r.yTop;
  r.xLeft += dx;
  r.xRight += dx;
  r.yBottom += dy;
  r.yTop += dy;
}

}  // namespace

SIZEL ClampedTrackSize(SIZEL size, const TRACKINFO& info) {
  return {ClampedLength(size.cx, info.ptlMinTrackSize.x, info.ptlMaxTrackSize.x),
          ClampedLength(size.cy, info.ptlMinTrackSize.y, info.ptlMaxTrackSize.y)};
}

RECTL TrackedRect(const RECTL& start, LONG dx, LONG dy, USHORT fs, const TRACKINFO& info) {
  RECTL r = start;
  if ((fs & TF_MOVE) == TF_MOVE) {
    r.xLeft += dx;
    r.xRight += dx;
    r.yBottom += dy;
    r.yTop += dy;
  } else {
    if (fs & TF_LEFT) r.xLeft = start.xLeft + dx;
    if (fs & TF_RIGHT) r.xRight = start.xRight + dx;
    if (fs & TF_BOTTOM) r.yBottom = start.yBottom + dy;
    if (fs & TF_TOP) r.yTop = start.yTop + dy;
    // With the boundary in force, a dragged edge stops at it before the size limits apply.
    if (fs & TF_ALLINBOUNDARY) {
      if (fs & TF_LEFT) r.xLeft = std::max(r.xLeft, info.rclBoundary.xLeft);
      if (fs & TF_RIGHT) r.xRight = std::min(r.xRight, info.rclBoundary.xRight);
      if (fs & TF_BOTTOM) r.yBottom = std::max(r.yBottom, info.rclBoundary.yBottom);
      if (fs & TF_TOP) r.yTop = std::min(r.yTop, info.rclBoundary.yTop);
    }
    const SIZEL size = ClampedTrackSize({r.xRight - r.xLeft, r.yTop - r.yBottom}, info);
    // The dragged edge gives way: with 100..300, dx 150 on the left and a minimum of 80, xLeft
    // goes from 250 to 220.
    if (fs & TF_LEFT)
      r.xLeft = r.xRight - size.cx;
    else
      r.xRight = r.xLeft + size.cx;
    if (fs & TF_BOTTOM)
      r.yBottom = r.yTop - size.cy;
    else
      r.yTop = r.yBottom + size.cy;
  }
  if (fs & TF_ALLINBOUNDARY) KeepInside(r, info.rclBoundary);
  return r;
}

}  // namespace platform::controls
