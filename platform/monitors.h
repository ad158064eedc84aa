// The monitors: the parts of the desktop that the user's screens show. The desktop is the whole
// screen; monitors of different sizes may leave parts of it that no monitor shows.
#pragma once

#include "platform/types.h"

// Sent to every top-level frame when monitors came, went, moved or were resized (no parameters).
inline constexpr USHORT WM_MONITORSCHANGED = 0x0062;

// Copies at most crclMax monitor rectangles (screen coordinates) into arclMonitor, the primary
// monitor first, and returns how many monitors there are: at least 1, since a desktop that tells of
// none is one monitor the size of the screen.
LONG WinQueryMonitors(HWND hwndDesktop, RECTL* arclMonitor, LONG crclMax);

// The monitor that shows the most of the rectangle (screen coordinates), or the one nearest to it
// when none shows any of it; ties go to the monitor listed first. FALSE without a desktop.
BOOL WinQueryMonitorOf(HWND hwndDesktop, const RECTL* prcl, RECTL* prclMonitor);
