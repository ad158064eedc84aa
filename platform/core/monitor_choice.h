// The monitors as the layer hands them to the program, and which of them a rectangle is on.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/host/host.h"

namespace platform::core {

// The host's monitors as screen rectangles, the primary first. Monitors without an area are left
// out; when none is left, the whole screen is the one monitor.
std::vector<RECTL> MonitorRects(host::Host& host);

// The index in monitors (never empty) of the monitor that shows the most of rcl; when none shows
// any of it, of the one nearest to it. Ties go to the one listed first.
std::size_t MonitorShowingMost(const std::vector<RECTL>& monitors, const RECTL& rcl);

}  // namespace platform::core
