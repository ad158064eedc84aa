// Taking the frame away so that only the eyes stay on the desktop, and giving it back.
#pragma once

#include "platform/types.h"

// The eyes window becomes a window of the desktop at the same place on the screen; the frame
// becomes invisible but keeps its place and its switch-list entry.
void HideFrame(HWND hwnd);
// The eyes window goes back into the frame, which shows again on top and active.
void ShowFrame(HWND hwnd);

// Start-up: asks the eyes window to hide the frame once the message loop runs, when the command
// line or the stored option says so.
void RequestHideAtStartUp();
