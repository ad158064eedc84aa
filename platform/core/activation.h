// Activation of top-level windows and the keyboard focus.
//
// Activating a window sends WM_ACTIVATE (FALSE) to the window that was active, then WM_ACTIVATE
// (TRUE) to the new one, and moves the focus into it unless it is there already. Setting the
// focus sends WM_SETFOCUS (FALSE) to the window losing it, then (TRUE) to the one getting it,
// and activates the top-level window that holds it.
#pragma once

#include "platform/core/layer_instance.h"

namespace platform::core {

// tellHost: ask the host to activate the surface too (not when the host reported it).
void Activate(Layer& layer, HWND hwnd, bool tellHost);
void Deactivate(Layer& layer, HWND hwnd);
void SetFocusTo(Layer& layer, HWND hwnd);

}  // namespace platform::core
