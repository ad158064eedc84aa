// What the running window manager offers, from its EWMH announcements on the root window.
//
// The window managers' ways the host allows for, each handled in one place:
// - Fluxbox maps a window it takes in iconic on the way, and writes WM_STATE after
//   (Surface::mappedBeforeItsState); drops a move of an iconic window (asked again when shown,
//   Surface::setRect); restacks only relative to a sibling (Raise::ThroughLayer); raises the
//   window it gave the keyboard 250 ms later (kAutoRaiseMs in surface.cpp).
// - Mutter ignores the initial iconic state of WM_HINTS (_NET_WM_STATE_HIDDEN written too,
//   Surface::writeInitialState); loses a window iconified while it animates its coming
//   (kMapSettleMs) and what was drawn meanwhile (kShowAgainAfterMs); takes an empty shape for
//   none (Surface::setShape); announces itself before it takes the selection over, and lets maps
//   through on its way in (follow, Surface::handOver); shadows a window cut to an outline around
//   its whole rectangle, over what shows beside the outline, unless the window says it draws its
//   own frame (_GTK_FRAME_EXTENTS, of 0 there: DeclineShadow in outline.cpp).
// - openbox may drop a request while it starts (asked again after 3 s, kAskAgainAfterMs).
// - Window managers that list no allowed actions are given 1.5 s to iconify (kIconifyWaitMs);
//   i3 has no iconic state (noteDoesNotIconify).
// - Compositing window managers may keep iconic windows mapped (Surface::hiddenWhileMapped).
// - picom keeps the shape a window manager's frame had when it was unmapped, and IceWM passes a
//   client's shape on to its frame only when it changes: a shape given back while the window is
//   iconic is given again, whole first, once it is mapped and with its pels shown again
//   (Surface::reshapeIfDue).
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
