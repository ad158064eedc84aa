// What the dialog manager keeps for a dialog: owned through the dialog frame's second window
// word from WinCreateDlg until the frame is destroyed; WinDismissDlg ends its run.
#pragma once

#include "platform/types.h"

namespace platform::controls {

struct DialogRun {
  bool focusTaken = false;  // WM_INITDLG answered TRUE: the procedure set the focus itself
  bool dismissed = false;
  USHORT result = 0;
};

// The run of the dialog hwndDlg, or nullptr when it is no dialog.
DialogRun* DialogRunOf(HWND hwndDlg);
// Makes hwndDlg a dialog; nullptr when it cannot be.
DialogRun* AttachDialogRun(HWND hwndDlg);
// On the frame's WM_DESTROY.
void ReleaseDialogRun(HWND hwndDlg);

}  // namespace platform::controls
