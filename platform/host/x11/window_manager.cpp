#include "platform/host/x11/window_manager.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <string>
#include <utility>

#include "platform/host/x11/properties.h"

namespace platform::host::x11 {

WindowManager::WindowManager(Display* display, Window root, const Atoms& atoms)
    : display_(display), root_(root), atoms_(atoms) {
  const std::string screen = std::to_string(DefaultScreen(display));
  compositorSelection_ = XInternAtom(display, ("_NET_WM_CM_S" + screen).c_str(), False);
  selection_ = XInternAtom(display, ("WM_S" + screen).c_str(), False);
  follow();
}

bool WindowManager::composited() const { return XGetSelectionOwner(display_, compositorSelection_) != None; }

Window WindowManager::liveCheckWindow() const {
  const auto check = ReadLongs(display_, root_, atoms_.netSupportingWmCheck, XA_WINDOW);
  if (!check || check->empty()) return None;
  const auto self = ReadLongs(display_, (*check)[0], atoms_.netSupportingWmCheck, XA_WINDOW);
  if (!self || self->empty() || (*self)[0] != (*check)[0]) return None;
  return static_cast<Window>((*check)[0]);
}

bool WindowManager::mayTellOfAChange(const XEvent& event) const {
  if (event.type == DestroyNotify) return event.xdestroywindow.window == check_;
  return event.type == PropertyNotify && event.xproperty.window == root_ &&
         (event.xproperty.atom == atoms_.netSupportingWmCheck || event.xproperty.atom == atoms_.netSupported);
}

bool WindowManager::follow() {
  const Window owner = XGetSelectionOwner(display_, selection_);
  const Window check = liveCheckWindow();
  // Settled: the same window manager as before, or none at all; a new one that has announced
  // itself (a new check window), unless that came with the old one's selection: some announce
  // themselves before they take the selection over (Mutter), others after (openbox); or the
  // selection taken by one that has announced itself already, or by one that announces nothing
  // where none did (no change). Anything else is a window manager on its way in.
  const bool same = owner == owner_ && check == check_;
  const bool none = owner == None && check == None;
  const bool announced = check != None && check != check_ && (check_ == None || owner == None || owner != owner_);
  const bool tookSelection = check == check_ && owner_ == None;
  const bool settled = same || none || announced || tookSelection;
  changing_ = !settled;
  if (!settled) return false;
  const bool changed = !same && !tookSelection;
  owner_ = owner;
  check_ = check;
  present_ = check != None;
  if (changed) {
    iconifies_ = true;
    // Its destruction is the news that it has gone. Only structure events are selected on it, as
    // on any other application's window the host watches.
    if (check != None) XSelectInput(display_, check, StructureNotifyMask);
  }
  readAnnouncements();
  return changed;
}

void WindowManager::readAnnouncements() {
  supported_.clear();
  raise_ = Raise::ByRequest;
  if (!present_) return;
  if (auto supported = ReadLongs(display_, root_, atoms_.netSupported, XA_ATOM)) supported_ = std::move(*supported);
  // Fluxbox announces the restack but acts on it only relative to a sibling, and then puts the
  // window below that one; a change of layer raises the window there.
  if (ReadText(display_, check_, atoms_.netWmName, atoms_.utf8String) == "Fluxbox" &&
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
