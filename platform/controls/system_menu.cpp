/*
 * Builds the menu out of two menu windows, a button inside the frame and a pull-down owned by that
 * button, and joins them through one submenu item. Both public functions drive the menus by
 * message, with Append inserting items and SetEnabled changing one attribute. Creation ends with
 * UpdateSystemMenu, which reads the frame's style as it is at that moment, so it has to be called
 * again after the style changes.
 */
#include "platform/controls/system_menu.h"

#include "platform/controls/control_ids.h"
#include "platform/window.h"

namespace platform::controls {

namespace {

struct StandardItem {
  USHORT id;
  PCSZ text;
};

void Append(HWND hwndMenu, USHORT style, USHORT id, PCSZ text, HWND hwndSubMenu = NULLHANDLE) {
  MENUITEM mi{MIT_END, style, 0, id, hwndSubMenu, 0};
  WinSendMsg(hwndMenu, MM_INSERTITEM, MPFROMP(&mi), MPFROMP(text));
}

void SetEnabled(HWND hwndMenu, USHORT id, bool enabled) {
  // The second parameter pairs a mask with the new value, so only MIA_DISABLED changes.
  WinSendMsg(hwndMenu, MM_SETITEMATTR, MPFROM2SHORT(id, FALSE), MPFROM2SHORT(MIA_DISABLED, enabled ? 0 : MIA_DISABLED));
}

}  // namespace

HWND CreateSystemMenu(HWND hwndFrame, ULONG fcf) {
  const HWND hwndSysMenu = WinCreateWindow(hwndFrame, WC_MENU, "", WS_VISIBLE | kMenuTitleButton, 0, 0, 0, 0, hwndFrame,
                                           HWND_TOP, FID_SYSMENU, nullptr, nullptr);
  if (hwndSysMenu == NULLHANDLE) return NULLHANDLE;
  // The pull-down is a window of its own on the desktop, so that it may reach past the frame.
  const HWND hwndPullDown =
      WinCreateWindow(HWND_DESKTOP, WC_MENU, "", 0, 0, 0, 0, 0, hwndSysMenu, HWND_TOP, SC_SYSMENU, nullptr, nullptr);
  // Without a pull-down the button is still returned, with no item in it.
  if (hwndPullDown == NULLHANDLE) return hwndSysMenu;

  constexpr USHORT kStandard = MIS_TEXT | MIS_SYSCOMMAND;
  Append(hwndPullDown, kStandard, SC_RESTORE, "~Restore");
  Append(hwndPullDown, kStandard, SC_MOVE, "~Move");
  Append(hwndPullDown, kStandard, SC_SIZE, "~Size");
  // Inserted even without FCF_MINBUTTON; UpdateSystemMenu then leaves it disabled.
  Append(hwndPullDown, kStandard, SC_MINIMIZE, "Mi~nimize");
  if (fcf & FCF_MAXBUTTON) Append(hwndPullDown, kStandard, SC_MAXIMIZE, "Ma~ximize");
  Append(hwndPullDown, MIS_SEPARATOR | MIS_SYSCOMMAND, 0, nullptr);
  Append(hwndPullDown, kStandard, SC_CLOSE, "~Close\tAlt+F4");
  Append(hwndSysMenu, MIS_SUBMENU | MIS_SYSCOMMAND, SC_SYSMENU, "", hwndPullDown);
  UpdateSystemMenu(hwndFrame, hwndPullDown, fcf);
  return hwndSysMenu;
}

void UpdateSystemMenu(HWND hwndFrame, HWND hwndPullDown, ULONG fcf) {
  const ULONG style = WinQueryWindowULong(hwndFrame, QWL_STYLE);
  const bool minimized = (style & WS_MINIMIZED) != 0;
  const bool maximized = (style & WS_MAXIMIZED) != 0;
  const bool normal = !minimized && !maximized;
  // A maximized frame can be restored but not moved or sized; a minimized one can be restored and
  // moved but not sized.
  SetEnabled(hwndPullDown, SC_RESTORE, !normal);
  SetEnabled(hwndPullDown, SC_MOVE, !maximized);
  SetEnabled(hwndPullDown, SC_SIZE, normal && (fcf & FCF_SIZEBORDER));
  SetEnabled(hwndPullDown, SC_MINIMIZE, !minimized && (fcf & FCF_MINBUTTON));
  SetEnabled(hwndPullDown, SC_MAXIMIZE, !maximized);
  SetEnabled(hwndPullDown, SC_CLOSE, true);
}

}  // namespace platform::controls
