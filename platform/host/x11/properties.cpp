#include "platform/host/x11/properties.h"

#include <X11/Xatom.h>

#include <memory>

namespace platform::host::x11 {
namespace {

struct XFreeDeleter {
  void operator()(unsigned char* p) const { XFree(p); }
};

}  // namespace

std::optional<std::vector<unsigned long>> ReadLongs(Display* display, Window window, Atom property, Atom type) {
  Atom actualType = None;
  int actualFormat = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* raw = nullptr;
  // Up to 64 Ki items: more than any client list or state this program reads.
  if (XGetWindowProperty(display, window, property, 0, 65536, False, type, &actualType, &actualFormat, &count,
                         &remaining, &raw) != Success) {
    return std::nullopt;
  }
  std::unique_ptr<unsigned char, XFreeDeleter> data(raw);
  if (actualType == None || actualFormat != 32) return std::nullopt;
  const auto* items = reinterpret_cast<const unsigned long*>(data.get());
  return std::vector<unsigned long>(items, items + count);
}

std::optional<std::string> ReadText(Display* display, Window window, Atom property, Atom type) {
  Atom actualType = None;
  int actualFormat = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* raw = nullptr;
  // Up to 1 MiB (the length counts 32-bit units): a resource database is a few kilobytes.
  if (XGetWindowProperty(display, window, property, 0, 262144, False, type, &actualType, &actualFormat, &count,
                         &remaining, &raw) != Success) {
    return std::nullopt;
  }
  std::unique_ptr<unsigned char, XFreeDeleter> data(raw);
  if (actualType != type || actualFormat != 8) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(data.get()), count);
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
