// The frame's system menu: the button in the title bar and its pull-down of standard items.
#pragma once

#include "platform/types.h"

namespace platform::controls {

// Creates the system menu (id FID_SYSMENU) of the frame: one item SC_SYSMENU carrying the
// pull-down with Restore, Move, Size, Minimize, [Maximize,] a separator and Close.
HWND CreateSystemMenu(HWND hwndFrame, ULONG flCreateFlags);

// Enables the standard items as the frame's present state allows.
void UpdateSystemMenu(HWND hwndFrame, HWND hwndPullDown, ULONG flCreateFlags);

}  // namespace platform::controls
