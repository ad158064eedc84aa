#include "dialogs/place_dialog.h"

#include "app/globals.h"
#include "platform/monitors.h"

// The coordinates handed on are their low 16 bits, as window positions are kept.
static void MoveDialog(HWND hwndDlg, LONG x, LONG y) {
  WinSetWindowPos(hwndDlg, NULLHANDLE, static_cast<SHORT>(x), static_cast<SHORT>(y), 0, 0, SWP_MOVE);
}

// The monitor that shows the most of the eyes, where the dialog opened (its template position
// counts from that monitor's lower-left corner), and its size rounded down to even numbers: on a
// desktop of one monitor, the screen's size as the frame's tracking limits halve it.
static SIZEL EyesMonitor(const RECTL* prclEyes, RECTL* prclMonitor) {
  WinQueryMonitorOf(HWND_DESKTOP, prclEyes, prclMonitor);
  SIZEL sizl = {(prclMonitor->xRight - prclMonitor->xLeft) / 2 * 2, (prclMonitor->yTop - prclMonitor->yBottom) / 2 * 2};
  return sizl;
}

void PlaceDialog(HWND hwndDlg) {
  RECTL rclEyes;
  RECTL rclDlg;
  WinQueryWindowRect(hwndClient, &rclEyes);
  WinQueryWindowRect(hwndDlg, &rclDlg);
  LONG cxDlg = rclDlg.xRight;
  LONG cyDlg = rclDlg.yTop;
  WinMapWindowPoints(hwndClient, HWND_DESKTOP, reinterpret_cast<POINTL*>(&rclEyes), 2);
  WinMapWindowPoints(hwndDlg, HWND_DESKTOP, reinterpret_cast<POINTL*>(&rclDlg), 2);
  RECTL rclMonitor;
  LONG cyScreen = EyesMonitor(&rclEyes, &rclMonitor).cy;

  if (rclDlg.yBottom < rclEyes.yBottom && rclEyes.yBottom < rclDlg.yTop) {
    // The bottom edge of the eyes lies inside the dialog: below them if there is room.
    if (rclEyes.yBottom - rclMonitor.yBottom > cyDlg) {
      MoveDialog(hwndDlg, rclDlg.xLeft, rclEyes.yBottom - cyDlg);
      return;
    }
  } else if (!(rclEyes.yBottom <= rclDlg.yBottom && rclDlg.yBottom < rclEyes.yTop)) {
    // No vertical overlap. (A dialog whose bottom edge is level with the eyes' overlaps them too.)
    return;
  }
  if (rclEyes.yTop - rclMonitor.yBottom + cyDlg <= cyScreen) {
    MoveDialog(hwndDlg, rclDlg.xLeft, rclEyes.yTop + 1);
    return;
  }
  PlaceDialogBeside(hwndDlg, &rclEyes, &rclDlg, cxDlg, cyDlg);
}

void PlaceDialogBeside(HWND hwndDlg, const RECTL* prclEyes, const RECTL* prclDlg, LONG cxDlg, LONG /*cyDlg*/) {
  RECTL rclMonitor;
  LONG cxScreen = EyesMonitor(prclEyes, &rclMonitor).cx;
  LONG x;
  if (prclEyes->xLeft - rclMonitor.xLeft > cxDlg) {
    x = prclEyes->xLeft - cxDlg;
  } else if (prclEyes->xRight - rclMonitor.xLeft + cxDlg <= cxScreen) {
    x = prclEyes->xRight + 1;
  } else {
    x = rclMonitor.xLeft;
  }
  MoveDialog(hwndDlg, x, prclDlg->yBottom);
}
