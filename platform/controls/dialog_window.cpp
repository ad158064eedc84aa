// The default dialog procedure: what a dialog does with the messages its procedure leaves to the
// window system. Everything that is not a dialog's own goes on to the frame. (A window that is no
// frame gets the default window procedure.)
//
// - WM_INITDLG: FALSE, so that the first tab stop gets the focus.
// - WM_COMMAND: ends the dialog with the command id (a push button's, Enter's, Escape's).
// - WM_CLOSE (the title bar's owner closing it, the window manager's close): WM_COMMAND with
//   DID_CANCEL, as Escape; a dialog's close never ends the program.
// - WM_CHAR: the dialog keys (below) when a control leaves a key to it.
#include <optional>
#include <vector>

#include "platform/controls/control_classes.h"
#include "platform/controls/control_ids.h"
#include "platform/controls/control_order.h"
#include "platform/core/toolkit.h"
#include "platform/window.h"

using namespace platform::controls;

namespace {

// The index of hwnd (or the control holding it) among the controls, if it is one of them.
std::optional<std::size_t> IndexOf(const std::vector<HWND>& controls, HWND hwnd) {
  for (std::size_t i = 0; i < controls.size(); ++i)
    if (controls[i] == hwnd || (hwnd != NULLHANDLE && WinQueryWindow(hwnd, QW_PARENT, FALSE) == controls[i])) return i;
  return std::nullopt;
}

ControlKind KindOf(HWND hwnd) {
  return static_cast<ControlKind>(SHORT1FROMMR(WinSendMsg(hwnd, CMP_QUERYKIND, MPVOID, MPVOID)));
}

bool IsPushButton(HWND hwnd) { return KindOf(hwnd) == ControlKind::PushButton; }

// The push button that Enter presses: the focused one, else the one with the default mark.
HWND DefaultButton(const std::vector<HWND>& controls, HWND hwndFocus) {
  if (hwndFocus != NULLHANDLE && IsPushButton(hwndFocus)) return hwndFocus;
  for (HWND hwnd : controls)
    if (IsPushButton(hwnd) && (WinQueryWindowULong(hwnd, QWL_STYLE) & BS_DEFAULT)) return hwnd;
  return NULLHANDLE;
}

void Press(HWND hwnd) {
  if (hwnd != NULLHANDLE && WinIsWindowEnabled(hwnd)) WinSendMsg(hwnd, BM_CLICK, MPVOID, MPVOID);
}

void FocusAndSelect(HWND hwnd, bool pressRadio) {
  WinSetFocus(HWND_DESKTOP, hwnd);
  if (pressRadio && KindOf(hwnd) == ControlKind::RadioButton) Press(hwnd);
}

// Tab, Shift+Tab, the arrows, Enter, Escape and mnemonics; true when the key was the dialog's.
bool DialogKey(HWND hwndDlg, USHORT fs, USHORT ch, SHORT vkey) {
  const std::vector<HWND> controls = ControlsInOrder(hwndDlg);
  std::vector<NavItem> items;
  for (HWND hwnd : controls) items.push_back(NavItemOf(hwnd));
  const HWND hwndFocus = WinQueryFocus(HWND_DESKTOP);
  const std::optional<std::size_t> focus = IndexOf(controls, hwndFocus);
  const bool shift = (fs & KC_SHIFT) != 0;
  const bool alt = (fs & KC_ALT) != 0;
  if (!(fs & KC_VIRTUALKEY)) vkey = 0;
  if (!(fs & KC_CHAR)) ch = 0;

  if (!alt) {
    switch (vkey) {
      case VK_TAB:
      case VK_BACKTAB:
        if (auto next = NextTabStop(items, focus, vkey == VK_BACKTAB || shift)) FocusAndSelect(controls[*next], false);
        return true;
      case VK_LEFT:
      case VK_UP:
      case VK_RIGHT:
      case VK_DOWN:
        if (!focus) return true;
        if (auto next = NextInGroup(items, *focus, vkey == VK_LEFT || vkey == VK_UP))
          FocusAndSelect(controls[*next], true);
        return true;
      case VK_NEWLINE:
      case VK_ENTER: Press(DefaultButton(controls, focus ? controls[*focus] : NULLHANDLE)); return true;
      case VK_ESC:
        WinPostMsg(hwndDlg, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
        return true;
      default: break;
    }
  }
  // A mnemonic, with Alt or (in a dialog) on its own.
  if (ch > ' ' && ch < 0x80 && !(fs & KC_CTRL)) {
    if (auto target = MnemonicTarget(items, static_cast<char>(ch))) {
      const HWND hwnd = controls[*target];
      WinSetFocus(HWND_DESKTOP, hwnd);
      if (KindOf(hwnd) != ControlKind::Static) Press(hwnd);
      return true;
    }
  }
  return false;
}

}  // namespace

MRESULT WinDefDlgProc(HWND hwndDlg, USHORT msg, MPARAM mp1, MPARAM mp2) {
  // Only a dialog's frame has the frame's procedure behind it.
  if (!platform::core::IsWindowOfClass(hwndDlg, WC_FRAME)) return WinDefWindowProc(hwndDlg, msg, mp1, mp2);
  switch (msg) {
    case WM_INITDLG: return MRFROMSHORT(FALSE);
    case WM_COMMAND: WinDismissDlg(hwndDlg, SHORT1FROMMP(mp1)); return MRFROMSHORT(0);
    case WM_CLOSE:
      WinPostMsg(hwndDlg, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
      return MRFROMSHORT(0);
    case WM_CONTROL: return MRFROMSHORT(0);
    case WM_CHAR: {
      const USHORT fs = SHORT1FROMMP(mp1);
      if (!(fs & KC_KEYUP) && DialogKey(hwndDlg, fs, SHORT1FROMMP(mp2), static_cast<SHORT>(SHORT2FROMMP(mp2)))) {
        return MRFROMSHORT(TRUE);
      }
      return FrameWndProc(hwndDlg, msg, mp1, mp2);
    }
    default: return FrameWndProc(hwndDlg, msg, mp1, mp2);
  }
}
