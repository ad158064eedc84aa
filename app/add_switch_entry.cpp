/*
 * Registers the frame in the switch list under the process that owns it, so hwndFrame must already
 * exist.
 */
#include "app/add_switch_entry.h"

#include <cstring>

#include "app/globals.h"
#include "platform/window.h"

void AddSwitchEntry() {
  PID pid;
  TID tid;
  WinQueryWindowProcess(hwndFrame, &pid, &tid);

  SWCNTRL swctl = {};
  swctl.hwnd = hwndFrame;
  swctl.hwndIcon = NULLHANDLE;
  swctl.hprog = NULLHANDLE;
  swctl.idProcess = pid;
  swctl.idSession = 0;
  swctl.uchVisibility = SWL_VISIBLE;
  swctl.fbJump = SWL_JUMPABLE;
  // The count includes the terminating zero: eight bytes.
  std::memcpy(swctl.szSwtitle, "Glinter", sizeof "Glinter");

  WinAddSwitchEntry(&swctl);
}
