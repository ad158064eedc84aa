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

  // The window manager is a live fact: one may come after us, go, die or be replaced by another
  // (--replace) at any time. Who manages the screen is read from the owner of the WM_S<screen>
  // selection and the EWMH check window. While the selection has changed hands and the new owner
  // has not announced itself yet, the window manager is changing: what happens to our windows
  // meanwhile (the old one mapping them on its way out, the server mapping those a dead one held)
  // is nobody's choice, and the windows are handed to the new one once it has announced itself.
  //
  // Reads both again. True when the window manager has settled as another one than before (or as
  // none): then every window is to be handed over.
  bool follow();
  bool changing() const { return changing_; }
  // The event may tell of a change of window manager (the check window destroyed, the
  // announcements on the root window rewritten).
  bool mayTellOfAChange(const XEvent& event) const;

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
  // and stayed as it was (a tiling window manager has no iconic state); assumed again once it
  // iconifies one all the same (it was only slow), and once the window manager changes.
  bool iconifies() const { return present_ && iconifies_; }
  void noteDoesNotIconify() { iconifies_ = false; }
  void noteIconified() { iconifies_ = true; }
  // A compositing manager draws the screen (asked each time: one may start or stop at any time).
  bool composited() const;

 private:
  // The check window, while it exists and points to itself (else the announcement is stale, left
  // behind by a window manager that has gone); None when there is none.
  Window liveCheckWindow() const;
  void readAnnouncements();

  Display* display_;
  Window root_;
  const Atoms& atoms_;
  Atom compositorSelection_;
  Atom selection_;  // WM_S<screen>
  // The window manager settled on last: the selection's owner and the check window (None: none).
  Window owner_ = None;
  Window check_ = None;
  bool changing_ = false;
  bool present_ = false;
  bool iconifies_ = true;
  std::vector<unsigned long> supported_;
  Raise raise_ = Raise::ByRequest;
};

}  // namespace platform::host::x11
