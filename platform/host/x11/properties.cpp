#include "platform/host/x11/properties.h"

#include <X11/Xatom.h>

#include <memory>

namespace platform::host::x11 {
namespace {

struct XFreeDeleter {
  void operator()(unsigned char* p) const { XFree(p); }
};

// A property as the server holds it, up to length 32-bit units; empty optional when it cannot be
// read, or when it does not exist (type None).
struct RawProperty {
  std::unique_ptr<unsigned char, XFreeDeleter> data;
  Atom type = None;
  int format = 0;
  unsigned long count = 0;  // items of the format
};

std::optional<RawProperty> Fetch(Display* display, Window window, Atom property, Atom type, long length) {
  RawProperty raw;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, property, 0, length, False, type, &raw.type, &raw.format, &raw.count,
                         &remaining, &data) != Success) {
    return std::nullopt;
  }
  raw.data.reset(data);
  if (raw.type == None) return std::nullopt;
  return raw;
}

}  // namespace

std::optional<std::vector<unsigned long>> ReadLongs(Display* display, Window window, Atom property, Atom type) {
  // Up to 64 Ki items: more than any client list or state this program reads.
  const std::optional<RawProperty> raw = Fetch(display, window, property, type, 65536);
  if (!raw || raw->format != 32) return std::nullopt;
  const auto* items = reinterpret_cast<const unsigned long*>(raw->data.get());
  return std::vector<unsigned long>(items, items + raw->count);
}

std::optional<std::string> ReadText(Display* display, Window window, Atom property, Atom type) {
  // Up to 1 MiB: a resource database is a few kilobytes.
  const std::optional<RawProperty> raw = Fetch(display, window, property, type, 262144);
  if (!raw || raw->type != type || raw->format != 8) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(raw->data.get()), raw->count);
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
