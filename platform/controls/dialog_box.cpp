// Modal dialog boxes, made from the program's dialog templates. The program's resources carry no
// dialog templates yet, so every dialog box answers DID_ERROR and nothing opens.
#include "platform/resources.h"
#include "platform/window.h"

USHORT WinDlgBox(HWND, HWND, PFNWP, HMODULE, USHORT, PVOID) { return DID_ERROR; }

// Without dialog windows there is nothing a dialog's default procedure adds to a window's.
MRESULT WinDefDlgProc(HWND hwndDlg, USHORT msg, MPARAM mp1, MPARAM mp2) {
  return WinDefWindowProc(hwndDlg, msg, mp1, mp2);
}
