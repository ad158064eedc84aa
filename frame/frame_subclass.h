// The frame's own procedure in front of the standard frame's: size limits, and keeping the hidden
// frame and the free-standing eyes window consistent.
#pragma once

#include "platform/types.h"

MRESULT MYFRAMEPROC(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);

// Start-up: puts MYFRAMEPROC in front of the frame's procedure, after the frame has been placed.
void SubclassFrame();
