#include "platform/host/x11/properties.h"

#include <X11/Xatom.h>

#include <memory>
#include <string>

namespace platform::host::x11 {
namespace {

struct XFreeDeleter {
  void operator()(unsigned char* p) const { XFree(p); }
};

// A property as the server hands it out, up to `length` 32-bit units; no data when the window or
// the property does not exist.
struct RawProperty {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  std::unique_ptr<unsigned char, XFreeDeleter> data;
};

RawProperty ReadRaw(Display* display, Window window, Atom property, Atom type, long length) {
  RawProperty read;
  unsigned long remaining = 0;
  unsigned char* raw = nullptr;
  if (XGetWindowProperty(display, window, property, 0, length, False, type, &read.type, &read.format, &read.count,
                         &remaining, &raw) != Success) {
    return {};
  }
  read.data.reset(raw);
  return read;
}

}  // namespace

std::optional<std::vector<unsigned long>> ReadLongs(Display* display, Window window, Atom property, Atom type) {
  // Up to 64 Ki items: more than any client list or state this program reads.
  const RawProperty read = ReadRaw(display, window, property, type, 65536);
  if (read.type == None || read.format != 32) return std::nullopt;
  const auto* items = reinterpret_cast<const unsigned long*>(read.data.get());
  return std::vector<unsigned long>(items, items + read.count);
}

std::string ReadUtf8(Display* display, Window window, Atom property, Atom utf8String) {
  // Names are short; a longer one is cut, not read in pieces.
  const RawProperty read = ReadRaw(display, window, property, utf8String, 256);
  if (read.type != utf8String || read.format != 8) return {};
  return std::string(reinterpret_cast<const char*>(read.data.get()), read.count);
}

void WriteLongs(Display* display, Window window, Atom property, Atom type, const std::vector<unsigned long>& items) {
  XChangeProperty(display, window, property, type, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(items.data()), static_cast<int>(items.size()));
}

void WriteUtf8(Display* display, Window window, Atom property, Atom utf8String, std::string_view text) {
  XChangeProperty(display, window, property, utf8String, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
}

void SendToRoot(Display* display, Window root, Window window, Atom type, const std::array<long, 5>& data) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = type;
  event.xclient.format = 32;
  for (std::size_t i = 0; i < data.size(); ++i) event.xclient.data.l[i] = data[i];
  XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

}  // namespace platform::host::x11
