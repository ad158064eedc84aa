#include "eyes/eyes_window.h"

#include <iterator>

#include "app/arguments.h"
#include "app/globals.h"
#include "app/profile_access.h"
#include "dialogs/about_box.h"
#include "dialogs/colors_dialog.h"
#include "dialogs/options_dialog.h"
#include "dialogs/save_failed_box.h"
#include "eyes/blink.h"
#include "eyes/drawing.h"
#include "eyes/image.h"
#include "frame/background_capture.h"
#include "frame/hide_show.h"
#include "frame/keep_on_top.h"
#include "platform/graphics.h"
#include "platform/pointer_motion.h"
#include "platform/window.h"

// Command ids of the system-menu additions; 300 is the command-line help box.
static constexpr USHORT IDM_ABOUT = 256;
static constexpr USHORT IDM_HIDEFRAME = 301;
static constexpr USHORT IDM_COLORS = 400;
static constexpr USHORT IDM_OPTIONS = 500;

static constexpr USHORT ID_TIMER = 1;
static constexpr USHORT TIMER_PERIOD = 250;

struct SYSMENUADDITION {
  MENUITEM mi;
  PCSZ pszText;
};

// Appended to the system menu's pull-down in this order. With switch D only the first four: the
// rest are about hiding the frame.
static const SYSMENUADDITION aSysMenuAdditions[] = {
    {{MIT_END, MIS_SEPARATOR, 0, 0, NULLHANDLE, 0}, nullptr},
    {{MIT_END, MIS_TEXT, 0, IDM_ABOUT, NULLHANDLE, 0}, "~About..."},
    {{MIT_END, MIS_TEXT, 0, IDM_COLORS, NULLHANDLE, 0}, "C~olor..."},
    {{MIT_END, MIS_TEXT, 0, IDM_OPTIONS, NULLHANDLE, 0}, "O~ptions..."},
    {{MIT_END, MIS_SEPARATOR, 0, 0, NULLHANDLE, 0}, nullptr},
    {{MIT_END, MIS_TEXT, 0, IDM_HIDEFRAME, NULLHANDLE, 0}, "~Hide frame"},
    {{MIT_END, MIS_TEXT | MIS_STATIC, 0, 0, NULLHANDLE, 0}, "(Click eyes to show frame)"},
};
static constexpr int cSysMenuAdditionsNoHide = 4;

static MRESULT EyesCreate(HWND hwnd) {
  HWND hwndSysMenu = WinWindowFromID(WinQueryWindow(hwnd, QW_PARENT, FALSE), FID_SYSMENU);
  USHORT idSysMenu = SHORT1FROMMR(WinSendMsg(hwndSysMenu, MM_ITEMIDFROMPOSITION, MPVOID, MPVOID));
  MENUITEM mi = {};
  WinSendMsg(hwndSysMenu, MM_QUERYITEM, MPFROM2SHORT(idSysMenu, FALSE), MPFROMP(&mi));
  HWND hwndPullDown = mi.hwndSubMenu;

  int cAdditions = fArgNoHide ? cSysMenuAdditionsNoHide : static_cast<int>(std::size(aSysMenuAdditions));
  for (int i = 0; i < cAdditions; i++) {
    MENUITEM miAdd = aSysMenuAdditions[i].mi;
    WinSendMsg(hwndPullDown, MM_INSERTITEM, MPFROMP(&miAdd), MPFROMP(aSysMenuAdditions[i].pszText));
  }

  WinStartTimer(hab, hwnd, ID_TIMER, TIMER_PERIOD);
  SetSmoothTracking(hwnd, fSmoothTracking);
  return 0;
}

static MRESULT EyesSize(HWND hwnd) {
  HPS hps = WinGetPS(hwnd);
  if (hps == NULLHANDLE) return 0;
  CreateMemoryBitmap(hwnd, hps);
  InvalidateEyes(hwnd, FALSE);
  WinReleasePS(hps);
  return 0;
}

// Nothing is drawn here: the next tick composes the whole image and copies it to the window.
static MRESULT EyesPaint(HWND hwnd) {
  RECTL rcl;
  HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &rcl);
  if (fImageValid) {
    InvalidateEyes(hwnd, TRUE);
  }
  WinEndPaint(hps);
  return 0;
}

// Redraws each eye whose pupil moved, copying what changed to the window. TRUE when it drew.
static BOOL FollowPointer(HWND hwnd, HPS hps) {
  BOOL fDrew = FALSE;
  POINTL ptl;
  WinQueryPointerPos(HWND_DESKTOP, &ptl);
  for (LONG iEye = 0; iEye < 2; iEye++) {
    if (DrawEye(hwnd, iEye, &ptl, FALSE)) {
      RECTL rcl = arclUpdate[iEye];
      POINTL ptlDst = {rcl.xLeft, rcl.yBottom};
      WinDrawBitmap(hps, hbmMemory, &rcl, &ptlDst, 0, 0, DBM_IMAGEATTRS);
      fDrew = TRUE;
    }
  }
  return fDrew;
}

BOOL UpdateEyes(HWND hwnd, HPS hps) {
  BOOL fDrew = FALSE;

  if (!fImageValid) {
    // The eyes may have just been hidden for a capture: the rest follows at the next tick.
    if (CaptureCycle(hwnd)) return TRUE;
    ComposeEyes(hwnd, hpsMemory);
    ShowEyesAfterCapture(hwnd);
    DrawEyesImage(hwnd, hps);
    fDrew = TRUE;
  }

  if (FollowPointer(hwnd, hps)) fDrew = TRUE;
  return fDrew;
}

static MRESULT EyesTimer(HWND hwnd) {
  if (!KeepOnTop(hwnd)) return 0;

  HPS hps = WinGetPS(hwnd);
  if (hps == NULLHANDLE) return 0;

  // A press of button 2 that this tick acts on is all the tick does; the poll released hps.
  if (PollButton2(hwnd, hps)) return 0;

  WatchWindowsBelow(hwnd);

  TrackClockSecond();

  if (hpsMemory != NULLHANDLE && !UpdateEyes(hwnd, hps)) {
    TimedBlink(hwnd, hps);
  }
  WinReleasePS(hps);
  return 0;
}

// The pointer moved between ticks, with smooth following on. Only the pupils follow: an image
// still to be composed (after a change, or with the eyes away for a capture) waits for the tick.
static MRESULT EyesPointerMotion(HWND hwnd) {
  if (hpsMemory == NULLHANDLE || !fImageValid) return 0;
  HPS hps = WinGetPS(hwnd);
  if (hps == NULLHANDLE) return 0;
  FollowPointer(hwnd, hps);
  WinReleasePS(hps);
  return 0;
}

void SetSmoothTracking(HWND hwnd, BOOL fOn) {
  fSmoothTracking = fOn;
  WinWatchPointerMotion(hwnd, fOn);
}

// The dialogs run modally with the desktop as parent and the eyes window as owner; their loops
// keep the timer ticking. One dialog at a time: a second one would take its copies for Cancel from
// the first one's unconfirmed changes, and overwrite the first one's copies.
static void RunDialog(HWND hwnd, USHORT idDlg, PFNWP pfnDlgProc) {
  if (fHookActive) return;
  fHookActive = TRUE;
  WinDlgBox(HWND_DESKTOP, hwnd, pfnDlgProc, NULLHANDLE, idDlg, nullptr);
  // A save at its OK that failed is told once the dialog has gone.
  TellSaveFailure(hwnd);
  fHookActive = FALSE;
}

static MRESULT EyesCommand(HWND hwnd, USHORT idCommand) {
  switch (idCommand) {
    case IDM_ABOUT: RunDialog(hwnd, idCommand, ABOUTPROC); break;
    case IDM_COLORS: RunDialog(hwnd, idCommand, COLORPROC); break;
    case IDM_OPTIONS: RunDialog(hwnd, idCommand, OPTIONPROC); break;
    case IDM_HIDEFRAME: HideFrame(hwnd); break;
  }
  return 0;
}

static MRESULT EyesButton1Down(HWND hwnd) {
  if (fArgNoHide) return 0;
  if (fFrameHidden) {
    ShowFrame(hwnd);
  } else {
    HideFrame(hwnd);
  }
  return 0;
}

MRESULT EYESPROC(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_CREATE: return EyesCreate(hwnd);
    case WM_SIZE: return EyesSize(hwnd);
    case WM_COMMAND: return EyesCommand(hwnd, SHORT1FROMMP(mp1));
    case WM_PAINT: return EyesPaint(hwnd);
    case WM_TIMER: return EyesTimer(hwnd);
    case WM_POINTERMOTION: return EyesPointerMotion(hwnd);
    case WM_CLOSE:
      WinSendMsg(hwnd, WM_SAVEAPPLICATION, MPVOID, MPVOID);
      WinPostMsg(hwnd, WM_QUIT, MPVOID, MPVOID);
      return 0;
    case WM_SAVEAPPLICATION: SaveProfile(); return 0;
    case WM_BUTTON1DOWN: return EyesButton1Down(hwnd);
    case WM_BUTTON2DOWN: return Button2Down(hwnd);
    case UM_HIDEFRAME:
      // Honoured even with switch D. Hidden by switch H, the frame is not hidden by the user's choice,
      // and a save keeps the stored one.
      HideFrame(hwnd);
      fFrameHiddenBySwitch = fArgFrameHidden;
      return 0;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}
