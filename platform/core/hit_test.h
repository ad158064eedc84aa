// Which window of ours a point of the screen falls on.
#pragma once

#include "platform/core/layer_instance.h"

namespace platform::core {

// The deepest visible window at the screen point, searching from the given window down (the
// topmost child first). NULLHANDLE when the point is outside the window or it is not shown.
HWND DeepestWindowAt(Layer& layer, HWND from, POINTL screen);
// Whether mouse input may go to the window: it and all its ancestors are enabled.
bool AcceptsInput(Layer& layer, HWND hwnd);

}  // namespace platform::core
