// The hidden, transparent eyes cut to their outline, where the desktop can cut windows: what lies
// behind them shows around them as it is, live, and no copy of the screen is taken.
#pragma once

#include "platform/types.h"

// Transparency is in force with the frame hidden, on a desktop that cuts windows.
BOOL OutlineServes();

// After a layout of the eyes: cuts the eyes window to its two eyes (the eyeliner ellipses and
// what lies inside them) while the outline serves, and gives it back whole once it no longer does.
void OutlineEyes(HWND hwnd);
