#include "frame/frame_subclass.h"

#include "app/globals.h"
#include "app/track_limits.h"
#include "eyes/image.h"
#include "frame/background_capture.h"
#include "frame/monitors_changed.h"
#include "frame/options_in_force.h"
#include "platform/display.h"
#include "platform/monitors.h"
#include "platform/window.h"

// The eyes' centres on the screen moved with the frame; while the frame is hidden the eyes follow
// it to where its client area would be.
static void FrameMoved(HWND hwnd) {
  InvalidateEyes(hwndClient, FALSE);
  if (!fFrameHidden) return;
  RECTL rcl;
  WinQueryWindowRect(hwnd, &rcl);
  if (!WinCalcFrameRect(hwnd, &rcl, TRUE)) return;
  WinMapWindowPoints(hwnd, HWND_DESKTOP, reinterpret_cast<POINTL*>(&rcl), 2);
  WinSetWindowPos(hwndClient, RiseAboveInForce() ? HWND_TOP : HWND_BOTTOM, rcl.xLeft, rcl.yBottom,
                  rcl.xRight - rcl.xLeft, rcl.yTop - rcl.yBottom, SWP_SIZE | SWP_MOVE | SWP_ZORDER | SWP_SHOW);
}

MRESULT MYFRAMEPROC(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_OTHERWINDOWDESTROYED: OtherWindowDestroyed(hwndClient, HWNDFROMMP(mp1)); break;

    case WM_MOVE: FrameMoved(hwnd); break;

    case WM_MONITORSCHANGED: FollowMonitors(hwnd); break;

    case WM_SCALECHANGED: {
      // The frame's buttons are another size now, and with them its smallest width.
      SetTrackLimits();
      MRESULT mr = pfnOldFrameProc(hwnd, msg, mp1, mp2);
      // The hidden frame's eyes stand where its client area now is.
      if (fFrameHidden) FrameMoved(hwnd);
      return mr;
    }

    case WM_PAINT:
      // Something made the hidden frame visible again (the switch list, for one): it hides at once.
      if (fFrameHidden) {
        HPS hps = WinBeginPaint(hwnd, NULLHANDLE, nullptr);
        WinEndPaint(hps);
        WinShowWindow(hwndFrame, FALSE);
        return 0;
      }
      break;

    case WM_CLOSE:
      // The hidden frame has no client to hand this to either: without this the program would end
      // without saving.
      if (fFrameHidden) {
        WinSendMsg(hwndClient, WM_CLOSE, mp1, mp2);
        return 0;
      }
      break;

    case WM_SAVEAPPLICATION:
      // The hidden frame has no client to hand this to.
      if (fFrameHidden) {
        WinSendMsg(hwndClient, WM_SAVEAPPLICATION, mp1, mp2);
      }
      break;

    case WM_QUERYTRACKINFO: {
      pfnOldFrameProc(hwnd, msg, mp1, mp2);
      TRACKINFO* pti = static_cast<TRACKINFO*>(PVOIDFROMMP(mp2));
      pti->ptlMinTrackSize.x = cxMinTrack;
      pti->ptlMaxTrackSize.x = cxMaxTrack;
      pti->ptlMaxTrackSize.y = cyMaxTrack;
      return MRFROMSHORT(TRUE);
    }

    case WM_QUERYFOCUSCHAIN:
      // The user activated the hidden frame (from the switch list): a click on the eyes brings it back.
      if (fFrameHidden) {
        WinPostMsg(hwndClient, WM_BUTTON1DOWN, MPVOID, MPVOID);
      }
      break;
  }
  return pfnOldFrameProc(hwnd, msg, mp1, mp2);
}

void SubclassFrame() { pfnOldFrameProc = WinSubclassWindow(hwndFrame, MYFRAMEPROC); }
