// The built-in window classes: the frame, its controls, the menu, buttons and statics.
#pragma once

#include "platform/types.h"

namespace platform::controls {

// Registers WC_FRAME, WC_TITLEBAR, WC_MENU, WC_BUTTON, WC_STATIC and the frame's minimize/maximize buttons with the
// running window system, unless that has been done since it started.
void RegisterControlClasses();

MRESULT FrameWndProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
MRESULT TitleBarWndProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
MRESULT MinMaxWndProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
MRESULT MenuWndProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
MRESULT ButtonWndProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
MRESULT StaticWndProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);

}  // namespace platform::controls
