// Reading what the screen shows.
#pragma once

#include "platform/host/host.h"
#include "platform/host/x11/connection.h"

namespace platform::host::x11 {

// Reads the part of a screen rectangle (layer coordinates) that lies on the screen into out (the
// rectangle's size, top row first, opaque ARGB32); pels of out outside the screen are left as
// they were. False when no part lies on the screen or the server refused (never fatal).
bool ReadScreen(const Connection& connection, const Rect& screenRect, const PixelBuffer& out);

}  // namespace platform::host::x11
