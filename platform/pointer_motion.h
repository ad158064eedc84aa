// Pointer motion between the ticks of a timer: a window may watch the pointer move anywhere on the
// screen, at the pace of the monitor that shows it.
#pragma once

#include "platform/types.h"

// Handed out by WinGetMsg to the watching window (no parameters) when the pointer has moved since
// the last one: after posted messages, paints and timers, and at most once per refresh of the
// monitor that shows most of the window (60 times a second where the rate is not known). None
// while the pointer is still; WinQueryPointerPos tells where it is.
inline constexpr USHORT WM_POINTERMOTION = 0x0065;

// Starts (fWatch TRUE) or stops the watch for the window. One window watches at a time: a new
// watch replaces the one before. FALSE for a window that is not one of the program's.
BOOL WinWatchPointerMotion(HWND hwnd, BOOL fWatch);
