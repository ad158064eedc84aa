/*
 * Maps a window's own rectangle to the desktop by treating its two corners as points.
 */
#include "platform/controls/screen_rect.h"

#include "platform/window.h"

namespace platform::controls {

RECTL ScreenRectOf(HWND hwnd) {
  RECTL rcl{};
  WinQueryWindowRect(hwnd, &rcl);
  WinMapWindowPoints(hwnd, HWND_DESKTOP, reinterpret_cast<POINTL*>(&rcl), 2);
  return rcl;
}

}  // namespace platform::controls
