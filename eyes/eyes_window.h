// The eyes window: the frame's client while the frame is shown, a window of the desktop while it is
// hidden. It draws from its 250 ms timer, and with smooth following on also when the pointer moves
// between ticks.
#pragma once

#include "platform/types.h"
#include "platform/window.h"

// The request to hide the frame, posted by start-up.
inline constexpr USHORT UM_HIDEFRAME = WM_USER + 1;

MRESULT EYESPROC(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);

// Composes the image when it is not valid and redraws each eye whose pupil moved, copying what
// changed to the window. TRUE when it drew anything.
BOOL UpdateEyes(HWND hwnd, HPS hps);

// Turns smooth following on or off: sets fSmoothTracking and has the window told of the pointer's
// motion between ticks, or no longer.
void SetSmoothTracking(HWND hwnd, BOOL fOn);
