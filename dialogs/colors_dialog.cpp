#include "dialogs/colors_dialog.h"

#include "app/globals.h"
#include "app/profile_access.h"
#include "app/settings.h"
#include "dialogs/appearance.h"
#include "dialogs/place_dialog.h"
#include "eyes/image.h"
#include "platform/graphics.h"
#include "platform/window.h"

COLORBUTTON aColorButton[cColorButtons] = {
    {NULLHANDLE, CLR_WHITE},     {NULLHANDLE, CLR_BLACK},    {NULLHANDLE, CLR_BLUE},    {NULLHANDLE, CLR_RED},
    {NULLHANDLE, CLR_PINK},      {NULLHANDLE, CLR_GREEN},    {NULLHANDLE, CLR_CYAN},    {NULLHANDLE, CLR_YELLOW},
    {NULLHANDLE, CLR_DARKGRAY},  {NULLHANDLE, CLR_DARKBLUE}, {NULLHANDLE, CLR_DARKRED}, {NULLHANDLE, CLR_DARKPINK},
    {NULLHANDLE, CLR_DARKGREEN}, {NULLHANDLE, CLR_DARKCYAN}, {NULLHANDLE, CLR_BROWN},   {NULLHANDLE, CLR_PALEGRAY},
};

const IDVALUE aEyePart[] = {
    {IDC_EYELINER, 1}, {IDC_EYEBALL, 2}, {IDC_IRIS, 3},         {IDC_PUPIL, 4},
    {IDC_GLEAM, 5},    {IDC_EYELID, 6},  {IDC_BLOODVESSELS, 7}, {0, 0},
};

// The fields of the colours record by the field numbers of aEyePart.
static LONG EYECOLORS::*const apclrPart[] = {
    nullptr,
    &EYECOLORS::clrEyeliner,
    &EYECOLORS::clrEyeball,
    &EYECOLORS::clrIris,
    &EYECOLORS::clrPupil,
    &EYECOLORS::clrGleam,
    &EYECOLORS::clrEyelid,
    &EYECOLORS::clrBloodVessels,
};

static EYECOLORS eyecolorsWork;   // what the colour buttons edit; the live record follows it
static EYECOLORS eyecolorsSaved;  // the colours when the dialog opened
static LONG* pclrSelected;        // the colour in eyecolorsWork of the part chosen last; null until one is
// The options when the dialog opened, before it forced bloodshot and the Relaxed look on.
static EYEOPTIONS eyeoptionsSaved;

HWND ColorButtonFromColor(LONG lColor) {
  for (const COLORBUTTON& cb : aColorButton) {
    if (cb.lColor == lColor) return cb.hwnd;
  }
  return NULLHANDLE;
}

void MarkColorButton(LONG lColor) {
  for (const COLORBUTTON& cb : aColorButton) {
    WinSendMsg(cb.hwnd, BM_SETDEFAULT, MPFROMSHORT(FALSE), MPVOID);
  }
  WinSendMsg(ColorButtonFromColor(lColor), BM_SETDEFAULT, MPFROMSHORT(TRUE), MPVOID);
}

static LONG* PartColor(USHORT idPart) {
  LONG lField = ValueFromId(idPart, aEyePart);
  if (lField == 0) return nullptr;
  return &(eyecolorsWork.*apclrPart[lField]);
}

// The eyes are shown bloodshot, and with lids, so that the colours of the vessels and the lids
// can be seen.
static MRESULT ColorsInitDlg(HWND hwnd) {
  PlaceDialog(hwnd);

  eyecolorsWork = eyecolors;
  eyecolorsSaved = eyecolors;
  eyeoptionsSaved = eyeoptions;
  peyecolorsConfirmed = &eyecolorsSaved;
  peyeoptionsConfirmed = &eyeoptionsSaved;
  pclrSelected = nullptr;

  for (int i = 0; i < cColorButtons; i++) {
    aColorButton[i].hwnd = WinWindowFromID(hwnd, static_cast<USHORT>(IDC_FIRSTCOLOR + i));
    WinSetPresParam(aColorButton[i].hwnd, PP_BACKGROUNDCOLORINDEX, sizeof(LONG), &aColorButton[i].lColor);
  }

  WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwnd, IDC_CANCEL));

  eyeoptions.fBloodshot = 1;
  if (!eyeoptionsSaved.fBloodshot || (eyeoptions.bAppearanceLeft == 0 && eyeoptions.bAppearanceRight == 0)) {
    SetAppearanceRelaxed(TRUE);
  }
  return MRFROMSHORT(TRUE);
}

// OK keeps the colours as edited and saves them; Cancel, and any other ending (Escape, a close from
// the window manager, a command of the dialog manager's own), puts back the colours from before.
// Either way the look from before the dialog comes back.
static void ColorsEnd(HWND hwnd, USHORT idCommand) {
  eyecolors = (idCommand == IDC_OK) ? eyecolorsWork : eyecolorsSaved;

  eyeoptions.bAppearanceLeft = eyeoptionsSaved.bAppearanceLeft;
  eyeoptions.bAppearanceRight = eyeoptionsSaved.bAppearanceRight;
  eyeoptions.fBloodshot = eyeoptionsSaved.fBloodshot;
  peyecolorsConfirmed = &eyecolors;
  peyeoptionsConfirmed = &eyeoptions;

  if (idCommand == IDC_OK) {
    SaveProfile();
  }
  InvalidateEyes(hwndClient, FALSE);
  WinDismissDlg(hwnd, 0);
}

// The colour buttons and Defaults are push buttons: their commands are answered here, so that the
// dialog manager does not end the dialog on them.
static BOOL ColorsCommand(HWND hwnd, USHORT idCommand) {
  if (idCommand >= IDC_FIRSTCOLOR && idCommand <= IDC_LASTCOLOR) {
    if (pclrSelected != nullptr) {
      *pclrSelected = aColorButton[idCommand - IDC_FIRSTCOLOR].lColor;
    }
    eyecolors = eyecolorsWork;
    InvalidateEyes(hwndClient, FALSE);
    return TRUE;
  }
  if (idCommand == IDC_DEFAULTS) {
    SetDefaultColors();
    eyecolorsWork = eyecolors;
    InvalidateEyes(hwndClient, FALSE);
    return TRUE;
  }
  ColorsEnd(hwnd, idCommand);
  return FALSE;
}

MRESULT COLORPROC(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG: return ColorsInitDlg(hwnd);
    case WM_CONTROL:
      if (SHORT2FROMMP(mp1) == BN_CLICKED) {
        pclrSelected = PartColor(SHORT1FROMMP(mp1));
        if (pclrSelected != nullptr) {
          MarkColorButton(*pclrSelected);
        }
      }
      break;
    case WM_COMMAND:
      if (ColorsCommand(hwnd, SHORT1FROMMP(mp1))) return 0;
      break;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
