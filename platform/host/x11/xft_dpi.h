// The resolution the desktop asks text to be drawn at, as it publishes it in its resource database
// (the root window's RESOURCE_MANAGER, "name: value" lines): the resource Xft.dpi.
#pragma once

#include <optional>
#include <string_view>

namespace platform::host::x11 {

// The database's Xft.dpi when it is a positive number; none when the resource is missing or is not
// one ("high", "192dpi", "0").
std::optional<double> XftDpi(std::string_view resources);

}  // namespace platform::host::x11
