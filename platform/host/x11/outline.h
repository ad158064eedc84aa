// A window cut to an outline with the SHAPE extension: its bounding shape is the outline's
// rectangles, so that the server and any compositing manager show nothing of the window outside
// them. The server takes no input there either, whatever the input shape: the window's stand-in
// takes it there (input_stand_in.h).
#pragma once

#include <X11/Xlib.h>

#include <vector>

#include "platform/host/host.h"

namespace platform::host::x11 {

// Whether the server has the SHAPE extension.
bool ServerShapes(Display* display);

// Sets the window's bounding shape to the rectangles (the layer's surface coordinates, in a window
// height pels high), and its input shape to the whole window.
void ShapeToOutline(Display* display, Window window, const std::vector<Rect>& outline, int width, int height);

// Tells a compositing window manager that the window draws what lies around it itself (no frame
// extents of its own: _GTK_FRAME_EXTENTS of 0), so that it casts no shadow of its own around the
// outline over what shows there (Mutter's way, see window_manager.h); or no longer.
void DeclineShadow(Display* display, Window window, bool decline);

}  // namespace platform::host::x11
