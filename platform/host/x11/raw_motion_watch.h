// The pointer's motion anywhere on the screen: XInput 2 raw motion on the root window. It comes for
// every motion of every pointing device, whoever holds the pointer, and takes nothing from anyone.
#pragma once

#include <X11/Xlib.h>

#include "platform/host/x11/connection.h"

namespace platform::host::x11 {

class RawMotionWatch {
 public:
  // Finds XInput 2; without it the watch is never on, and the program goes on with its ticks.
  explicit RawMotionWatch(Connection& connection);
  ~RawMotionWatch();
  RawMotionWatch(const RawMotionWatch&) = delete;
  RawMotionWatch& operator=(const RawMotionWatch&) = delete;

  void watch(bool on);
  // Whether the event is a raw motion that this watch asked for.
  bool claims(const XEvent& xevent) const;

 private:
  void select(bool on);

  Connection& connection_;
  int opcode_ = -1;  // XInput's major opcode; -1 without XInput 2
  bool watching_ = false;
};

}  // namespace platform::host::x11
