// Reading and writing window properties and sending requests to the window manager.
#pragma once

#include <X11/Xlib.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::host::x11 {

// A 32-bit property (atoms, windows, cardinals) as Xlib hands it out: one long per item. Empty
// optional when the window or the property does not exist or has another format.
std::optional<std::vector<unsigned long>> ReadLongs(Display* display, Window window, Atom property, Atom type);

// An 8-bit text property of the type, as it is stored. Empty optional when the window or the
// property does not exist or has another type or format.
std::optional<std::string> ReadText(Display* display, Window window, Atom property, Atom type);

void WriteLongs(Display* display, Window window, Atom property, Atom type, const std::vector<unsigned long>& items);

void WriteUtf8(Display* display, Window window, Atom property, Atom utf8String, std::string_view text);

// A client message about `window` to the root window, the way EWMH asks clients to address the
// window manager (and task bars address it too).
void SendToRoot(Display* display, Window root, Window window, Atom type, const std::array<long, 5>& data);

}  // namespace platform::host::x11
