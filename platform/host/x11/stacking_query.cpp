#include "platform/host/x11/stacking_query.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <memory>

#include "platform/host/x11/coordinates.h"
#include "platform/host/x11/properties.h"

namespace platform::host::x11 {
namespace {

struct XFreeWindows {
  void operator()(Window* p) const { XFree(p); }
};

// The root's children in the server's order, from the bottom to the top; none when the server
// cannot say.
std::vector<Window> RootChildren(Display* display, Window root) {
  Window rootReturn = None;
  Window parent = None;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, root, &rootReturn, &parent, &children, &count)) return {};
  std::unique_ptr<Window, XFreeWindows> owned(children);
  return std::vector<Window>(children, children + count);
}

// A top-level window's outer rectangle on the screen, in the layer's coordinates.
bool OuterRect(Display* display, Window topLevel, int screenHeight, Rect* rect, XWindowAttributes* attributes) {
  if (!XGetWindowAttributes(display, topLevel, attributes)) return false;
  const int border = 2 * attributes->border_width;
  *rect = FromX({attributes->x, attributes->y, attributes->width + border, attributes->height + border}, screenHeight);
  return true;
}

// The root's children in the server's order, from the bottom to the top, each with the rectangle
// it covers on the screen. A window manager's frame stands for the client it holds, so that
// the title bar counts as part of that client; a window no client list names (an override-redirect
// window of another application, a frame that outlives its closed client for a moment) is reported
// as itself, since it too may show behind ours.
std::vector<StackEntry> FromQueryTree(const Connection& connection, const std::unordered_map<Window, SurfaceId>& ours,
                                      const std::vector<unsigned long>& clients) {
  Display* display = connection.display();
  const int screenHeight = connection.screenSize().cy;
  std::unordered_map<Window, SurfaceId> byTopLevel;
  for (const auto& [window, surface] : ours) {
    if (Window topLevel = TopLevelOf(display, connection.root(), window); topLevel != None)
      byTopLevel[topLevel] = surface;
  }
  std::unordered_map<Window, Window> clientByTopLevel;
  for (unsigned long client : clients) {
    if (Window topLevel = TopLevelOf(display, connection.root(), client); topLevel != None) {
      clientByTopLevel[topLevel] = client;
    }
  }
  const std::vector<Window> children = RootChildren(display, connection.root());
  std::vector<StackEntry> entries;
  entries.reserve(children.size());
  for (std::size_t i = 0; i < children.size(); ++i) {
    StackEntry entry;
    XWindowAttributes attributes{};
    if (!OuterRect(display, children[i], screenHeight, &entry.rect, &attributes)) continue;
    if (attributes.c_class == InputOnly) continue;
    if (attributes.override_redirect && attributes.map_state != IsViewable) continue;
    entry.visible = attributes.map_state == IsViewable;
    if (auto it = byTopLevel.find(children[i]); it != byTopLevel.end()) {
      entry.ours = true;
      entry.surface = it->second;
    } else if (auto client = clientByTopLevel.find(children[i]); client != clientByTopLevel.end()) {
      // The frame may be mapped while its client is not (yet); a client already gone leaves its
      // frame to stand for itself.
      XWindowAttributes clientAttributes{};
      if (XGetWindowAttributes(display, client->second, &clientAttributes)) {
        entry.visible = entry.visible && clientAttributes.map_state == IsViewable;
        entry.foreign = client->second;
      } else {
        entry.foreign = children[i];
      }
    } else {
      entry.foreign = children[i];
    }
    entries.push_back(entry);
  }
  return entries;
}

}  // namespace

Window TopLevelOf(Display* display, Window root, Window window) {
  for (;;) {
    Window rootReturn = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &rootReturn, &parent, &children, &count)) return None;
    if (children) XFree(children);
    if (parent == root || parent == None) return window;
    window = parent;
  }
}

bool LiesAbove(Display* display, Window root, Window upper, Window lower) {
  bool lowerSeen = false;
  for (Window child : RootChildren(display, root)) {
    if (child == lower) lowerSeen = true;
    if (child == upper) return lowerSeen;
  }
  return false;
}

Window DesktopWindow(Display* display, Window root, const Atoms& atoms) {
  for (Window child : RootChildren(display, root)) {
    const auto types = ReadLongs(display, child, atoms.netWmWindowType, XA_ATOM);
    if (types && std::find(types->begin(), types->end(), atoms.netWmWindowTypeDesktop) != types->end()) {
      return child;
    }
  }
  return None;
}

std::vector<StackEntry> QueryStacking(const Connection& connection, const Atoms& atoms, const WindowManager& wm,
                                      const std::unordered_map<Window, SurfaceId>& ours) {
  std::vector<unsigned long> clients;
  if (wm.present() && wm.supports(atoms.netClientListStacking)) {
    if (auto listed = ReadLongs(connection.display(), connection.root(), atoms.netClientListStacking, XA_WINDOW)) {
      clients = std::move(*listed);
    }
  }
  return FromQueryTree(connection, ours, clients);
}

}  // namespace platform::host::x11
