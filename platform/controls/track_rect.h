// The rectangle of a frame being moved or sized: pure arithmetic on the tracking limits.
#pragma once

#include "platform/types.h"

namespace platform::controls {

// The rectangle that tracking from start (screen coordinates) gives when the pointer has moved
// by (dx, dy): TF_MOVE moves it whole, otherwise the edges named in fs follow the pointer and the
// size stays within ptlMinTrackSize..ptlMaxTrackSize of info, the opposite edges staying put.
// With TF_ALLINBOUNDARY the result is kept inside info.rclBoundary.
RECTL TrackedRect(const RECTL& start, LONG dx, LONG dy, USHORT fs, const TRACKINFO& info);

// The size clamped to the tracking limits (the minimum wins where they cross).
SIZEL ClampedTrackSize(SIZEL size, const TRACKINFO& info);

}  // namespace platform::controls
