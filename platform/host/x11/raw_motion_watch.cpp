/*
 * Switches raw pointer motion on the root window on and off, and recognises its events by the
 * major opcode found at construction.
 */
#include "platform/host/x11/raw_motion_watch.h"

#include <X11/extensions/XInput2.h>

namespace platform::host::x11 {

RawMotionWatch::RawMotionWatch(Connection& connection) : connection_(connection) {
  int opcode = 0;
  int eventBase = 0;
  int errorBase = 0;
  if (!XQueryExtension(connection_.display(), "XInputExtension", &opcode, &eventBase, &errorBase)) return;
  // Raw events of the root came with XInput 2.0.
  int major = 2;
  int minor = 0;
  if (XIQueryVersion(connection_.display(), &major, &minor) == Success) opcode_ = opcode;
}

RawMotionWatch::~RawMotionWatch() {
  if (watching_) select(false);
}

void RawMotionWatch::watch(bool on) {
  // Without XInput 2 opcode_ stays -1 and watching_ false, so neither this nor the destructor
  // sends a request.
  if (opcode_ < 0 || on == watching_) return;
  select(on);
  watching_ = on;
}

bool RawMotionWatch::claims(const XEvent& xevent) const {
  // Other extensions send GenericEvent too, so the opcode has to match before evtype means
  // anything.
  return watching_ && xevent.xcookie.type == GenericEvent && xevent.xcookie.extension == opcode_ &&
         xevent.xcookie.evtype == XI_RawMotion;
}

void RawMotionWatch::select(bool on) {
  if (connection_.lost()) return;
  // Left all zero, the mask ends the selection.
  unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
  if (on) XISetMask(bits, XI_RawMotion);
  XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof bits), bits};
  XISelectEvents(connection_.display(), connection_.root(), &mask, 1);
  XFlush(connection_.display());
}

}  // namespace platform::host::x11
