// Who gets input: the active top-level window, the focus window, the capture window, and the
// toggle bits of the mouse buttons.
#pragma once

#include <array>
#include <functional>

#include "platform/host/host.h"
#include "platform/types.h"

namespace platform::core {

struct InputState {
  HWND active = NULLHANDLE;
  HWND focus = NULLHANDLE;
  HWND capture = NULLHANDLE;
  std::array<bool, 3> buttonToggle{};  // flips on each press seen, for WinGetKeyState's bit 0
  // The move or size a window manager was asked for with button 1 held. A release of the button
  // that reaches us means it never took over: its move is called off, and the window is placed
  // where the pointer took it, as the window manager would have (finish).
  struct WindowManagerTracking {
    host::SurfaceId surface = 0;
    HWND hwnd = NULLHANDLE;
    POINTL pointer{};  // where the window manager was to go on from, screen coordinates
    RECTL rect{};      // the window there, in its parent's coordinates
    std::function<void(POINTL)> finish;
  } windowManagerTracking;

  void forgetWindow(HWND hwnd) {
    if (active == hwnd) active = NULLHANDLE;
    if (focus == hwnd) focus = NULLHANDLE;
    if (capture == hwnd) capture = NULLHANDLE;
    if (windowManagerTracking.hwnd == hwnd) windowManagerTracking = {};
  }
};

}  // namespace platform::core
