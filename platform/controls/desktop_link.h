// What the controls ask of the window system's core beyond the public operations: the anchor
// block for the nested loops, the clock, and the desktop's window manager.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace platform::controls {

// The anchor block of the thread, for the nested message loops of menus and tracking.
HAB LoopAnchorBlock();

// The host's monotonic clock in milliseconds.
std::int64_t MonotonicMs();

// Asks the desktop's window manager to move (TF_MOVE) or size (TF_ edges) the top-level window
// with mouse button 1 pressed at ptlScreen; false when it cannot and the frame must track itself.
bool HandTrackingToWindowManager(HWND hwndTopLevel, USHORT fs, POINTL ptlScreen);

// Tells the desktop's window manager how small and how large the user may make the window.
void PublishSizeLimits(HWND hwndTopLevel, SIZEL minimum, SIZEL maximum);

}  // namespace platform::controls
