// The default colour table: the sixteen classic colours and the system colours, as RGB.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace platform::gpi {

// 0x00RRGGBB for a colour index; an index the table does not know gives black.
std::uint32_t RgbFromColorIndex(LONG color);

// The opaque ARGB32 pel that draws a colour index.
inline std::uint32_t PelFromColorIndex(LONG color) { return 0xFF000000u | RgbFromColorIndex(color); }

}  // namespace platform::gpi
