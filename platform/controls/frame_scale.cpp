/*
 * Resizes a frame when the desktop's dpi changes. FollowScale asks the frame for its tracking
 * limits, passes its current rectangle, or the stored restore rectangle of a minimized one,
 * through ScaledFrameRect, and writes the result back. A frame that is only maximized keeps its
 * size, but is still told to update.
 */
#include "platform/controls/frame_scale.h"

#include <algorithm>

#include "platform/controls/frame_tracking.h"
#include "platform/window.h"

namespace platform::controls {

namespace {

LONG Scaled(LONG length, LONG dpiBefore, LONG dpiNow, LONG minimum, LONG maximum) {
  // Multiplying before dividing loses less to truncation: 301 from 96 to 144 dpi gives 451. With
  // no valid earlier dpi the length stays.
  const LONG scaled = dpiBefore > 0 ? length * dpiNow / dpiBefore : length;
  // The minimum is applied last, so it wins if the limits cross.
  return std::max(std::min(scaled, maximum), minimum);
}

}  // namespace

RECTL ScaledFrameRect(const RECTL& frame, LONG dpiBefore, LONG dpiNow, const TRACKINFO& limits) {
  const LONG cx = Scaled(frame.xRight - frame.xLeft, dpiBefore, dpiNow, limits.ptlMinTrackSize.x,
                         limits.ptlMaxTrackSize.x);
  const LONG cy = Scaled(frame.yTop - frame.yBottom, dpiBefore, dpiNow, limits.ptlMinTrackSize.y,
                         limits.ptlMaxTrackSize.y);
  // y grows upwards, so the bottom moves: 100 to 400 at 1.5 times becomes -50 to 400.
  return {frame.xLeft, frame.yTop - cy, frame.xLeft + cx, frame.yTop};
}

void FollowScale(HWND hwndFrame, LONG dpiBefore, LONG dpiNow) {
  TRACKINFO limits{};
  if (!QueryTrackInfo(hwndFrame, TF_LEFT | TF_TOP | TF_RIGHT | TF_BOTTOM, limits)) return;
  const ULONG style = WinQueryWindowULong(hwndFrame, QWL_STYLE);
  if (style & WS_MINIMIZED) {
    // The cast to SHORT restores the sign of a position: -50 is stored as 65486.
    const LONG xLeft = static_cast<SHORT>(WinQueryWindowUShort(hwndFrame, QWS_XRESTORE));
    const LONG yBottom = static_cast<SHORT>(WinQueryWindowUShort(hwndFrame, QWS_YRESTORE));
    const RECTL restore{xLeft, yBottom, xLeft + WinQueryWindowUShort(hwndFrame, QWS_CXRESTORE),
                        yBottom + WinQueryWindowUShort(hwndFrame, QWS_CYRESTORE)};
    const RECTL scaled = ScaledFrameRect(restore, dpiBefore, dpiNow, limits);
    // QWS_XRESTORE needs no write, since scaling keeps xLeft.
    WinSetWindowUShort(hwndFrame, QWS_YRESTORE, static_cast<USHORT>(scaled.yBottom));
    WinSetWindowUShort(hwndFrame, QWS_CXRESTORE, static_cast<USHORT>(scaled.xRight - scaled.xLeft));
    WinSetWindowUShort(hwndFrame, QWS_CYRESTORE, static_cast<USHORT>(scaled.yTop - scaled.yBottom));
  } else if (!(style & WS_MAXIMIZED)) {
    SWP swp{};
    WinQueryWindowPos(hwndFrame, &swp);
    const RECTL scaled = ScaledFrameRect({swp.x, swp.y, swp.x + swp.cx, swp.y + swp.cy}, dpiBefore, dpiNow, limits);
    // SWP_MOVE is needed too, because a new height shifts the lower-left origin.
    WinSetWindowPos(hwndFrame, NULLHANDLE, scaled.xLeft, scaled.yBottom, scaled.xRight - scaled.xLeft,
                    scaled.yTop - scaled.yBottom, SWP_MOVE | SWP_SIZE);
  }
  // The title bar is another height even where the frame's size stayed (held by a limit,
  // maximized): the controls are placed anew, the window manager hears of the new limits, and
  // everything shows at the new scale.
  WinSendMsg(hwndFrame, WM_UPDATEFRAME, MPVOID, MPVOID);
}

}  // namespace platform::controls
