#include "platform/host/x11/window_manager.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <string>
#include <utility>

#include "platform/host/x11/properties.h"

namespace platform::host::x11 {

WindowManager::WindowManager(Display* display, Window root, const Atoms& atoms)
    : display_(display), root_(root), atoms_(atoms) {
  const std::string selection = "_NET_WM_CM_S" + std::to_string(DefaultScreen(display));
  compositorSelection_ = XInternAtom(display, selection.c_str(), False);
  refresh();
}

bool WindowManager::composited() const { return XGetSelectionOwner(display_, compositorSelection_) != None; }

void WindowManager::refresh() {
  present_ = false;
  iconifies_ = true;
  supported_.clear();
  raise_ = Raise::ByRequest;
  // The check window must exist and point to itself, or the announcement is stale (left behind
  // by a window manager that has gone).
  const auto check = ReadLongs(display_, root_, atoms_.netSupportingWmCheck, XA_WINDOW);
  if (!check || check->empty()) return;
  const auto self = ReadLongs(display_, (*check)[0], atoms_.netSupportingWmCheck, XA_WINDOW);
  if (!self || self->empty() || (*self)[0] != (*check)[0]) return;
  present_ = true;
  if (auto supported = ReadLongs(display_, root_, atoms_.netSupported, XA_ATOM)) supported_ = std::move(*supported);
  // Fluxbox announces the restack but acts on it only relative to a sibling, and then puts the
  // window below that one; a change of layer raises the window there.
  if (ReadText(display_, (*check)[0], atoms_.netWmName, atoms_.utf8String) == "Fluxbox" &&
      supports(atoms_.netWmStateAbove)) {
    raise_ = Raise::ThroughLayer;
  } else if (supports(atoms_.netRestackWindow)) {
    raise_ = Raise::AsPager;
  }
}

bool WindowManager::supports(Atom hint) const {
  return std::find(supported_.begin(), supported_.end(), hint) != supported_.end();
}

}  // namespace platform::host::x11
