#include "dialogs/about_box.h"

#include "dialogs/place_dialog.h"

// Centres the picture across the dialog, whatever size its control has taken.
static void CentreBitmap(HWND hwnd) {
  RECTL rcl;
  SWP swp;
  WinQueryWindowRect(hwnd, &rcl);
  HWND hwndBitmap = WinWindowFromID(hwnd, IDC_ABOUTBITMAP);
  WinQueryWindowPos(hwndBitmap, &swp);
  LONG x = (rcl.xRight - swp.cx - rcl.xLeft) / 2 + rcl.xLeft;
  WinSetWindowPos(hwndBitmap, NULLHANDLE, x, swp.y, 0, 0, SWP_MOVE);
}

MRESULT ABOUTPROC(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_INITDLG) {
    PlaceDialog(hwnd);
    CentreBitmap(hwnd);
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
