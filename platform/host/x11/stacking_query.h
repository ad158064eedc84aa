// The top-level windows of the screen from the bottom to the top, ours and other applications'.
//
// With an EWMH window manager the list is its _NET_CLIENT_LIST_STACKING: managed application
// windows, each with the rectangle of its frame (decorations included) and visible when the
// window is viewable. Our surfaces that are not mapped are missing from that list; they are put
// at the bottom, not visible. Without one it is the root window's children from XQueryTree:
// input-only windows are left out, and so are override-redirect windows (menus, tooltips) that
// are not mapped; frames of a reparenting window manager that hold one of ours count as ours.
// A window that vanishes while it is being looked at is left out.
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

// The child of the root that holds the window (the window itself when no window manager
// reparented it); None when it no longer exists.
Window TopLevelOf(Display* display, Window root, Window window);

}  // namespace platform::host::x11
