#include "frame/hide_show.h"

#include "app/arguments.h"
#include "app/globals.h"
#include "app/settings.h"
#include "eyes/eyes_window.h"
#include "eyes/image.h"
#include "frame/background_capture.h"
#include "frame/keep_on_top.h"
#include "frame/options_in_force.h"
#include "platform/window.h"

void HideFrame(HWND hwnd) {
  // Set first: the frame procedure sees the new state in the messages the calls below send it.
  fFrameHidden = TRUE;

  SWP swp;
  WinQueryWindowPos(hwnd, &swp);
  POINTL ptl = {0, 0};
  WinMapWindowPoints(hwnd, HWND_DESKTOP, &ptl, 1);

  WinSetParent(hwnd, HWND_DESKTOP, FALSE);
  WinShowWindow(hwndFrame, FALSE);
  WinSendMsg(hwndFrame, WM_UPDATEFRAME, MPVOID, MPVOID);

  BOOL fOnTop = RiseAboveInForce() || TransparencyInForce();
  WinSetWindowPos(hwnd, fOnTop ? HWND_TOP : HWND_BOTTOM, ptl.x, ptl.y, swp.cx, swp.cy,
                  SWP_SIZE | SWP_MOVE | SWP_ZORDER | SWP_SHOW);
  InvalidateEyes(hwnd, FALSE);
}

void ShowFrame(HWND hwnd) {
  fFrameHidden = FALSE;
  fFrameHiddenBySwitch = FALSE;
  ForgetWindowsKeptAbove();
  InvalidateEyes(hwnd, FALSE);
  WinSetParent(hwnd, hwndFrame, TRUE);
  // Brought back while the eyes were hidden for a capture, the frame would be empty.
  EndCaptureCycle(hwnd);
  WinSendMsg(hwndFrame, WM_UPDATEFRAME, MPFROMLONG(FCF_SIZEBORDER), MPVOID);
  // Where the frame was, or where it was moved to while hidden.
  WinSetWindowPos(hwndFrame, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER | SWP_SHOW | SWP_ACTIVATE);
}

void RequestHideAtStartUp() {
  // Switch D does not count here: it stops the user's clicks, not the stored choice.
  if (fArgFrameHidden || (eyeoptions.fHideAtStartup && !fArgFrameShown)) {
    WinPostMsg(hwndClient, UM_HIDEFRAME, MPVOID, MPVOID);
  }
}
