// Dialog placement: a dialog that opens over the eyes moves below, above or beside them, so that
// the eyes stay in view while it is open.
#pragma once

#include "platform/window.h"

// At the start of a dialog's WM_INITDLG, before anything else there.
void PlaceDialog(HWND hwndDlg);
// The dialog's bottom edge stays; left of the eyes, else right of them, else at the screen's left
// edge. Only PlaceDialog calls it (E and D in screen coordinates).
void PlaceDialogBeside(HWND hwndDlg, const RECTL* prclEyes, const RECTL* prclDlg, LONG cxDlg, LONG cyDlg);
