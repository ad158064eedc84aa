// The controls of a dialog in template order, and what the keyboard needs to know of each.
#pragma once

#include <vector>

#include "platform/controls/dialog_navigation.h"
#include "platform/types.h"

namespace platform::controls {

// FID_SYSMENU, FID_TITLEBAR, FID_MINMAX, FID_MENU, FID_CLIENT and their kind.
constexpr bool IsFrameControlId(USHORT id) { return id >= 0x8000 && id <= 0x800F; }

// The children of hwndParent in the order they were made (the dialog manager makes each on top
// of the ones before, so this is the z-order from the bottom up), without the frame's controls.
std::vector<HWND> ControlsInOrder(HWND hwndParent);

// The controls of hwnd's WS_GROUP group among its siblings, hwnd included.
std::vector<HWND> GroupOf(HWND hwnd);

// What the dialog's keyboard navigation reads of each control.
NavItem NavItemOf(HWND hwnd);

}  // namespace platform::controls
