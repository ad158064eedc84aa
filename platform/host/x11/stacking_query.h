// The top-level windows of the screen from the bottom to the top, ours and other applications'.
//
// The order is the server's own among the root's children, each with the rectangle it covers on
// the screen (a window manager's frame included). With an EWMH window manager, a frame that holds
// one of the clients of its _NET_CLIENT_LIST_STACKING is reported as that client, visible when the
// client is viewable; every other root child is reported as itself: override-redirect windows of
// other applications (when mapped) and frames left behind by a closed client. Frames that hold one
// of ours count as ours. Input-only windows are left out, and so is a window that vanishes while
// it is being looked at.
#pragma once

#include <X11/Xlib.h>

#include <unordered_map>
#include <vector>

#include "platform/host/host.h"
#include "platform/host/x11/atoms.h"
#include "platform/host/x11/connection.h"
#include "platform/host/x11/window_manager.h"

namespace platform::host::x11 {

std::vector<StackEntry> QueryStacking(const Connection& connection, const Atoms& atoms, const WindowManager& wm,
                                      const std::unordered_map<Window, SurfaceId>& ours);

// The desktop's own window (type _NET_WM_WINDOW_TYPE_DESKTOP) among the root's children, or None.
Window DesktopWindow(Display* display, Window root, const Atoms& atoms);

// Whether the root's child `upper` lies above its child `lower`.
bool LiesAbove(Display* display, Window root, Window upper, Window lower);

// The child of the root that holds the window (the window itself when no window manager
// reparented it); None when it no longer exists.
Window TopLevelOf(Display* display, Window root, Window window);

}  // namespace platform::host::x11
