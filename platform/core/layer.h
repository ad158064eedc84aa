// The window-system layer's life: which host it runs on, and what tests and tools may ask of it.
// WinOpenDesktop (display.h) installs the host it opens through InstallHost; a test may install
// one of its own making directly.
//
//   platform::core::InstallHost(std::make_unique<MyHost>());   // before WinInitialize
//   HAB hab = WinInitialize(0);
//   ...
//   WinTerminate(hab);   // destroys every window left, releases the host: the layer is gone
//
// After WinTerminate a new host can be installed and the layer run again from scratch, which is
// how each test gets a fresh window system.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/host/host.h"
#include "platform/types.h"

namespace platform::core {

// Installs the host for the next WinInitialize. Refused (false) while the layer is initialised.
bool InstallHost(std::unique_ptr<host::Host> host);
// The host installed, or nullptr.
host::Host* CurrentHost();
// Whether WinInitialize has run and WinTerminate has not.
bool LayerRunning();

// When the earliest running timer is next due, on the host's monotonic clock.
std::optional<std::int64_t> NextTimerDue();
// When the next WM_POINTERMOTION may be handed out, when the pointer has moved since the last.
std::optional<std::int64_t> NextPointerMotionDue();
// The switch-list entries the program has added, oldest first.
std::vector<SWCNTRL> SwitchEntries();

}  // namespace platform::core
