// What the running window manager offers, from its EWMH announcements on the root window.
#pragma once

#include <X11/Xlib.h>

#include <string>
#include <vector>

#include "platform/host/x11/atoms.h"

namespace platform::host::x11 {

class WindowManager {
 public:
  WindowManager(Display* display, Window root, const Atoms& atoms);

  // Reads the announcements again (a window manager may start or change after us).
  void refresh();

  // An EWMH window manager is running.
  bool present() const { return present_; }
  bool supports(Atom hint) const;

  // How a window it manages is brought to the top without being given the keyboard. Window
  // managers refuse or half-honour a raise an application asks for while another application is
  // active (some keep the window under the active one and mark it as asking for attention), but
  // carry out one a pager asks for; each has its own way that works.
  enum class Raise {
    AsPager,       // _NET_RESTACK_WINDOW from a pager, on top of the window's layer
    ByRequest,     // a plain restack request (XRaiseWindow), for one that offers no restack
    ThroughLayer,  // into the layer above and back, which leaves the window on top of its own
  };
  Raise raiseWay() const { return raise_; }
  // Whether the window manager iconifies windows when asked. Assumed until one of ours was asked
  // and stayed as it was (a tiling window manager has no iconic state); asked again once the
  // window manager changes.
  bool iconifies() const { return present_ && iconifies_; }
  void noteDoesNotIconify() { iconifies_ = false; }
  // A compositing manager draws the screen (asked each time: one may start or stop at any time).
  bool composited() const;

 private:
  Display* display_;
  Window root_;
  const Atoms& atoms_;
  Atom compositorSelection_;
  bool present_ = false;
  bool iconifies_ = true;
  std::vector<unsigned long> supported_;
  Raise raise_ = Raise::ByRequest;
};

}  // namespace platform::host::x11
