/*
 * Answers a monitor's refresh rate from a list of CRTC rectangles and rates, read from RandR on
 * the first question and then kept. A screen change passed to follow() drops the list, so the next
 * of() reads it anew. Without RandR the list is empty and the answer 0.
 */
#include "platform/host/x11/refresh_rates.h"

#include <algorithm>
#include <memory>

namespace platform::host::x11 {

namespace {

long SharedArea(const XRect& a, const XRect& b) {
  const long cx = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  const long cy = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  // Both must be positive: for rectangles apart on both axes, two negative spans would multiply to
  // a positive area.
  return cx > 0 && cy > 0 ? cx * cy : 0;
}

}  // namespace

double ModeRate(const XRRModeInfo& mode) {
  double lines = mode.vTotal;
  if (mode.modeFlags & RR_DoubleScan) lines *= 2;
  if (mode.modeFlags & RR_Interlace) lines /= 2;
  if (mode.hTotal == 0 || lines <= 0) return 0;
  // For example, 148500000 pels a second over 2200 by 1125 pels give 60.
  return static_cast<double>(mode.dotClock) / (mode.hTotal * lines);
}

RefreshRates::RefreshRates(Display* display, Window root) : display_(display), root_(root) {
  int errorBase = 0;
  if (!XRRQueryExtension(display_, &randrEventBase_, &errorBase)) randrEventBase_ = -1;
}

void RefreshRates::follow(const XEvent& xevent) {
  if (randrEventBase_ >= 0 && xevent.type == randrEventBase_ + RRScreenChangeNotify) crtcs_.reset();
}

double RefreshRates::of(const XRect& monitor) {
  if (!crtcs_) crtcs_ = read();
  const Crtc* best = nullptr;
  long bestArea = 0;
  for (const Crtc& c : *crtcs_) {
    const long area = SharedArea(c.rect, monitor);
    // A CRTC that shares nothing is never chosen; among equals, as with mirrored outputs, the
    // first stays.
    if (area > bestArea) {
      best = &c;
      bestArea = area;
    }
  }
  return best ? best->hz : 0;
}

std::vector<RefreshRates::Crtc> RefreshRates::read() const {
  std::vector<Crtc> crtcs;
  if (randrEventBase_ < 0) return crtcs;
  // The Current call returns what the server already knows, without a slow probe of the outputs.
  std::unique_ptr<XRRScreenResources, decltype(&XRRFreeScreenResources)> resources(
      XRRGetScreenResourcesCurrent(display_, root_), &XRRFreeScreenResources);
  if (!resources) return crtcs;
  for (int i = 0; i < resources->ncrtc; ++i) {
    std::unique_ptr<XRRCrtcInfo, decltype(&XRRFreeCrtcInfo)> crtc(
        XRRGetCrtcInfo(display_, resources.get(), resources->crtcs[i]), &XRRFreeCrtcInfo);
    if (!crtc || crtc->mode == None) continue;
    for (int m = 0; m < resources->nmode; ++m) {
      const XRRModeInfo& mode = resources->modes[m];
      if (mode.id != crtc->mode) continue;
      crtcs.push_back({XRect{crtc->x, crtc->y, static_cast<int>(crtc->width), static_cast<int>(crtc->height)},
                       ModeRate(mode)});
    }
  }
  return crtcs;
}

}  // namespace platform::host::x11
