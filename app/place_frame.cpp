#include "app/place_frame.h"

#include "app/globals.h"
#include "app/monitor_fit.h"
#include "app/settings.h"
#include "platform/window.h"

// The window system positions windows with 16-bit coordinates: of each stored coordinate only the
// low 16 bits count, as a signed value.
static SHORT Low16(LONG l) { return static_cast<SHORT>(l); }

// A stored rectangle that lies wholly off the current screen (a monitor was removed, the
// resolution is smaller now) would start the program where nobody can see it.
static BOOL RectIsOnScreen(SHORT xLeft, SHORT yBottom, SHORT xRight, SHORT yTop) {
  RECTL rclScreen = {0, 0, WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN), WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN)};
  RECTL rclFrame = {xLeft, yBottom, xRight, yTop};
  RECTL rclVisible;
  return WinIntersectRect(hab, &rclVisible, &rclFrame, &rclScreen);
}

static LONG Clamp(LONG l, LONG lMin, LONG lMax) { return l < lMin ? lMin : l > lMax ? lMax : l; }

// A damaged or crafted profile may hold any rectangle. Its size is kept within the frame's
// tracking limits (a huge one would cost the memory of its pixels on every start, and be saved
// back), and its top is brought down onto the screen, so that the title bar can be reached. The
// top-left corner, where the title bar starts, stays where it was stored as far as it can.
static void KeepWithinLimits(SHORT* pxLeft, SHORT* pyBottom, SHORT* pxRight, SHORT* pyTop) {
  TRACKINFO ti = {};
  WinSendMsg(hwndFrame, WM_QUERYTRACKINFO, MPFROMSHORT(TF_MOVE), MPFROMP(&ti));
  LONG cyScreen = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
  LONG cx = Clamp(LONG{*pxRight} - *pxLeft, cxMinTrack, cxMaxTrack);
  LONG cy = Clamp(LONG{*pyTop} - *pyBottom, ti.ptlMinTrackSize.y, cyMaxTrack);
  LONG yTop = *pyTop > cyScreen ? cyScreen : LONG{*pyTop};
  *pxRight = static_cast<SHORT>(*pxLeft + cx);
  *pyTop = static_cast<SHORT>(yTop);
  *pyBottom = static_cast<SHORT>(yTop - cy);
}

// Parts of the screen that no monitor shows (beside a shorter monitor, for one) and the screen's
// edges can hide the title bar; without it the frame cannot be moved.
static void KeepTitleBarOnAMonitor(SHORT* pxLeft, SHORT* pyBottom, SHORT* pxRight, SHORT* pyTop, const MONITORS* pmon) {
  TITLEBARSIZES tbs;
  QueryTitleBarSizes(&tbs);
  RECTL rclFrame = {*pxLeft, *pyBottom, *pxRight, *pyTop};
  if (KeepTitleBarReachable(&rclFrame, pmon, &tbs)) {
    *pxLeft = static_cast<SHORT>(rclFrame.xLeft);
    *pyBottom = static_cast<SHORT>(rclFrame.yBottom);
    *pxRight = static_cast<SHORT>(rclFrame.xRight);
    *pyTop = static_cast<SHORT>(rclFrame.yTop);
  }
}

void PlaceFrame() {
  SHORT xLeft = Low16(windowinfo.rclRestore.xLeft);
  SHORT yBottom = Low16(windowinfo.rclRestore.yBottom);
  SHORT xRight = Low16(windowinfo.rclRestore.xRight);
  SHORT yTop = Low16(windowinfo.rclRestore.yTop);

  MONITORS mon;
  QueryMonitors(&mon);

  BOOL fStored = windowinfo.rclRestore.xRight != 0 && windowinfo.rclRestore.yTop != 0 &&
                 RectIsOnScreen(xLeft, yBottom, xRight, yTop);
  if (fStored) {
    KeepWithinLimits(&xLeft, &yBottom, &xRight, &yTop);
    fStored = RectIsOnScreen(xLeft, yBottom, xRight, yTop);
  }
  if (fStored) {
    KeepTitleBarOnAMonitor(&xLeft, &yBottom, &xRight, &yTop, &mon);
  }
  if (!fStored) {
    // On the primary monitor: on a desktop of several, the screen's top-right corner may lie on
    // none of them.
    RECTL rclDefault;
    DefaultFrameRect(&mon.arclMonitor[0], &rclDefault);
    xLeft = static_cast<SHORT>(rclDefault.xLeft);
    yBottom = static_cast<SHORT>(rclDefault.yBottom);
    xRight = static_cast<SHORT>(rclDefault.xRight);
    yTop = static_cast<SHORT>(rclDefault.yTop);
  }

  WinSetWindowUShort(hwndFrame, QWS_XMINIMIZE, static_cast<USHORT>(windowinfo.xMinimize));
  WinSetWindowUShort(hwndFrame, QWS_YMINIMIZE, static_cast<USHORT>(windowinfo.yMinimize));

  SHORT cx = static_cast<SHORT>(xRight - xLeft);
  SHORT cy = static_cast<SHORT>(yTop - yBottom);
  if (fStored) {
    WinSetWindowUShort(hwndFrame, QWS_XRESTORE, static_cast<USHORT>(xLeft));
    WinSetWindowUShort(hwndFrame, QWS_YRESTORE, static_cast<USHORT>(yBottom));
    WinSetWindowUShort(hwndFrame, QWS_CXRESTORE, static_cast<USHORT>(cx));
    WinSetWindowUShort(hwndFrame, QWS_CYRESTORE, static_cast<USHORT>(cy));
  }

  USHORT fs = SWP_SIZE | SWP_MOVE | SWP_ZORDER | SWP_SHOW | SWP_ACTIVATE;
  if (windowinfo.flState & WS_MINIMIZED) {
    fs |= SWP_MINIMIZE;
  } else if (windowinfo.flState & WS_MAXIMIZED) {
    fs |= SWP_MAXIMIZE;
  }

  WinSetWindowPos(hwndFrame, HWND_TOP, xLeft, yBottom, cx, cy, fs);
}
