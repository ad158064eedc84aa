/*
 * Answers what a control must know when it draws or takes a key, reading it afresh from the window
 * on each call. No state is kept here, so a changed colour, text or enabled state counts from the
 * next call on.
 */
#include "platform/controls/control_paint.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/controls/frame_look.h"
#include "platform/graphics.h"
#include "platform/window.h"

namespace platform::controls {

LONG PresColorIndex(HWND hwnd, ULONG idIndexParam, LONG fallback) {
  LONG value = 0;
  // A value of another size than a LONG counts as not set.
  return WinQueryPresParam(hwnd, idIndexParam, sizeof value, &value) == sizeof value ? value : fallback;
}

USHORT ControlTextFlags(HWND hwnd, USHORT flAlign) {
  return static_cast<USHORT>(flAlign | DT_MNEMONIC | (WinIsWindowEnabled(hwnd) ? 0 : DT_HALFTONE));
}

bool HasFocus(HWND hwnd) { return hwnd != NULLHANDLE && WinQueryFocus(HWND_DESKTOP) == hwnd; }

void DrawFocusMark(HPS hps, const RECTL& rcl, LONG color) {
  // Dots as wide as a line, a dot's width apart, along the four edges.
  const LONG w = LineWidth();
  // Below two line widths, opposite edges would overlap.
  if (rcl.xRight - rcl.xLeft < 2 * w || rcl.yTop - rcl.yBottom < 2 * w) return;
  for (LONG x = rcl.xLeft; x < rcl.xRight; x += 2 * w) {
    // The last dot is cut at the edge: with w 2 and x from 0 to 5, the dots cover 0-2 and 4-5.
    const LONG right = std::min(x + w, rcl.xRight);
    const RECTL bottom{x, rcl.yBottom, right, rcl.yBottom + w};
    const RECTL top{x, rcl.yTop - w, right, rcl.yTop};
    WinFillRect(hps, &bottom, color);
    WinFillRect(hps, &top, color);
  }
  for (LONG y = rcl.yBottom; y < rcl.yTop; y += 2 * w) {
    const LONG top = std::min(y + w, rcl.yTop);
    const RECTL left{rcl.xLeft, y, rcl.xLeft + w, top};
    const RECTL right{rcl.xRight - w, y, rcl.xRight, top};
    WinFillRect(hps, &left, color);
    WinFillRect(hps, &right, color);
  }
}

char MnemonicOf(HWND hwnd) {
  char text[256];
  const SHORT n = WinQueryWindowText(hwnd, sizeof text, text);
  for (SHORT i = 0; i + 1 < n; ++i) {
    if (text[i] == '~' && text[i + 1] != '~') {
      // toupper needs a non-negative value, hence the cast for bytes above 127.
      return static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1])));
    }
  }
  return 0;
}

}  // namespace platform::controls
