// The clocks: a monotonic one for timers and the local time of day for the blinks.
#pragma once

#include <cstdint>

#include "platform/host/host.h"

namespace platform::host::x11 {

std::int64_t MonotonicMs();
WallClock LocalWallClock();

}  // namespace platform::host::x11
