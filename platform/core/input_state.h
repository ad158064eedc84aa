// Who gets input: the active top-level window, the focus window, the capture window, and the
// toggle bits of the mouse buttons.
#pragma once

#include <array>

#include "platform/host/host.h"
#include "platform/types.h"

namespace platform::core {

struct InputState {
  HWND active = NULLHANDLE;
  HWND focus = NULLHANDLE;
  HWND capture = NULLHANDLE;
  std::array<bool, 3> buttonToggle{};  // flips on each press seen, for WinGetKeyState's bit 0
  // The surface that a window manager was asked to move or size with button 1 held; a release
  // of the button that reaches us means it never took over, and its move is called off.
  host::SurfaceId windowManagerTracking = 0;

  void forgetWindow(HWND hwnd) {
    if (active == hwnd) active = NULLHANDLE;
    if (focus == hwnd) focus = NULLHANDLE;
    if (capture == hwnd) capture = NULLHANDLE;
  }
};

}  // namespace platform::core
