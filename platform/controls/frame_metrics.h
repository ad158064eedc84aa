// The sizes of a frame's border and title row, from its creation flags and the system values.
#pragma once

#include "platform/controls/frame_layout.h"

namespace platform::controls {

FrameMetrics FrameMetricsFor(ULONG flCreateFlags);

}  // namespace platform::controls
