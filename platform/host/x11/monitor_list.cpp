/*
 * Keeps the last monitor list read from the server, so that an event counts as a change only when
 * the rectangles differ. The constructor's probes decide which readers read() uses, so they must
 * come before the first read. After that follow() refreshes the list, and rects() converts the
 * kept copy without asking the server.
 */
#include "platform/host/x11/monitor_list.h"

#include <X11/extensions/Xinerama.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <memory>

namespace platform::host::x11 {

namespace {

// Order and length count too: the same monitors with another one now leading are a change.
bool SameRects(const std::vector<XRect>& a, const std::vector<XRect>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const XRect& x, const XRect& y) {
    return x.x == y.x && x.y == y.y && x.width == y.width && x.height == y.height;
  });
}

}  // namespace

MonitorList::MonitorList(Display* display, Window root) : display_(display), root_(root) {
  int errorBase = 0;
  int major = 0;
  int minor = 0;
  if (XRRQueryExtension(display_, &randrEventBase_, &errorBase) && XRRQueryVersion(display_, &major, &minor)) {
    // XRRGetMonitors needs 1.5, so 1.4 gives false and 1.5 or 2.0 true. An older RandR still sends
    // change notices, while the list then comes from Xinerama.
    randr15_ = major > 1 || (major == 1 && minor >= 5);
    // Outputs plugged in or out, and modes changed, come as screen changes.
    XRRSelectInput(display_, root_, RRScreenChangeNotifyMask);
  }
  int eventBase = 0;
  xinerama_ = XineramaQueryExtension(display_, &eventBase, &errorBase) && XineramaIsActive(display_);
  monitors_ = read();
}

bool MonitorList::follow(XEvent& xevent) {
  // The server assigns extension event numbers at run time, hence the offset from the base. A base
  // of 0 means RandR was not found.
  const bool randrChange = randrEventBase_ != 0 && xevent.type == randrEventBase_ + RRScreenChangeNotify;
  // Xlib caches the screen's size; this brings it up to date with the event.
  if (randrChange) XRRUpdateConfiguration(&xevent);
  const bool rootChange = xevent.type == ConfigureNotify && xevent.xconfigure.window == root_;
  if (!randrChange && !rootChange) return false;
  std::vector<XRect> now = read();
  if (SameRects(now, monitors_)) return false;
  monitors_ = std::move(now);
  return true;
}

std::vector<Rect> MonitorList::rects(int screenHeight) const {
  std::vector<Rect> out;
  out.reserve(monitors_.size());
  for (const XRect& r : monitors_) out.push_back(FromX(r, screenHeight));
  return out;
}

std::vector<XRect> MonitorList::read() const {
  std::vector<XRect> monitors = randr15_ ? readRandr() : std::vector<XRect>{};
  // A server that joins several X screens into one (Xinerama proper) answers RandR for its first
  // screen alone: Xinerama's list is then the longer one.
  if (xinerama_) {
    std::vector<XRect> screens = readXinerama();
    // Strictly longer: with two entries each, RandR's list stays and keeps its primary first.
    if (screens.size() > monitors.size()) monitors = std::move(screens);
  }
  return monitors;
}

std::vector<XRect> MonitorList::readRandr() const {
  int count = 0;
  // True asks for active monitors only. A null answer skips the loop and gives an empty list.
  std::unique_ptr<XRRMonitorInfo, decltype(&XRRFreeMonitors)> info(XRRGetMonitors(display_, root_, True, &count),
                                                                   &XRRFreeMonitors);
  std::vector<XRect> monitors;
  for (int i = 0; info && i < count; ++i) {
    const XRRMonitorInfo& m = info.get()[i];
    const XRect r{m.x, m.y, m.width, m.height};
    // The primary monitor leads the list.
    if (m.primary) {
      // Monitors A, B (primary), C come out as B, A, C.
      monitors.insert(monitors.begin(), r);
    } else {
      monitors.push_back(r);
    }
  }
  return monitors;
}

std::vector<XRect> MonitorList::readXinerama() const {
  int count = 0;
  // The array is a single Xlib allocation, so one XFree releases it on return.
  std::unique_ptr<XineramaScreenInfo, decltype(&XFree)> info(XineramaQueryScreens(display_, &count), &XFree);
  std::vector<XRect> monitors;
  // Xinerama names no primary screen; its first screen serves.
  for (int i = 0; info && i < count; ++i) {
    const XineramaScreenInfo& s = info.get()[i];
    monitors.push_back({s.x_org, s.y_org, s.width, s.height});
  }
  return monitors;
}

}  // namespace platform::host::x11
