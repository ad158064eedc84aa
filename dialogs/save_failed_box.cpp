/*
 * Shows a modal box with the reason for a failed save, guarded by a flag that lasts the run.
 */
#include "dialogs/save_failed_box.h"

#include <cstring>

#include "app/profile_access.h"
#include "dialogs/place_dialog.h"
#include "platform/profile.h"

static BOOL fSaveFailureTold = FALSE;

void TellSaveFailure(HWND hwndOwner) {
  if (!fSaveFailed || fSaveFailureTold) return;
  // Set before the box opens, since its modal loop dispatches messages that could lead back here.
  fSaveFailureTold = TRUE;
  WinDlgBox(HWND_DESKTOP, hwndOwner, SAVEFAILEDPROC, NULLHANDLE, IDD_SAVEFAILED, nullptr);
}

MRESULT SAVEFAILEDPROC(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_INITDLG) {
    PlaceDialog(hwnd);
    // The reason as the line on standard error says it, made a sentence of its own.
    CHAR szWhy[512];
    // One byte is held back for the full stop appended below.
    if (PrfQueryWriteFailure(szWhy, sizeof szWhy - 1) == 0) std::strcpy(szWhy, "the settings cannot be saved");
    if (szWhy[0] >= 'a' && szWhy[0] <= 'z') szWhy[0] = static_cast<CHAR>(szWhy[0] - 'a' + 'A');
    std::strcat(szWhy, ".");
    WinSetWindowText(WinWindowFromID(hwnd, IDC_SAVEFAILEDWHY), szWhy);
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
