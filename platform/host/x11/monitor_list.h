// The monitors of the X screen: RandR 1.5's monitors where the server has them, else Xinerama's
// screens (also where Xinerama knows more of them: screens joined by Xinerama proper, of which
// RandR sees the first alone), else the whole X screen as one. Kept as X counts them (origin top-left), so that a
// change of the screen's height alone does not stale them.
#pragma once

#include <X11/Xlib.h>

#include <vector>

#include "platform/host/host.h"
#include "platform/host/x11/coordinates.h"

namespace platform::host::x11 {

class MonitorList {
 public:
  // Finds the extensions, asks RandR for its notices of screen changes and reads the list.
  MonitorList(Display* display, Window root);
  MonitorList(const MonitorList&) = delete;
  MonitorList& operator=(const MonitorList&) = delete;

  // Reads the list again after an event that may change it: RandR's screen change, or a
  // ConfigureNotify of the root (which is all that adding or removing a monitor with
  // `xrandr --setmonitor` / `--delmonitor` sends). TRUE when the list is not what it was.
  bool follow(XEvent& xevent);

  // The monitors in the layer's coordinates on a screen of that height, the primary first; empty
  // when the server tells of none (the host then takes the whole screen).
  std::vector<Rect> rects(int screenHeight) const;

 private:
  std::vector<XRect> read() const;
  std::vector<XRect> readRandr() const;
  std::vector<XRect> readXinerama() const;

  Display* display_;
  Window root_;
  bool randr15_ = false;  // the server has RandR 1.5 monitors
  int randrEventBase_ = 0;
  bool xinerama_ = false;
  std::vector<XRect> monitors_;
};

}  // namespace platform::host::x11
