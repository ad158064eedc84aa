// Which messages a WinGetMsg or WinPeekMsg call asks for.
#pragma once

#include "platform/types.h"

namespace platform::core {

struct MessageFilter {
  HWND hwnd = NULLHANDLE;  // NULLHANDLE: every window
  USHORT first = 0;        // first = last = 0: every message
  USHORT last = 0;

  bool matches(HWND target, USHORT msg) const {
    if (hwnd != NULLHANDLE && target != hwnd) return false;
    if (first == 0 && last == 0) return true;
    return msg >= first && msg <= last;
  }
};

}  // namespace platform::core
