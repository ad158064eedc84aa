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

// A top-level window's outer rectangle on the screen, in the layer's coordinates.
bool OuterRect(Display* display, Window topLevel, int screenHeight, Rect* rect, XWindowAttributes* attributes) {
  if (!XGetWindowAttributes(display, topLevel, attributes)) return false;
  const int border = 2 * attributes->border_width;
  *rect = FromX({attributes->x, attributes->y, attributes->width + border, attributes->height + border}, screenHeight);
  return true;
}

std::vector<StackEntry> FromClientList(const Connection& connection, const std::vector<unsigned long>& clients,
                                       const std::unordered_map<Window, SurfaceId>& ours) {
  Display* display = connection.display();
  const int screenHeight = connection.screenSize().cy;
  std::vector<StackEntry> entries;
  entries.reserve(clients.size() + ours.size());
  std::vector<SurfaceId> listed;
  for (unsigned long client : clients) {
    XWindowAttributes clientAttributes{};
    if (!XGetWindowAttributes(display, client, &clientAttributes)) continue;
    const Window topLevel = TopLevelOf(display, connection.root(), client);
    StackEntry entry;
    XWindowAttributes frameAttributes{};
    if (topLevel == None || !OuterRect(display, topLevel, screenHeight, &entry.rect, &frameAttributes)) continue;
    entry.visible = clientAttributes.map_state == IsViewable;
    if (auto it = ours.find(client); it != ours.end()) {
      entry.ours = true;
      entry.surface = it->second;
      listed.push_back(it->second);
    } else {
      entry.foreign = client;
    }
    entries.push_back(entry);
  }
  // Ours that the window manager does not list: a pop-up on the screen lies above everything
  // (window managers keep below the override-redirect windows); the others are not mapped and
  // go below everything.
  std::vector<StackEntry> bottom;
  for (const auto& [window, surface] : ours) {
    if (std::find(listed.begin(), listed.end(), surface) != listed.end()) continue;
    StackEntry entry;
    XWindowAttributes attributes{};
    if (!OuterRect(display, window, screenHeight, &entry.rect, &attributes)) continue;
    entry.ours = true;
    entry.surface = surface;
    entry.visible = attributes.map_state == IsViewable;
    if (attributes.override_redirect && entry.visible) {
      entries.push_back(entry);
    } else {
      bottom.push_back(entry);
    }
  }
  entries.insert(entries.begin(), bottom.begin(), bottom.end());
  return entries;
}

std::vector<StackEntry> FromQueryTree(const Connection& connection, const std::unordered_map<Window, SurfaceId>& ours) {
  Display* display = connection.display();
  const int screenHeight = connection.screenSize().cy;
  std::unordered_map<Window, SurfaceId> byTopLevel;
  for (const auto& [window, surface] : ours) {
    if (Window topLevel = TopLevelOf(display, connection.root(), window); topLevel != None) byTopLevel[topLevel] = surface;
  }
  Window rootReturn = None;
  Window parent = None;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, connection.root(), &rootReturn, &parent, &children, &count)) return {};
  std::unique_ptr<Window, XFreeWindows> owned(children);
  std::vector<StackEntry> entries;
  entries.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    StackEntry entry;
    XWindowAttributes attributes{};
    if (!OuterRect(display, children[i], screenHeight, &entry.rect, &attributes)) continue;
    if (attributes.c_class == InputOnly) continue;
    if (attributes.override_redirect && attributes.map_state != IsViewable) continue;
    entry.visible = attributes.map_state == IsViewable;
    if (auto it = byTopLevel.find(children[i]); it != byTopLevel.end()) {
      entry.ours = true;
      entry.surface = it->second;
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

Window DesktopWindow(Display* display, Window root, const Atoms& atoms) {
  Window rootReturn = None;
  Window parent = None;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, root, &rootReturn, &parent, &children, &count)) return None;
  std::unique_ptr<Window, XFreeWindows> owned(children);
  for (unsigned i = 0; i < count; ++i) {
    const auto types = ReadLongs(display, children[i], atoms.netWmWindowType, XA_ATOM);
    if (types && std::find(types->begin(), types->end(), atoms.netWmWindowTypeDesktop) != types->end()) {
      return children[i];
    }
  }
  return None;
}

std::vector<StackEntry> QueryStacking(const Connection& connection, const Atoms& atoms, const WindowManager& wm,
                                      const std::unordered_map<Window, SurfaceId>& ours) {
  if (wm.present() && wm.supports(atoms.netClientListStacking)) {
    if (auto clients = ReadLongs(connection.display(), connection.root(), atoms.netClientListStacking, XA_WINDOW)) {
      return FromClientList(connection, *clients, ours);
    }
  }
  return FromQueryTree(connection, ours);
}

}  // namespace platform::host::x11
