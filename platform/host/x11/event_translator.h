// Turns X events into the host's events, keeping the little state that needs: exposures merged
// until the last of a burst, and which of our surfaces is active. What the server says of a
// surface's life with the window manager it reports to the surface, which decides what it means.
#pragma once

#include <X11/Xlib.h>

#include <deque>
#include <unordered_map>

#include "platform/host/host.h"
#include "platform/host/x11/atoms.h"
#include "platform/host/x11/connection.h"
#include "platform/host/x11/coordinates.h"
#include "platform/host/x11/destroy_watch.h"
#include "platform/host/x11/surface.h"
#include "platform/host/x11/surface_directory.h"
#include "platform/host/x11/window_manager.h"

namespace platform::host::x11 {

class EventTranslator {
 public:
  EventTranslator(Connection& connection, const Atoms& atoms, WindowManager& wm, SurfaceDirectory& surfaces,
                  DestroyWatch& watch);

  // Appends what the X event means (often nothing) to out.
  void translate(XEvent& xevent, std::deque<Event>& out);

  // A surface is going away: forget what was kept about it.
  void forget(SurfaceId surface, Window window);

 private:
  void onExpose(const XExposeEvent& e, Surface& surface, std::deque<Event>& out);
  // A report of the window's place from an event with that serial; mayAnswer when the event can
  // be the window manager's answer to a request of ours.
  void onConfigure(Surface& surface, int width, int height, unsigned long serial, bool mayAnswer,
                   std::deque<Event>& out);
  void onClientMessage(const XClientMessageEvent& e, std::deque<Event>& out);
  void onProperty(const XPropertyEvent& e, std::deque<Event>& out);
  void onRootChange(XEvent& xevent, std::deque<Event>& out);
  void coveredByAnother(const XConfigureEvent& e);
  // What the surface made of the server's report, as the program is to hear it.
  void tell(const Surface& surface, Surface::News news, std::deque<Event>& out);
  void setActive(SurfaceId surface, std::deque<Event>& out);
  static void pushStackingChanged(std::deque<Event>& out);

  Connection& connection_;
  const Atoms& atoms_;
  WindowManager& wm_;
  SurfaceDirectory& surfaces_;
  DestroyWatch& watch_;
  std::unordered_map<Window, XRect> exposed_;
  SurfaceId active_ = 0;
  // Another application's window that has the keyboard (the window manager's frame of it), and
  // since when.
  Window foreignActive_ = None;
  std::int64_t foreignActiveSince_ = 0;
};

}  // namespace platform::host::x11
