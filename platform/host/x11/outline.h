// A window cut to an outline with the SHAPE extension: its bounding shape is the outline's
// rectangles, so that the server and any compositing manager show nothing of the window outside
// them, and its input shape is the whole window.
#pragma once

#include <X11/Xlib.h>

#include <vector>

#include "platform/host/host.h"

namespace platform::host::x11 {

// Whether the server has the SHAPE extension.
bool ServerShapes(Display* display);

// Sets the window's bounding shape to the rectangles (the layer's surface coordinates, in a window
// width x height pels large), or to the whole window when there are none, and its input shape to
// the whole window.
void ShapeToOutline(Display* display, Window window, const std::vector<Rect>& outline, int width, int height);

}  // namespace platform::host::x11
