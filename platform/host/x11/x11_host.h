// The host for a real X11 desktop (or Xwayland).
//
// What the program sees when the session ends from outside:
// - SIGTERM, SIGHUP or SIGINT: nextEvent returns Quit with the signal's name as the reason.
// - The X server goes away (or the connection breaks): the next nextEvent returns Quit with the
//   reason "lost the X display"; from then on every call does nothing and answers as if there
//   were nothing on the screen (no pels read, no windows, the pointer where it was last seen),
//   and nextEvent waits its time limit for a signal. The program can thus end as on a normal
//   close; nothing of it is ended by Xlib behind its back.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display.h"
#include "platform/host/host.h"

namespace platform::host::x11 {

struct X11HostOptions {
  // Show pixels through MIT-SHM where the server offers it (else they go over the connection).
  bool sharedMemory = true;
  // How long a raised window that takes no focus is kept on top against what the window manager
  // does a moment later: longer than the usual auto-raise delays (Fluxbox's is 250 ms), with room
  // for a loaded machine.
  std::int64_t holdOnTopMs = 1500;
};

// Connects to the display named by $DISPLAY. nullptr, with a message for the user in *error, when
// there is none or it cannot be used.
std::unique_ptr<Host> OpenX11Host(std::string* error, const X11HostOptions& options = {});

// The X11 host as an entry of WinOpenDesktop's table of hosts.
DESKTOPHOST X11Desktop(const X11HostOptions& options = {});

// How many times a host made by OpenX11Host has waited for the server to carry out what it was
// asked to show (for tests and measurements of what showing pixels costs).
std::uint64_t RoundTripsForPresents(Host& host);

// Whether a host made by OpenX11Host shows the surface's pixels through shared memory.
bool UsesSharedMemory(Host& host, SurfaceId surface);

}  // namespace platform::host::x11
