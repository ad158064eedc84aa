// Where a window lies on the screen, for the controls that follow the pointer over it.
#pragma once

#include "platform/types.h"

namespace platform::controls {

// The window's rectangle in screen coordinates.
RECTL ScreenRectOf(HWND hwnd);

}  // namespace platform::controls
