#include "dialogs/options_dialog.h"

#include "app/arguments.h"
#include "app/globals.h"
#include "app/profile_access.h"
#include "app/settings.h"
#include "dialogs/appearance.h"
#include "dialogs/place_dialog.h"
#include "eyes/blink.h"
#include "eyes/eyes_window.h"
#include "eyes/image.h"
#include "platform/window.h"

const IDVALUE aAppearanceIds[] = {
    {IDO_ALERT, 0},
    {IDO_RELAXED, 1},
    {IDO_DROWSY, 2},
    {0, 0},
};

// "Never" (0) and "Random" (255) are handled by their ids.
const IDVALUE aBlinkIds[] = {
    {IDO_BLINK10, 10},
    {IDO_BLINK15, 15},
    {IDO_BLINK20, 20},
    {IDO_BLINK30, 30},
    {IDO_BLINK40, 40},
    {IDO_BLINK60, 60},
    {0, 0},
};

static constexpr BYTE BLINK_NEVER_SECONDS = 0;
static constexpr BYTE BLINK_RANDOM_SECONDS = 255;

// The options as they were when the dialog opened: Cancel puts them back, and a save while the
// dialog is open writes them.
static EYEOPTIONS eyeoptionsSaved;
static BOOL fSmoothTrackingSaved;

static void CheckItem(HWND hwnd, USHORT id) { WinSendDlgItemMsg(hwnd, id, BM_SETCHECK, MPFROMSHORT(1), MPVOID); }

static BOOL QueryItemChecked(HWND hwnd, USHORT id) {
  return LONGFROMMR(WinSendDlgItemMsg(hwnd, id, BM_QUERYCHECK, MPVOID, MPVOID)) != 0 ? 1 : 0;
}

// A switch on the command line shows its option checked and greyed; the record keeps its own value.
static MRESULT OptionsInitDlg(HWND hwnd) {
  PlaceDialog(hwnd);

  eyeoptionsSaved = eyeoptions;
  peyeoptionsConfirmed = &eyeoptionsSaved;
  fSmoothTrackingSaved = fSmoothTracking;
  pfSmoothTrackingConfirmed = &fSmoothTrackingSaved;

  if (fArgNoHide || fArgFrameHidden) WinEnableWindow(WinWindowFromID(hwnd, IDO_HIDEATSTARTUP), FALSE);
  if (fArgNoHide || fArgTransparent) WinEnableWindow(WinWindowFromID(hwnd, IDO_TRANSPARENT), FALSE);
  if (fArgNoHide || fArgTop) WinEnableWindow(WinWindowFromID(hwnd, IDO_RISEABOVE), FALSE);
  if (fArgNoHide) WinEnableWindow(WinWindowFromID(hwnd, IDO_HIDDENGROUP), FALSE);
  if (fArgBloodshot) WinEnableWindow(WinWindowFromID(hwnd, IDO_BLOODSHOT), FALSE);

  if (eyeoptions.fHideAtStartup || fArgFrameHidden) CheckItem(hwnd, IDO_HIDEATSTARTUP);
  if (eyeoptions.fTransparent || fArgTransparent) CheckItem(hwnd, IDO_TRANSPARENT);
  if (eyeoptions.fRiseAbove || fArgTop) CheckItem(hwnd, IDO_RISEABOVE);
  if (eyeoptions.fBloodshot || fArgBloodshot) CheckItem(hwnd, IDO_BLOODSHOT);
  if (fSmoothTracking) CheckItem(hwnd, IDO_SMOOTHTRACKING);

  CheckItem(hwnd, eyeoptions.fWink ? IDO_WINK : IDO_BLINK);

  // A stored value that no button stands for leaves its group unmarked: id 0 is no control.
  CheckItem(hwnd, IdFromValue(eyeoptions.bAppearanceLeft, aAppearanceIds));

  USHORT idBlink;
  if (eyeoptions.bBlinkSeconds == BLINK_RANDOM_SECONDS) {
    idBlink = IDO_BLINKRANDOM;
  } else if (eyeoptions.bBlinkSeconds == BLINK_NEVER_SECONDS) {
    idBlink = IDO_BLINKNEVER;
  } else {
    idBlink = IdFromValue(eyeoptions.bBlinkSeconds, aBlinkIds);
  }
  CheckItem(hwnd, idBlink);

  WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwnd, IDO_CANCEL));
  return MRFROMSHORT(TRUE);
}

static void OptionsClicked(HWND hwnd, USHORT id) {
  USHORT usSecond = pGlobalInfo->seconds;

  switch (id) {
    case IDO_HIDEATSTARTUP: eyeoptions.fHideAtStartup = QueryItemChecked(hwnd, IDO_HIDEATSTARTUP); break;
    case IDO_TRANSPARENT: eyeoptions.fTransparent = QueryItemChecked(hwnd, IDO_TRANSPARENT); break;
    case IDO_RISEABOVE: eyeoptions.fRiseAbove = QueryItemChecked(hwnd, IDO_RISEABOVE); break;
    case IDO_SMOOTHTRACKING: SetSmoothTracking(hwndClient, QueryItemChecked(hwnd, IDO_SMOOTHTRACKING)); break;
    case IDO_BLINKNEVER: eyeoptions.bBlinkSeconds = BLINK_NEVER_SECONDS; break;
    case IDO_BLINK10:
    case IDO_BLINK15:
    case IDO_BLINK20:
    case IDO_BLINK30:
    case IDO_BLINK40:
    case IDO_BLINK60: {
      USHORT usSeconds = static_cast<USHORT>(ValueFromId(id, aBlinkIds));
      eyeoptions.bBlinkSeconds = static_cast<BYTE>(usSeconds);
      bNextBlinkSecond = static_cast<BYTE>((usSecond + usSeconds) % 60);
      break;
    }
    case IDO_BLINKRANDOM:
      eyeoptions.bBlinkSeconds = BLINK_RANDOM_SECONDS;
      bNextBlinkSecond = static_cast<BYTE>((usSecond + 1) % 60);
      break;
    case IDO_ALERT: SetAppearanceAlert(); break;
    case IDO_RELAXED: SetAppearanceRelaxed(FALSE); break;
    case IDO_DROWSY: SetAppearanceDrowsy(); break;
    case IDO_BLOODSHOT:
      eyeoptions.fBloodshot = QueryItemChecked(hwnd, IDO_BLOODSHOT);
      InvalidateEyes(hwndClient, FALSE);
      break;
    case IDO_BLINK: eyeoptions.fWink = 0; break;
    case IDO_WINK: eyeoptions.fWink = 1; break;
  }
}

// OK keeps the options and saves them. Cancel, and any other ending (Escape, a close from the
// window manager, a command of the dialog manager's own), puts back the options from before the
// dialog, so that nothing unconfirmed stays in force or reaches a later save.
static void OptionsEnd(HWND hwnd, USHORT idCommand) {
  peyeoptionsConfirmed = &eyeoptions;
  pfSmoothTrackingConfirmed = &fSmoothTracking;
  if (idCommand == IDO_OK) {
    SaveProfile();
  } else {
    eyeoptions = eyeoptionsSaved;
    SetSmoothTracking(hwndClient, fSmoothTrackingSaved);
  }
  InvalidateEyes(hwndClient, FALSE);
  WinDismissDlg(hwnd, 0);
}

MRESULT OPTIONPROC(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG: return OptionsInitDlg(hwnd);
    case WM_CONTROL:
      if (SHORT2FROMMP(mp1) == BN_CLICKED) {
        OptionsClicked(hwnd, SHORT1FROMMP(mp1));
      }
      break;
    case WM_COMMAND: OptionsEnd(hwnd, SHORT1FROMMP(mp1)); break;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
