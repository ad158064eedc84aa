// Opening the window system on a headless desktop, as a test or a tool does.
#pragma once

#include "platform/host/headless/headless_host.h"
#include "platform/types.h"

namespace platform::harness {

// Opens the desktop (WinOpenDesktop, before WinInitialize) on a new headless host and returns it;
// the layer owns it until WinTerminate. Throws std::logic_error while the layer runs.
host::headless::HeadlessHost& InstallHeadlessHost(SIZEL screen = {640, 480});

}  // namespace platform::harness
