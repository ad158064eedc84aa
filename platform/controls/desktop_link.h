// What the controls ask of the window system's core beyond the public operations: the desktop's
// window manager, and the anchor block for the nested loops.
#pragma once

#include "platform/types.h"

namespace platform::controls {

// The anchor block of the thread, for the nested message loops of menus and tracking.
HAB LoopAnchorBlock();

// Asks the desktop's window manager to move (TF_MOVE) or size (TF_ edges) the top-level window
// from the pointer at ptlScreen; FALSE when it cannot and the frame must track by itself.
bool HandTrackingToWindowManager(HWND hwndTopLevel, USHORT fs, POINTL ptlScreen);

// Tells the desktop's window manager how small and how large the user may make the window.
void PublishSizeLimits(HWND hwndTopLevel, SIZEL minimum, SIZEL maximum);

// A pull-down menu: shown above everything, without the window manager's say.
void MarkAsPopup(HWND hwndTopLevel);

}  // namespace platform::controls
