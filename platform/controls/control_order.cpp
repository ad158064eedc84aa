/*
 * Turns a dialog's child windows into the lists that keyboard navigation works on. GroupOf cuts
 * its group out of the walk that ControlsInOrder makes, and NavItemOf asks a control by message
 * for what its style does not tell. Nothing is cached, so a result holds only for the windows as
 * they were at the call.
 */
#include "platform/controls/control_order.h"

#include <algorithm>

#include "platform/controls/control_paint.h"
#include "platform/window.h"

namespace platform::controls {

std::vector<HWND> ControlsInOrder(HWND hwndParent) {
  std::vector<HWND> order;
  for (HWND child = WinQueryWindow(hwndParent, QW_BOTTOM, FALSE); child != NULLHANDLE;
       child = WinQueryWindow(child, QW_PREV, FALSE)) {
    // The frame's own controls (title bar, ...) are not the dialog's.
    if (!IsFrameControlId(WinQueryWindowUShort(child, QWS_ID))) order.push_back(child);
  }
  return order;
}

std::vector<HWND> GroupOf(HWND hwnd) {
  const std::vector<HWND> siblings = ControlsInOrder(WinQueryWindow(hwnd, QW_PARENT, FALSE));
  const auto at = std::find(siblings.begin(), siblings.end(), hwnd);
  // A frame control is left out of the list, so it forms a group of its own.
  if (at == siblings.end()) return {hwnd};
  std::vector<NavItem> items;
  // The style is enough here, as the group bounds read nothing else.
  for (HWND sibling : siblings) items.push_back({WinQueryWindowULong(sibling, QWL_STYLE)});
  const std::size_t i = static_cast<std::size_t>(at - siblings.begin());
  return {siblings.begin() + static_cast<std::ptrdiff_t>(GroupBegin(items, i)),
          siblings.begin() + static_cast<std::ptrdiff_t>(GroupEnd(items, i))};
}

NavItem NavItemOf(HWND hwnd) {
  NavItem item;
  item.style = WinQueryWindowULong(hwnd, QWL_STYLE);
  item.usable = WinIsWindowVisible(hwnd) && WinIsWindowEnabled(hwnd);
  item.kind = static_cast<ControlKind>(SHORT1FROMMR(WinSendMsg(hwnd, CMP_QUERYKIND, MPVOID, MPVOID)));
  if (item.kind == ControlKind::RadioButton)
    item.checked = SHORT1FROMMR(WinSendMsg(hwnd, BM_QUERYCHECK, MPVOID, MPVOID)) != 0;
  item.mnemonic = MnemonicOf(hwnd);
  return item;
}

}  // namespace platform::controls
