// Modal dialog boxes made from dialog templates: WinCreateDlg, WinProcessDlg, WinDlgBox (the
// two on a template of the program's resources), WinDismissDlg and WinSendDlgItemMsg.
//
// The dialog is a frame (title bar and dialog border, no system menu) whose procedure is the
// dialog procedure; its controls are the frame's children, made in template order. Template
// sizes are the inside of the frame, below the title bar and within the border; the dialog's
// position is its frame's lower-left corner in the parent.
#include <algorithm>
#include <memory>

#include "platform/controls/control_classes.h"
#include "platform/controls/control_order.h"
#include "platform/controls/dialog_run.h"
#include "platform/controls/dialog_units.h"
#include "platform/controls/window_data.h"
#include "platform/core/toolkit.h"
#include "platform/monitors.h"
#include "platform/resources.h"
#include "platform/window.h"

namespace platform::controls {

DialogRun* DialogRunOf(HWND hwndDlg) {
  if (!core::IsWindowOfClass(hwndDlg, WC_FRAME)) return nullptr;
  return static_cast<DialogRun*>(WinQueryWindowPtr(hwndDlg, kDialogWord));
}

DialogRun* AttachDialogRun(HWND hwndDlg) {
  auto run = std::make_unique<DialogRun>();
  if (!WinSetWindowPtr(hwndDlg, kDialogWord, run.get())) return nullptr;
  return run.release();
}

void ReleaseDialogRun(HWND hwndDlg) {
  std::unique_ptr<DialogRun> gone(DialogRunOf(hwndDlg));
  WinSetWindowPtr(hwndDlg, kDialogWord, nullptr);
}

namespace {

const DLGTEMPLATE* FindTemplate(USHORT idDlg) {
  const DLGTEMPLATE* const* dialogs = WinQueryProgramResources().apDialogs;
  for (; dialogs != nullptr && *dialogs != nullptr; ++dialogs)
    if ((*dialogs)->id == idDlg) return *dialogs;
  return nullptr;
}

ULONG CreateFlagsOf(const DLGTEMPLATE& dlg) {
  ULONG fcf = dlg.flCreateFlags & ~(FCF_DLGBORDER | FCF_BORDER | FCF_SIZEBORDER);
  if (dlg.flFrameStyle & FS_DLGBORDER)
    fcf |= FCF_DLGBORDER;
  else if (dlg.flFrameStyle & FS_BORDER)
    fcf |= FCF_BORDER;
  else if (dlg.flFrameStyle & FS_SIZEBORDER)
    fcf |= FCF_SIZEBORDER;
  return fcf;
}

// The monitor whose lower-left corner a desktop dialog's template position counts from: the one
// that shows most of its owner, the primary one for a dialog without an owner.
RECTL MonitorForDialog(HWND hwndOwner) {
  RECTL monitor{};
  RECTL owner{};
  if (hwndOwner != HWND_DESKTOP && hwndOwner != NULLHANDLE && WinQueryWindowRect(hwndOwner, &owner) &&
      WinMapWindowPoints(hwndOwner, HWND_DESKTOP, reinterpret_cast<POINTL*>(&owner), 2) &&
      WinQueryMonitorOf(HWND_DESKTOP, &owner, &monitor))
    return monitor;
  WinQueryMonitors(HWND_DESKTOP, &monitor, 1);
  return monitor;
}

// The dialog's frame, placed and sized, not yet shown; NULLHANDLE when it cannot be made.
HWND CreateDialogFrame(HWND hwndParent, HWND hwndOwner, const DLGTEMPLATE& dlg, const DialogUnitScale& scale) {
  ULONG fcf = CreateFlagsOf(dlg);
  const HWND hwndDlg = WinCreateStdWindow(hwndParent, dlg.flStyle & ~WS_VISIBLE, &fcf, nullptr, dlg.pszTitle, 0,
                                          NULLHANDLE, dlg.id, nullptr);
  if (hwndDlg == NULLHANDLE) return NULLHANDLE;
  WinSetOwner(hwndDlg, hwndOwner == HWND_DESKTOP ? NULLHANDLE : hwndOwner);
  RECTL rcl = DialogUnitsToPels(scale, dlg.x, dlg.y, dlg.cx, dlg.cy);
  LONG x = rcl.xLeft;
  LONG y = rcl.yBottom;
  WinCalcFrameRect(hwndDlg, &rcl, FALSE);
  const LONG cx = rcl.xRight - rcl.xLeft;
  const LONG cy = rcl.yTop - rcl.yBottom;
  if (hwndParent == HWND_DESKTOP) {
    // A dialog on the desktop opens on a monitor and is kept on it, its title bar above all, so
    // that the user can reach and move it whatever the font makes of its size.
    const RECTL monitor = MonitorForDialog(hwndOwner);
    x = std::max(monitor.xLeft, std::min(monitor.xLeft + x, monitor.xRight - cx));
    y = std::min(std::max(monitor.yBottom, monitor.yBottom + y), monitor.yTop - cy);
  }
  WinSetWindowPos(hwndDlg, NULLHANDLE, x, y, cx, cy, SWP_MOVE | SWP_SIZE);
  return hwndDlg;
}

// The lower-left corner of the dialog's inside, in the frame's coordinates.
POINTL InsideOrigin(HWND hwndDlg) {
  RECTL rcl{};
  WinQueryWindowRect(hwndDlg, &rcl);
  WinCalcFrameRect(hwndDlg, &rcl, TRUE);
  return {rcl.xLeft, rcl.yBottom};
}

void CreateControls(HWND hwndDlg, const DLGTEMPLATE& dlg, const DialogUnitScale& scale) {
  const POINTL origin = InsideOrigin(hwndDlg);
  for (USHORT i = 0; i < dlg.cItems; ++i) {
    const DLGTITEM& item = dlg.aItems[i];
    const RECTL rcl = DialogUnitsToPels(scale, item.x, item.y, item.cx, item.cy);
    const HWND hwnd = WinCreateWindow(hwndDlg, item.pszClassName, item.pszText, item.flStyle, origin.x + rcl.xLeft,
                                      origin.y + rcl.yBottom, rcl.xRight - rcl.xLeft, rcl.yTop - rcl.yBottom, hwndDlg,
                                      HWND_TOP, item.id, nullptr, nullptr);
    if (hwnd != NULLHANDLE && item.idPresParam != 0) {
      LONG value = item.lPresParam;
      WinSetPresParam(hwnd, item.idPresParam, sizeof value, &value);
    }
  }
}

// The first control the keyboard reaches, or NULLHANDLE.
HWND FirstTabStop(HWND hwndDlg) {
  const std::vector<HWND> controls = ControlsInOrder(hwndDlg);
  std::vector<NavItem> items;
  for (HWND hwnd : controls) items.push_back(NavItemOf(hwnd));
  const auto first = NextTabStop(items, std::nullopt, false);
  return first ? controls[*first] : NULLHANDLE;
}

// The top-level window that holds hwnd (itself when it is one).
HWND TopLevelOf(HWND hwnd) {
  for (HWND parent = WinQueryWindow(hwnd, QW_PARENT, FALSE); hwnd != NULLHANDLE && parent != HWND_DESKTOP;
       parent = WinQueryWindow(hwnd, QW_PARENT, FALSE)) {
    if (parent == NULLHANDLE) return NULLHANDLE;
    hwnd = parent;
  }
  return hwnd;
}

// While the dialog runs, the owner's top-level window takes no mouse or keyboard input; it goes
// on painting and getting its timers.
class OwnerDisabled {
 public:
  OwnerDisabled(HWND hwndOwner, HWND hwndDlg) {
    const HWND top = hwndOwner == HWND_DESKTOP ? NULLHANDLE : TopLevelOf(hwndOwner);
    if (top != NULLHANDLE && top != hwndDlg && WinIsWindowEnabled(top)) {
      top_ = top;
      WinEnableWindow(top_, FALSE);
    }
  }
  ~OwnerDisabled() { Restore(); }
  void Restore() {
    if (top_ != NULLHANDLE) WinEnableWindow(top_, TRUE);
  }
  OwnerDisabled(const OwnerDisabled&) = delete;
  OwnerDisabled& operator=(const OwnerDisabled&) = delete;
  HWND top() const { return top_; }

 private:
  HWND top_ = NULLHANDLE;
};

}  // namespace

}  // namespace platform::controls

using namespace platform::controls;

HWND WinCreateDlg(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, const DLGTEMPLATE* pdlgt, PVOID pCreateParams) {
  if (platform::core::AnchorBlock() == NULLHANDLE || pdlgt == nullptr || pfnDlgProc == nullptr) return NULLHANDLE;
  RegisterControlClasses();
  const DialogUnitScale scale = DesktopDialogUnits();
  const HWND hwndDlg =
      CreateDialogFrame(hwndParent == NULLHANDLE ? HWND_DESKTOP : hwndParent, hwndOwner, *pdlgt, scale);
  if (hwndDlg == NULLHANDLE) return NULLHANDLE;
  DialogRun* run = AttachDialogRun(hwndDlg);
  if (run == nullptr) {
    WinDestroyWindow(hwndDlg);
    return NULLHANDLE;
  }
  CreateControls(hwndDlg, *pdlgt, scale);
  platform::core::SetDialogOwner(hwndDlg, hwndOwner);
  WinSubclassWindow(hwndDlg, pfnDlgProc);
  const HWND hwndFirst = FirstTabStop(hwndDlg);
  run->focusTaken = SHORT1FROMMR(WinSendMsg(hwndDlg, WM_INITDLG, MPFROMHWND(hwndFirst), pCreateParams)) != 0;
  return hwndDlg;
}

USHORT WinProcessDlg(HWND hwndDlg) {
  const HAB hab = platform::core::AnchorBlock();
  DialogRun* run = DialogRunOf(hwndDlg);
  if (run == nullptr) return DID_ERROR;
  const auto ended = [&] { return !WinIsWindow(hab, hwndDlg) || DialogRunOf(hwndDlg)->dismissed; };
  OwnerDisabled owner(WinQueryWindow(hwndDlg, QW_OWNER, FALSE), hwndDlg);
  if (!ended()) {
    WinShowWindow(hwndDlg, TRUE);
    if (!run->focusTaken) {
      const HWND hwndFirst = FirstTabStop(hwndDlg);
      WinSetFocus(HWND_DESKTOP, hwndFirst != NULLHANDLE ? hwndFirst : hwndDlg);
    }
    WinSetActiveWindow(HWND_DESKTOP, hwndDlg);
    // A WM_QUIT ends the dialog too; it is posted again for the loop outside.
    platform::core::RunModalLoop(hab, ended);
  }
  USHORT result = DID_CANCEL;
  if (WinIsWindow(hab, hwndDlg)) {
    if (run->dismissed) result = run->result;
    WinShowWindow(hwndDlg, FALSE);
  }
  // The owner gets the keyboard back before the dialog goes.
  if (owner.top() != NULLHANDLE) {
    owner.Restore();
    if (WinIsWindowVisible(owner.top())) WinSetActiveWindow(HWND_DESKTOP, owner.top());
  }
  return result;
}

USHORT WinDlgBox(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, HMODULE, USHORT idDlg, PVOID pCreateParams) {
  const HWND hwndDlg = WinCreateDlg(hwndParent, hwndOwner, pfnDlgProc, FindTemplate(idDlg), pCreateParams);
  if (hwndDlg == NULLHANDLE) return DID_ERROR;
  const USHORT result = WinProcessDlg(hwndDlg);
  WinDestroyWindow(hwndDlg);
  return result;
}

BOOL WinDismissDlg(HWND hwndDlg, USHORT usResult) {
  DialogRun* run = DialogRunOf(hwndDlg);
  if (run == nullptr) return FALSE;
  if (!run->dismissed) {
    run->dismissed = true;
    run->result = usResult;
  }
  WinShowWindow(hwndDlg, FALSE);
  return TRUE;
}

MRESULT WinSendDlgItemMsg(HWND hwndDlg, USHORT idItem, USHORT msg, MPARAM mp1, MPARAM mp2) {
  const HWND hwndItem = WinWindowFromID(hwndDlg, idItem);
  return hwndItem == NULLHANDLE ? nullptr : WinSendMsg(hwndItem, msg, mp1, mp2);
}
