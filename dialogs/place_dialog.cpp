#include "dialogs/place_dialog.h"

#include "app/globals.h"

// The coordinates handed on are their low 16 bits, as window positions are kept.
static void MoveDialog(HWND hwndDlg, LONG x, LONG y) {
  WinSetWindowPos(hwndDlg, NULLHANDLE, static_cast<SHORT>(x), static_cast<SHORT>(y), 0, 0, SWP_MOVE);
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
  LONG cyScreen = 2 * static_cast<LONG>(cyMaxTrack);

  if (rclDlg.yBottom < rclEyes.yBottom && rclEyes.yBottom < rclDlg.yTop) {
    // The bottom edge of the eyes lies inside the dialog: below them if there is room.
    if (rclEyes.yBottom > cyDlg) {
      MoveDialog(hwndDlg, rclDlg.xLeft, rclEyes.yBottom - cyDlg);
      return;
    }
  } else if (!(rclEyes.yBottom <= rclDlg.yBottom && rclDlg.yBottom < rclEyes.yTop)) {
    // No vertical overlap. (A dialog whose bottom edge is level with the eyes' overlaps them too.)
    return;
  }
  if (rclEyes.yTop + cyDlg <= cyScreen) {
    MoveDialog(hwndDlg, rclDlg.xLeft, rclEyes.yTop + 1);
    return;
  }
  PlaceDialogBeside(hwndDlg, &rclEyes, &rclDlg, cxDlg, cyDlg);
}

void PlaceDialogBeside(HWND hwndDlg, const RECTL* prclEyes, const RECTL* prclDlg, LONG cxDlg, LONG /*cyDlg*/) {
  LONG cxScreen = 2 * static_cast<LONG>(cxMaxTrack);
  LONG x;
  if (prclEyes->xLeft > cxDlg) {
    x = prclEyes->xLeft - cxDlg;
  } else if (prclEyes->xRight + cxDlg <= cxScreen) {
    x = prclEyes->xRight + 1;
  } else {
    x = 0;
  }
  MoveDialog(hwndDlg, x, prclDlg->yBottom);
}
