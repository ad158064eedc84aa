// What the running window manager offers, from its EWMH announcements on the root window.
#pragma once

#include <X11/Xlib.h>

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

  // Whether the window manager iconifies windows when asked. Assumed until one of ours was asked
  // and stayed as it was (a tiling window manager has no iconic state); asked again once the
  // window manager changes.
  bool iconifies() const { return present_ && iconifies_; }
  void noteDoesNotIconify() { iconifies_ = false; }

 private:
  Display* display_;
  Window root_;
  const Atoms& atoms_;
  bool present_ = false;
  bool iconifies_ = true;
  std::vector<unsigned long> supported_;
};

}  // namespace platform::host::x11
