// Connecting the window system to a desktop: the host it runs on, chosen by whoever opens it.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/types.h"

namespace platform::host {
class Host;
}

// One host the window system can run on, as a driver table names a driver: its name, and how to
// open it, which gives the host or nullptr with a message for the user in *error.
struct DESKTOPHOST {
  const char* pszName;
  std::function<std::unique_ptr<platform::host::Host>(std::string* error)> open;
};

// Opens the desktop on the first host of the table that opens (the program's start-up names the
// X11 host; a test, the headless one). Returns false, with a message for the user in *error, when
// none opens or the window system already runs on a host.
bool WinOpenDesktop(std::span<const DESKTOPHOST> hosts, std::string* error);

// Whether the desktop went away under the running program (the X server ended or the connection
// to it broke), so that the message loop ended without the user asking. The settings have been
// saved as on a close. Ask before WinTerminate.
bool WinQueryDesktopLost();

// Sent to every top-level frame when the desktop asks for another scale while the program runs:
// mp1 the dots per inch before, mp2 those now (SV_DESKTOPDPI). The layer's fonts and sizes are
// already at the new scale; the frame sizes itself to it.
inline constexpr USHORT WM_SCALECHANGED = 0x0063;
