#include "app/place_frame.h"

#include "app/globals.h"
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

// The default place is given for a 96-dpi screen; on a denser one the frame's title bar and text
// grow, and the first window grows with them so that it looks the same.
static LONG AtDesktopDpi(LONG l) { return l * WinQuerySysValue(HWND_DESKTOP, SV_DESKTOPDPI) / 96; }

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

void PlaceFrame() {
  SHORT xLeft = Low16(windowinfo.rclRestore.xLeft);
  SHORT yBottom = Low16(windowinfo.rclRestore.yBottom);
  SHORT xRight = Low16(windowinfo.rclRestore.xRight);
  SHORT yTop = Low16(windowinfo.rclRestore.yTop);

  BOOL fStored = windowinfo.rclRestore.xRight != 0 && windowinfo.rclRestore.yTop != 0 &&
                 RectIsOnScreen(xLeft, yBottom, xRight, yTop);
  if (fStored) {
    KeepWithinLimits(&xLeft, &yBottom, &xRight, &yTop);
    fStored = RectIsOnScreen(xLeft, yBottom, xRight, yTop);
  }
  if (!fStored) {
    SHORT cx = static_cast<SHORT>(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN));
    SHORT cy = static_cast<SHORT>(WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN));
    xLeft = static_cast<SHORT>(cx - AtDesktopDpi(180));
    yBottom = static_cast<SHORT>(cy - AtDesktopDpi(130));
    xRight = static_cast<SHORT>(xLeft + AtDesktopDpi(140));
    yTop = static_cast<SHORT>(yBottom + AtDesktopDpi(100));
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
