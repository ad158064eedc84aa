// Copying pels unchanged, without stretching, from a buffer onto a presentation space's canvas.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gpi/canvas.h"
#include "platform/host/host.h"
#include "platform/types.h"

namespace platform::gpi {

// Copies the part of source inside sourceRect (buffer coordinates, origin bottom-left, right/top
// exclusive) so that its lower-left corner lands on target at targetPoint (the space's
// coordinates). Pels outside the source are left alone. scratch holds the pels when source and
// target share memory.
void CopyPels(Canvas& target, POINTL targetPoint, const host::PixelBuffer& source, RECTL sourceRect,
              std::vector<std::uint32_t>& scratch);

}  // namespace platform::gpi
