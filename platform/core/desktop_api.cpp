// Opening the desktop, and what the program may ask about it.
#include "platform/core/layer.h"
#include "platform/core/layer_instance.h"
#include "platform/display.h"

// Tries the hosts in order and installs the first that opens; error is written only on failure.
bool WinOpenDesktop(std::span<const DESKTOPHOST> hosts, std::string* error) {
  if (platform::core::RunningLayer()) {
    if (error) *error = "The window system is already running on a host; the desktop cannot be opened now.";
    return false;
  }
  std::string why = "No desktop to open.";
  for (const DESKTOPHOST& entry : hosts) {
    if (!entry.open) continue;
    std::string failure;
    if (std::unique_ptr<platform::host::Host> host = entry.open(&failure)) {
      return platform::core::InstallHost(std::move(host));
    }
    // Each failure overwrites the last, so the caller hears only from the final host tried.
    why = std::move(failure);
  }
  if (error) *error = std::move(why);
  return false;
}

bool WinQueryDesktopLost() {
  // CurrentLayer, unlike RunningLayer, also answers before initialisation; once the layer is gone
  // the result is false.
  platform::core::Layer* layer = platform::core::CurrentLayer();
  return layer && layer->desktopLost;
}
