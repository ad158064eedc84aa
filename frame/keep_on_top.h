// Keeping the hidden eyes above other windows: a visible window above that covers them makes the
// eyes climb back on top through a capture cycle, and the result is judged two seconds later.
#pragma once

#include "platform/types.h"

// The first step of every tick: FALSE when the tick is to draw nothing.
BOOL KeepOnTop(HWND hwnd);

// The frame is shown: the windows kept above the hidden eyes are judged afresh when it is hidden
// again.
void ForgetWindowsKeptAbove();
