// How often each monitor shows a new picture: the rate of the RandR mode of the CRTC that shows
// the most of it. Read when first asked, and again after RandR told of a change (a new mode may keep
// the monitor's size).
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <optional>
#include <vector>

#include "platform/host/x11/coordinates.h"

namespace platform::host::x11 {

// Pictures a second in a mode, as its timings give it: pels a second over pels a picture, the lines
// of a double-scan mode twice, of an interlaced one each picture half; 0 for a mode without
// timings (Xvfb's).
double ModeRate(const XRRModeInfo& mode);

class RefreshRates {
 public:
  // Finds RandR; the notices of changes are asked for by the monitor list.
  RefreshRates(Display* display, Window root);

  // Hertz for the monitor at that rectangle; 0 when no CRTC with a mode of a known rate shows it.
  double of(const XRect& monitor);
  // Forgets the rates on RandR's notice of a change.
  void follow(const XEvent& xevent);

 private:
  struct Crtc {
    XRect rect;
    double hz = 0;
  };
  std::vector<Crtc> read() const;

  Display* display_;
  Window root_;
  int randrEventBase_ = -1;  // -1 without RandR
  std::optional<std::vector<Crtc>> crtcs_;
};

}  // namespace platform::host::x11
