// How long one picture of the monitor that shows a window lasts.
#pragma once

#include <cstdint>

#include "platform/core/layer_instance.h"

namespace platform::core {

// Whole milliseconds, rounded up so that no two pictures fall within one refresh: 17 at 60 Hz,
// the rate taken where the host does not know the monitor's.
std::int64_t RefreshIntervalMs(Layer& layer, HWND hwnd);

}  // namespace platform::core
