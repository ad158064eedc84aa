// The menu class: a list of items answering the MM_ messages. Shown either as a pull-down (a
// window of the desktop) or as the system-menu button of a title bar, whose one item carries
// the pull-down.
#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/controls/control_classes.h"
#include "platform/controls/control_ids.h"
#include "platform/controls/menu_state.h"
#include "platform/controls/menu_tracking.h"
#include "platform/controls/window_data.h"
#include "platform/core/toolkit.h"
#include "platform/window.h"

namespace platform::controls {

// Asks the window itself before its data is read as a MenuState, so handles of other window
// classes give null. A menu answers MMP_ISMENU only while its state is attached, so null also
// covers one that is being created or already torn down.
MenuState* MenuStateOf(HWND hwnd) {
  if (hwnd == NULLHANDLE || WinSendMsg(hwnd, MMP_ISMENU, MPVOID, MPVOID) == nullptr) return nullptr;
  return StateOf<MenuState>(hwnd);
}

namespace {

constexpr MRESULT kNotFound = nullptr;

// The menu (this one or, when asked, one of its pull-downs, at any depth) holding the item.
HWND MenuHolding(HWND hwnd, USHORT id, bool includeSubmenus) {
  const MenuState* state = StateOf<MenuState>(hwnd);
  if (state == nullptr) return NULLHANDLE;
  if (state->items.Find(id) != nullptr) return hwnd;
  if (!includeSubmenus) return NULLHANDLE;
  for (int i = 0; i < state->items.Count(); ++i) {
    const HWND hwndSub = state->items.At(i)->item.hwndSubMenu;
    // An item may still carry the handle of a pull-down that has been destroyed; such handles are
    // passed over.
    if (hwndSub == NULLHANDLE || MenuStateOf(hwndSub) == nullptr) continue;
    if (const HWND holder = MenuHolding(hwndSub, id, true)) return holder;
  }
  return NULLHANDLE;
}

// Unpacks the usual parameter of the item messages: the id in the low half, and in the high half
// whether pull-downs are searched as well. The pointer holds until items are next inserted into or
// removed from the menu that owns the entry.
MenuEntry* EntryOf(HWND hwnd, MPARAM mp1) {
  const HWND holder = MenuHolding(hwnd, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1) != 0);
  return holder == NULLHANDLE ? nullptr : StateOf<MenuState>(holder)->items.Find(SHORT1FROMMP(mp1));
}

void Changed(HWND hwnd) { WinInvalidateRect(hwnd, nullptr, FALSE); }

MRESULT InsertItem(HWND hwnd, MenuState& state, MPARAM mp1, MPARAM mp2) {
  const auto* item = static_cast<const MENUITEM*>(PVOIDFROMMP(mp1));
  if (item == nullptr) return MRFROMSHORT(static_cast<USHORT>(MIT_ERROR));
  const auto* text = static_cast<const char*>(PVOIDFROMMP(mp2));
  // A null text is stored as an empty one, since a std::string_view cannot be built from a null
  // pointer.
  const int position = state.items.Insert(*item, text != nullptr ? text : "");
  // The pull-down reports to this menu, and through it to the menu's owner.
  if (item->hwndSubMenu != NULLHANDLE) WinSetOwner(item->hwndSubMenu, hwnd);
  Changed(hwnd);
  return MRFROMSHORT(static_cast<USHORT>(position));
}

MRESULT DeleteItem(HWND hwnd, MPARAM mp1) {
  const HWND holder = MenuHolding(hwnd, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1) != 0);
  // The count returned is that of the menu addressed, not of the one holding the item. Deleting an
  // item from a pull-down of a one-item title button thus returns 1, the same as when the id is
  // not found.
  if (holder == NULLHANDLE) return MRFROMSHORT(static_cast<USHORT>(StateOf<MenuState>(hwnd)->items.Count()));
  const auto removed = StateOf<MenuState>(holder)->items.Remove(SHORT1FROMMP(mp1));
  // The item has already left the list, so nothing here refers to the pull-down while it is
  // destroyed. Pull-downs nested in it go as well, through its own WM_DESTROY.
  if (removed && removed->item.hwndSubMenu != NULLHANDLE) WinDestroyWindow(removed->item.hwndSubMenu);
  Changed(holder);
  return MRFROMSHORT(static_cast<USHORT>(StateOf<MenuState>(hwnd)->items.Count()));
}

MRESULT QueryItemText(HWND hwnd, MPARAM mp1, MPARAM mp2) {
  // In this message the high half of mp1 is the buffer size, not the search flag. Repacking just
  // the id makes the high half 0, which limits the search to this menu.
  const MenuEntry* entry = EntryOf(hwnd, MPFROMSHORT(SHORT1FROMMP(mp1)));
  auto* buffer = static_cast<char*>(PVOIDFROMMP(mp2));
  const std::size_t room = SHORT2FROMMP(mp1);
  if (entry == nullptr || buffer == nullptr || room == 0) return MRFROMSHORT(0);
  // One byte is kept for the terminator: "Open" with room for 4 is cut to "Ope" and returns 3.
  const std::size_t copied = std::min(entry->text.size(), room - 1);
  std::memcpy(buffer, entry->text.data(), copied);
  buffer[copied] = '\0';
  return MRFROMSHORT(static_cast<USHORT>(copied));
}

// Opens the pull-down of an item that has one, else chooses the item.
MRESULT SelectItem(HWND hwnd, MPARAM mp1) {
  const HWND holder = MenuHolding(hwnd, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1) != 0);
  if (holder == NULLHANDLE) return MRFROMSHORT(FALSE);
  const MenuState* state = StateOf<MenuState>(holder);
  const int position = state->items.PositionOf(SHORT1FROMMP(mp1));
  if (state->items.At(position)->item.afStyle & MIS_SUBMENU)
    TrackSubMenu(holder, position, true);
  else
    ChooseMenuItem(holder, position);
  return MRFROMSHORT(TRUE);
}

// The title button opens its first pull-down.
int FirstSubMenu(const MenuState& state) {
  for (int i = 0; i < state.items.Count(); ++i) {
    if (state.items.At(i)->item.afStyle & MIS_SUBMENU) return i;
  }
  return -1;
}

}  // namespace

// Messages pass two switches. Creation and destruction come first because they have to work
// without a state; everything after the null check in between may use state freely.
MRESULT MenuWndProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  MenuState* state = StateOf<MenuState>(hwnd);
  switch (msg) {
    case WM_CREATE: {
      auto created = std::make_unique<MenuState>();
      if (const auto* cs = static_cast<const CREATESTRUCT*>(PVOIDFROMMP(mp2))) {
        created->titleButton = (cs->flStyle & kMenuTitleButton) != 0;
        // A pull-down lies over whatever is there, for the short time it is open.
        if (cs->hwndParent == HWND_DESKTOP) core::SetPopup(hwnd);
      }
      // Attached before the default handling, so messages sent to the window from there already
      // find a state.
      AttachState(hwnd, std::move(created));
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
    case WM_DESTROY:
      if (state != nullptr) {
        // Ends a running loop while the state still exists, since the tracker holds a reference to
        // it.
        if (state->tracking != nullptr) state->tracking->End();
        // The pull-downs are windows of the desktop: they go with the menu that carries them.
        for (int i = 0; i < state->items.Count(); ++i) {
          const HWND hwndSub = state->items.At(i)->item.hwndSubMenu;
          // A pull-down may have been destroyed on its own before, hence the check of the handle.
          if (hwndSub != NULLHANDLE && WinIsWindow(NULLHANDLE, hwndSub)) WinDestroyWindow(hwndSub);
        }
      }
      // Comes after the loop above, which still reads the items from this state. From here on
      // MenuStateOf gives null for the window, which is how the tracking code notices that it has
      // gone.
      ReleaseState<MenuState>(hwnd);
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
    default: break;
  }
  if (state == nullptr) return WinDefWindowProc(hwnd, msg, mp1, mp2);

  switch (msg) {
    case MMP_ISMENU: return MRFROMSHORT(TRUE);
    case MM_INSERTITEM: return InsertItem(hwnd, *state, mp1, mp2);
    case MM_DELETEITEM: return DeleteItem(hwnd, mp1);
    case MM_QUERYITEM: {
      const MenuEntry* entry = EntryOf(hwnd, mp1);
      auto* out = static_cast<MENUITEM*>(PVOIDFROMMP(mp2));
      if (entry == nullptr) return MRFROMSHORT(FALSE);
      // With a null mp2 the message serves as a plain test of whether the item exists.
      if (out != nullptr) *out = entry->item;
      return MRFROMSHORT(TRUE);
    }
    case MM_QUERYITEMCOUNT: return MRFROMSHORT(static_cast<USHORT>(state->items.Count()));
    case MM_ITEMIDFROMPOSITION: {
      // The cast to SHORT turns 0xFFFF into -1, which At rejects, so it is not taken for position
      // 65535.
      const MenuEntry* entry = state->items.At(static_cast<SHORT>(SHORT1FROMMP(mp1)));
      return MRFROMSHORT(entry != nullptr ? entry->item.id : static_cast<USHORT>(MIT_ERROR));
    }
    // An unknown id gives -1, which the caller sees as 0xFFFF in the low half of the result.
    case MM_ITEMPOSITIONFROMID: return MRFROMSHORT(static_cast<USHORT>(state->items.PositionOf(SHORT1FROMMP(mp1))));
    case MM_SETITEMATTR: {
      MenuEntry* entry = EntryOf(hwnd, mp1);
      if (entry == nullptr) return MRFROMSHORT(FALSE);
      const USHORT mask = SHORT1FROMMP(mp2);
      // Only the bits in mask change. With attributes 0x6, mask 0x3 and value 0x1, 0x4 is kept and
      // 0x1 added, giving 0x5.
      entry->item.afAttribute = static_cast<USHORT>((entry->item.afAttribute & ~mask) | (SHORT2FROMMP(mp2) & mask));
      Changed(hwnd);
      return MRFROMSHORT(TRUE);
    }
    case MM_QUERYITEMATTR: {
      const MenuEntry* entry = EntryOf(hwnd, mp1);
      return MRFROMSHORT(entry != nullptr ? static_cast<USHORT>(entry->item.afAttribute & SHORT1FROMMP(mp2)) : 0);
    }
    case MM_SETITEMTEXT: {
      // Passes on the id alone, so the search does not enter pull-downs, as with MM_QUERYITEMTEXT.
      MenuEntry* entry = EntryOf(hwnd, MPFROMSHORT(SHORT1FROMMP(mp1)));
      if (entry == nullptr) return MRFROMSHORT(FALSE);
      const auto* text = static_cast<const char*>(PVOIDFROMMP(mp2));
      entry->text = text != nullptr ? text : "";
      Changed(hwnd);
      return MRFROMSHORT(TRUE);
    }
    case MM_QUERYITEMTEXT: return QueryItemText(hwnd, mp1, mp2);
    case MM_QUERYITEMRECT: {
      // Known once the menu has been laid out, that is, once it has been shown.
      const HWND holder = MenuHolding(hwnd, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1) != 0);
      auto* out = static_cast<RECTL*>(PVOIDFROMMP(mp2));
      if (holder == NULLHANDLE || out == nullptr) return MRFROMSHORT(FALSE);
      const MenuState* held = StateOf<MenuState>(holder);
      const int position = held->items.PositionOf(SHORT1FROMMP(mp1));
      // There are fewer rectangles than items if some were inserted after the last layout, and
      // none at all for a title button, which is not laid out by MeasurePullDown.
      if (position < 0 || position >= static_cast<int>(held->itemRects.size())) return MRFROMSHORT(FALSE);
      *out = held->itemRects[static_cast<std::size_t>(position)];
      return MRFROMSHORT(TRUE);
    }
    case MM_SELECTITEM: return SelectItem(hwnd, mp1);
    case MM_ENDMENUMODE:
      // Only asks the loop to stop; TrackSubMenu then hides the pull-down and restores the menu.
      // Without a loop this does nothing and still answers TRUE.
      if (state->tracking != nullptr) state->tracking->End();
      return MRFROMSHORT(TRUE);
    case TBM_SETHILITE:
      state->active = SHORT1FROMMP(mp1) != 0;
      Changed(hwnd);
      return MRFROMSHORT(TRUE);
    case WM_PAINT:
      if (state->titleButton)
        PaintTitleButton(hwnd, *state);
      else
        PaintPullDown(hwnd, *state);
      return MRFROMSHORT(0);
    case WM_BUTTON1DOWN:
      if (state->titleButton) {
        const int position = FirstSubMenu(*state);
        // Returns only when tracking is over, and the menu may have been destroyed by then, so
        // state must not be used after this call.
        if (position >= 0) TrackSubMenu(hwnd, position, false);
      }
      return MRFROMSHORT(TRUE);
    case WM_CHAR: {
      const USHORT fs = SHORT1FROMMP(mp1);
      // A plain character leaves vkey at 0, so the low half of mp2 is not looked at here.
      const USHORT vkey = (fs & KC_VIRTUALKEY) ? SHORT2FROMMP(mp2) : 0;
      // Key releases are left out, or letting go of the key that closed a pull-down could open it
      // again. Keys not listed go to the default handling.
      if (state->titleButton && !(fs & KC_KEYUP) &&
          (vkey == VK_SPACE || vkey == VK_ENTER || vkey == VK_NEWLINE || vkey == VK_DOWN)) {
        const int position = FirstSubMenu(*state);
        if (position >= 0) TrackSubMenu(hwnd, position, true);
        return MRFROMSHORT(TRUE);
      }
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
    default: return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

}  // namespace platform::controls
