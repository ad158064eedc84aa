// What the host reports, turned into messages.
//
// - ButtonDown/Up: WM_BUTTONnDOWN/UP posted to the capture window if any, else to the deepest
//   visible window under the point; mp1 the point in that window's coordinates (two shorts),
//   mp2 0. A press on a disabled window (or one inside a disabled window) reaches nobody. Each
//   press flips the button's toggle bit of WinGetKeyState.
// - Motion: WM_MOUSEMOVE to the same window; consecutive moves are coalesced.
// - Key: WM_CHAR to the focus window (the active window when nothing has the focus).
// - Exposed: that part of the top-level window (and its children) is invalidated.
// - CloseRequested: WM_CLOSE posted to the top-level window.
// - Configured: the window is moved and sized as by WinSetWindowPos, without asking the host.
//   A size from outside is undone where it must be: a frame with a sizing border is held within
//   its tracking limits (WM_QUERYTRACKINFO), any other top-level window keeps its size, the
//   top-left corner staying put, and the host is told the size that holds. The host's answer
//   to that request (a window manager that sizes windows itself) is taken as it is.
// - Minimized / Restored: as SWP_MINIMIZE / SWP_RESTORE, without asking the host.
// - Activated: an invisible top-level window gets WM_QUERYFOCUSCHAIN (the user picked it, for
//   instance in the task bar, and it decides what that means); a visible one is activated
//   (WM_ACTIVATE, focus).  Deactivated: WM_ACTIVATE (FALSE), the focus leaves it.
// - StackingChanged: our top-level windows are put in the host's order; handles of vanished
//   foreign windows are dropped (unless a destroy notice is still due).
// - ForeignDestroyed: WM_OTHERWINDOWDESTROYED (mp1 its handle) sent to every top-level window of
//   ours of a frame class (CS_FRAME), visible or not; while it is delivered, the window's last place
//   (the event's rect, or the one the layer last saw) can still be queried through its handle.
// - Quit: WM_SAVEAPPLICATION posted to every top-level frame window, then WM_QUIT, so the program
//   saves its settings and its message loop ends. When the display itself went away, the layer
//   remembers it for WinQueryDesktopLost.
// - ButtonUp of button 1 after the window manager was asked to move or size a window (so it
//   never took the pointer): that move is called off, so the window does not go on following
//   the pointer with no button held, and the window is placed where the pointer took it.
#pragma once

#include "platform/core/layer_instance.h"

namespace platform::core {

void HandleHostEvent(Layer& layer, const host::Event& event);
// Handles every event the host has ready, without waiting.
void PumpHostEvents(Layer& layer);
// The button that started a move or size the window manager was asked for came up at
// releasedAt (screen coordinates): the request is called off, and if the window manager moved
// nothing (it never took the pointer) the window is placed where the pointer took it.
void EndWindowManagerTracking(Layer& layer, POINTL releasedAt);
// Ends it so once the button is up. A busy window manager may take over a drag after the button
// went up outside our windows, where we hear nothing of it; it would then move the window with
// the pointer until the next click.
void EndReleasedWindowManagerTracking(Layer& layer);

}  // namespace platform::core
