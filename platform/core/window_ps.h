// The drawing target of a window's presentation space: its top-level window's pixels, seen
// through the window's visible parts (see VisibleOnSurface). Changes are shown by the host at
// once; reading goes to the screen at the window's place. A window that is not showing, or not
// on the desktop, gets a target with no visible part (and no pixels when it has no surface):
// its presentation space is valid and draws nothing.
#pragma once

#include "platform/core/layer_instance.h"
#include "platform/gpi/window_target.h"

namespace platform::core {

// forPaint: clipped to the window's update region as well (WinBeginPaint).
gpi::WindowTarget MakeWindowTarget(Layer& layer, HWND hwnd, bool forPaint);

}  // namespace platform::core
