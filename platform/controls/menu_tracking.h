// Working in a menu: opening a pull-down, moving over its items with the mouse or the keyboard,
// and choosing one. Runs a nested message loop, so timers and painting go on meanwhile.
#pragma once

#include "platform/types.h"

namespace platform::controls {

// Opens the pull-down carried by the item at position of hwndMenu below hwndMenu and tracks it
// until an item is chosen (its command is then posted) or the menu is dismissed. From the
// keyboard, the first choosable item starts highlighted.
void TrackSubMenu(HWND hwndMenu, int position, bool fromKeyboard);

// Posts the command of the item of hwndMenu at position to whoever the menu reports to:
// WM_SYSCOMMAND for a MIS_SYSCOMMAND item, else WM_COMMAND. Nothing for an item that cannot be
// chosen.
void ChooseMenuItem(HWND hwndMenu, int position);

// The window that gets the menu's notices and commands: its first owner that is not a menu.
HWND MenuNotifyTarget(HWND hwndMenu);

}  // namespace platform::controls
