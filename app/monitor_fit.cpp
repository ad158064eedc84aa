#include "app/monitor_fit.h"

#include "platform/monitors.h"
#include "platform/window.h"

static LONG Clamp(LONG l, LONG lMin, LONG lMax) { return l < lMin ? lMin : l > lMax ? lMax : l; }
static LONG Abs(LONG l) { return l < 0 ? -l : l; }

void QueryMonitors(MONITORS* pmon) {
  LONG c = WinQueryMonitors(HWND_DESKTOP, pmon->arclMonitor, CMONITORSMAX);
  pmon->cMonitors = Clamp(c, 0, CMONITORSMAX);
  if (pmon->cMonitors == 0) {
    RECTL rclScreen = {0, 0, WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN), WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN)};
    pmon->arclMonitor[0] = rclScreen;
    pmon->cMonitors = 1;
  }
}

void QueryTitleBarSizes(TITLEBARSIZES* ptbs) {
  ptbs->cxBorder = WinQuerySysValue(HWND_DESKTOP, SV_CXSIZEBORDER);
  ptbs->cyBorder = WinQuerySysValue(HWND_DESKTOP, SV_CYSIZEBORDER);
  ptbs->cyTitleBar = WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR);
  // The system-menu button is as wide as the title bar is high.
  ptbs->cxSysMenu = ptbs->cyTitleBar;
}

// The default place is given for a 96-dpi screen; on a denser one the frame's title bar and text
// grow, and the first window grows with them so that it looks the same.
static LONG AtDesktopDpi(LONG l) { return l * WinQuerySysValue(HWND_DESKTOP, SV_DESKTOPDPI) / 96; }

void DefaultFrameRect(const RECTL* prclMonitor, RECTL* prclFrame) {
  prclFrame->xLeft = prclMonitor->xRight - AtDesktopDpi(180);
  prclFrame->yBottom = prclMonitor->yTop - AtDesktopDpi(130);
  prclFrame->xRight = prclFrame->xLeft + AtDesktopDpi(140);
  prclFrame->yTop = prclFrame->yBottom + AtDesktopDpi(100);
}

// The move (dx, dy) that brings the system-menu button and a third of the title bar onto the
// monitor. Along x the frame's left edge may lie in a range: from where the button's left edge is
// on the monitor (or a third of the bar reaches past the monitor's left edge, whichever is
// further right) to where the button's right edge is on it (or a third of the bar is left of the
// monitor's right edge, whichever is further left). Along y the whole height of the title bar is
// on the monitor.
static void MoveToReach(const RECTL* prclFrame, const RECTL* prclMonitor, const TITLEBARSIZES* ptbs, LONG* pdx,
                        LONG* pdy) {
  LONG cx = prclFrame->xRight - prclFrame->xLeft;
  LONG cxThird = (cx + 2) / 3;
  LONG xMin = prclMonitor->xLeft - ptbs->cxBorder;
  if (prclMonitor->xLeft + cxThird - cx > xMin) xMin = prclMonitor->xLeft + cxThird - cx;
  LONG xMax = prclMonitor->xRight - ptbs->cxBorder - ptbs->cxSysMenu;
  if (prclMonitor->xRight - cxThird < xMax) xMax = prclMonitor->xRight - cxThird;
  // A monitor narrower than that: the button's left edge on it.
  if (xMax < xMin) xMax = xMin;
  *pdx = Clamp(prclFrame->xLeft, xMin, xMax) - prclFrame->xLeft;

  LONG yTopMin = prclMonitor->yBottom + ptbs->cyTitleBar + ptbs->cyBorder;
  LONG yTopMax = prclMonitor->yTop + ptbs->cyBorder;
  if (yTopMax < yTopMin) yTopMin = yTopMax;
  *pdy = Clamp(prclFrame->yTop, yTopMin, yTopMax) - prclFrame->yTop;
}

BOOL KeepTitleBarReachable(RECTL* prclFrame, const MONITORS* pmon, const TITLEBARSIZES* ptbs) {
  LONG dxBest = 0;
  LONG dyBest = 0;
  for (LONG i = 0; i < pmon->cMonitors; i++) {
    LONG dx;
    LONG dy;
    MoveToReach(prclFrame, &pmon->arclMonitor[i], ptbs, &dx, &dy);
    // The length of a move is its distance along x plus its distance along y.
    if (i == 0 || Abs(dx) + Abs(dy) < Abs(dxBest) + Abs(dyBest)) {
      dxBest = dx;
      dyBest = dy;
    }
    if (dx == 0 && dy == 0) return FALSE;
  }
  prclFrame->xLeft += dxBest;
  prclFrame->xRight += dxBest;
  prclFrame->yBottom += dyBest;
  prclFrame->yTop += dyBest;
  return dxBest != 0 || dyBest != 0;
}

void MoveOntoMonitor(RECTL* prclFrame, const RECTL* prclMonitor) {
  LONG cx = prclFrame->xRight - prclFrame->xLeft;
  LONG cy = prclFrame->yTop - prclFrame->yBottom;
  LONG xLeft = Clamp(prclFrame->xLeft, prclMonitor->xLeft, prclMonitor->xRight - cx);
  LONG yTop = Clamp(prclFrame->yTop, prclMonitor->yBottom + cy, prclMonitor->yTop);
  if (cx > prclMonitor->xRight - prclMonitor->xLeft) xLeft = prclMonitor->xLeft;
  if (cy > prclMonitor->yTop - prclMonitor->yBottom) yTop = prclMonitor->yTop;
  prclFrame->xLeft = xLeft;
  prclFrame->xRight = xLeft + cx;
  prclFrame->yTop = yTop;
  prclFrame->yBottom = yTop - cy;
}
