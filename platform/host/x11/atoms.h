// The X atoms the host uses, interned together in one round trip.
#pragma once

#include <X11/Xlib.h>

namespace platform::host::x11 {

// Atom values belong to the server that gave them out, so a set is good only for the display it
// was built with. The fields have no defaults; the constructor sets each one.
struct Atoms {
  explicit Atoms(Display* display);

  Atom wmProtocols;
  Atom wmDeleteWindow;
  // Serves as both the name and the type of the property when the state is read.
  Atom wmState;
  Atom wmChangeState;
  Atom motifWmHints;
  Atom utf8String;
  Atom netSupported;
  Atom netSupportingWmCheck;
  Atom netClientList;
  Atom netClientListStacking;
  Atom netActiveWindow;
  Atom netWmName;
  Atom netWmIconName;
  Atom netWmIcon;
  Atom netWmPid;
  Atom netWmPing;
  Atom netWmState;
  // A value looked for in the netWmState list, not a property of its own.
  Atom netWmStateHidden;
  Atom netWmStateSkipTaskbar;
  Atom netWmStateSkipPager;
  Atom netWmStateAbove;
  Atom netWmUserTime;
  Atom netWmWindowType;
  Atom netWmWindowTypeNormal;
  Atom netWmWindowTypeDesktop;
  Atom netWmWindowTypeDialog;
  Atom netWmWindowTypeDropdownMenu;
  Atom netWmMoveResize;
  Atom netRestackWindow;
  Atom netWmStateDemandsAttention;
  Atom netWmAllowedActions;
  Atom netWmActionMinimize;
};

}  // namespace platform::host::x11
