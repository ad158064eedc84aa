#include "frame/monitors_changed.h"

#include "app/globals.h"
#include "app/monitor_fit.h"
#include "platform/monitors.h"
#include "platform/window.h"

static BOOL ShowsOnAMonitor(const RECTL* prcl, const MONITORS* pmon) {
  for (LONG i = 0; i < pmon->cMonitors; i++) {
    RECTL rclShown;
    if (WinIntersectRect(hab, &rclShown, prcl, &pmon->arclMonitor[i])) return TRUE;
  }
  return FALSE;
}

void FollowMonitors(HWND hwndFrame) {
  if (WinQueryWindowULong(hwndFrame, QWL_STYLE) & WS_MINIMIZED) return;

  RECTL rclFrame;
  WinQueryWindowRect(hwndFrame, &rclFrame);
  // Where the eyes are: the frame's client area, hidden frame or not.
  RECTL rclEyes = rclFrame;
  WinCalcFrameRect(hwndFrame, &rclEyes, TRUE);
  WinMapWindowPoints(hwndFrame, HWND_DESKTOP, reinterpret_cast<POINTL*>(&rclFrame), 2);
  WinMapWindowPoints(hwndFrame, HWND_DESKTOP, reinterpret_cast<POINTL*>(&rclEyes), 2);

  MONITORS mon;
  QueryMonitors(&mon);
  RECTL rclMoved = rclFrame;
  if (!ShowsOnAMonitor(&rclEyes, &mon)) {
    RECTL rclMonitor;
    WinQueryMonitorOf(HWND_DESKTOP, &rclFrame, &rclMonitor);
    MoveOntoMonitor(&rclMoved, &rclMonitor);
  } else {
    TITLEBARSIZES tbs;
    QueryTitleBarSizes(&tbs);
    KeepTitleBarReachable(&rclMoved, &mon, &tbs);
  }
  if (rclMoved.xLeft != rclFrame.xLeft || rclMoved.yBottom != rclFrame.yBottom) {
    WinSetWindowPos(hwndFrame, NULLHANDLE, rclMoved.xLeft, rclMoved.yBottom, 0, 0, SWP_MOVE);
  }
}
