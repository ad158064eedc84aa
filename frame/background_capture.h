// The background of the eyes' image: a copy of what lies behind the hidden eyes when transparency
// is in force, the desktop colour otherwise; and everything that makes the copy be taken again.
//
// The copy is taken in a capture cycle of two ticks: the first hides the eyes window so that the
// windows behind it repaint, the second composes the image from what the screen shows at its
// place while the window is still away, and then shows it again.
#pragma once

#include "platform/types.h"

inline constexpr LONG CBELOWMAX = 10;

// The eyes window is hidden for a capture; the second half of the cycle is due at the next tick.
extern BOOL fHiddenForCapture;
// The visible windows that overlapped the eyes at the last capture, from the top down; NULLHANDLE
// after the last one. The eyes were hidden for it, so these are the windows the copy holds: those
// above the eyes as well as those below.
extern HWND ahwndBelow[CBELOWMAX];
// Where each of them lay on the screen then; all zero after the last one.
extern RECTL arclBelow[CBELOWMAX];

// Fills ahwnd with the first cMax visible windows other than the eyes window that overlap it, from
// the top down, and NULLHANDLE after them, and arcl with their screen rectangles (zero after
// them); with fRegister, every one of them (also those past cMax) is registered for destroy
// notification. Does nothing unless transparency is in force.
void ListWindowsBelow(HWND hwnd, HWND* ahwnd, RECTL* arcl, LONG cMax, BOOL fRegister);

// The tick's watch over the windows behind the hidden, transparent eyes: every 7th tick on which
// the image is valid, the windows are listed again; any difference from the list of the last
// capture, in the windows, their order or where they lie, invalidates the image.
void WatchWindowsBelow(HWND hwnd);

// The capture cycle, run when the image is not valid. TRUE when it has just hidden the eyes
// window: nothing more is drawn on this tick. FALSE otherwise; on the second tick the window is
// still hidden, for the image to be composed before ShowEyesAfterCapture.
BOOL CaptureCycle(HWND hwnd);

// Ends the second tick of a capture cycle: the eyes window comes back (on top with rise-above).
void ShowEyesAfterCapture(HWND hwnd);

// The frame comes back: a cycle in its hidden half ends here, so the eyes show inside the frame.
void EndCaptureCycle(HWND hwnd);

// A window registered by a capture was destroyed: when it covered the eyes, what lies behind them
// changed.
void OtherWindowDestroyed(HWND hwnd, HWND hwndDestroyed);

// Draws the background of a freshly laid out image over rcl (the whole window): the captured
// screen, or the desktop colour.
void DrawEyesBackground(HWND hwnd, HPS hps, const RECTL* prcl);
