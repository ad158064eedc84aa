// The program's way onto the user's desktop: the X11 host, installed into the window system.
#include "platform/display.h"
#include "platform/host/layer.h"
#include "platform/host/x11/x11_host.h"

bool WinOpenDesktop(std::string* error) {
  auto host = platform::host::x11::OpenX11Host(error);
  if (!host) return false;
  if (!platform::core::InstallHost(std::move(host))) {
    if (error) *error = "The window system is already running on a host; the desktop cannot be opened now.";
    return false;
  }
  return true;
}
