/*
 * Checks the frame's place against the current monitors and corrects it when needed. The place is
 * read from the window or, minimized, from its restore words, and a correction is written back the
 * same way. The eyes' rectangle decides which correction applies, but it is the frame's rectangle
 * that moves.
 */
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

// The rectangle the frame shows in, or, minimized, the one it comes back to.
static void QueryPlace(HWND hwndFrame, BOOL fMinimized, RECTL* prcl) {
  if (fMinimized) {
    // The restore words are unsigned, but a position left of or below the desktop's origin is
    // negative: 65516 has to be read as -20. Sizes need no such cast.
    prcl->xLeft = static_cast<SHORT>(WinQueryWindowUShort(hwndFrame, QWS_XRESTORE));
    prcl->yBottom = static_cast<SHORT>(WinQueryWindowUShort(hwndFrame, QWS_YRESTORE));
    prcl->xRight = prcl->xLeft + WinQueryWindowUShort(hwndFrame, QWS_CXRESTORE);
    prcl->yTop = prcl->yBottom + WinQueryWindowUShort(hwndFrame, QWS_CYRESTORE);
    return;
  }
  WinQueryWindowRect(hwndFrame, prcl);
  WinMapWindowPoints(hwndFrame, HWND_DESKTOP, reinterpret_cast<POINTL*>(prcl), 2);
}

void FollowMonitors(HWND hwndFrame) {
  BOOL fMinimized = (WinQueryWindowULong(hwndFrame, QWL_STYLE) & WS_MINIMIZED) != 0;
  RECTL rclFrame;
  QueryPlace(hwndFrame, fMinimized, &rclFrame);
  // Where the eyes are: the frame's client area, hidden frame or not.
  RECTL rclEyes = rclFrame;
  WinCalcFrameRect(hwndFrame, &rclEyes, TRUE);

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
  // Only the position is compared and written back, so the frame keeps its size; an unchanged
  // place causes no move.
  if (rclMoved.xLeft == rclFrame.xLeft && rclMoved.yBottom == rclFrame.yBottom) return;
  if (fMinimized) {
    // Changing just the restore words leaves the frame minimized.
    WinSetWindowUShort(hwndFrame, QWS_XRESTORE, static_cast<USHORT>(rclMoved.xLeft));
    WinSetWindowUShort(hwndFrame, QWS_YRESTORE, static_cast<USHORT>(rclMoved.yBottom));
  } else {
    // While the frame is hidden, the WM_MOVE that follows makes the frame procedure place the eyes
    // again.
    WinSetWindowPos(hwndFrame, NULLHANDLE, rclMoved.xLeft, rclMoved.yBottom, 0, 0, SWP_MOVE);
  }
}
