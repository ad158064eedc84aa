// The input of a window cut to an outline (outline.h). The server gives a window no pointer
// events outside its bounding shape, whatever its input shape: a click on the margin beside the
// outline would go to the window behind. A stand-in takes them there: an input-only window, never
// drawn, of the window's rectangle, directly below it (below its window manager's frame), and
// override-redirect, so that no window manager manages, lists, stacks or focuses it. Its pointer
// events are the window's own.
#pragma once

#include <X11/Xlib.h>

#include "platform/host/x11/connection.h"
#include "platform/host/x11/coordinates.h"
#include "platform/host/x11/handles.h"

namespace platform::host::x11 {

class InputStandIn {
 public:
  explicit InputStandIn(const Connection& connection);

  Window window() const { return window_.get(); }
  // At this rectangle (X coordinates), directly below the root's child `above`, and mapped.
  void place(const XRect& rect, Window above);

 private:
  Display* display_;
  UniqueWindow window_;
  bool mapped_ = false;
};

}  // namespace platform::host::x11
