// What of a window can be seen: clipped by its parents and the screen, and covered by the
// top-level windows above it in the host's stacking order (ours and other applications').
#pragma once

#include "platform/core/layer_instance.h"
#include "platform/host/region.h"

namespace platform::core {

RECTL ToRectl(const host::Rect& r);
host::Rect ToHostRect(const RECTL& r);

// TRUE when any part of the window can be seen on the screen; for another application's window
// as well. Unknown or vanished windows are not showing.
bool IsShowing(Layer& layer, HWND hwnd);

// Where drawing for the window may land on its top-level window's surface (surface
// coordinates): inside the window and its ancestors; without siblings above it when it or an
// ancestor clips siblings; without its children when it clips children. Empty when the window
// is not on the desktop, hidden, or minimized. top receives the top-level window (or null).
Region VisibleOnSurface(Layer& layer, const Window& w, Window*& top);

// The window's lower-left corner on its top-level window's surface.
POINTL OriginOnSurface(Layer& layer, const Window& w);

}  // namespace platform::core
