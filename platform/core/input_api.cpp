// Activation, focus, capture, the pointer and the mouse buttons' state.
#include "platform/core/activation.h"
#include "platform/core/layer_instance.h"
#include "platform/window.h"

using namespace platform::core;

HWND WinQueryActiveWindow(HWND) {
  Layer* layer = RunningLayer();
  return layer ? layer->input.active : NULLHANDLE;
}

BOOL WinSetActiveWindow(HWND, HWND hwnd) {
  Layer* layer = RunningLayer();
  if (!layer || !layer->windows.topLevelOf(hwnd)) return FALSE;
  Activate(*layer, hwnd, true);
  return TRUE;
}

HWND WinQueryFocus(HWND) {
  Layer* layer = RunningLayer();
  return layer ? layer->input.focus : NULLHANDLE;
}

BOOL WinSetFocus(HWND, HWND hwndFocus) {
  Layer* layer = RunningLayer();
  if (!layer || (hwndFocus && !layer->windows.findOwn(hwndFocus))) return FALSE;
  SetFocusTo(*layer, hwndFocus);
  return TRUE;
}

// NULLHANDLE releases the capture.
BOOL WinSetCapture(HWND, HWND hwnd) {
  Layer* layer = RunningLayer();
  if (!layer || (hwnd && !layer->windows.findOwn(hwnd))) return FALSE;
  layer->input.capture = hwnd;
  return TRUE;
}

HWND WinQueryCapture(HWND) {
  Layer* layer = RunningLayer();
  return layer ? layer->input.capture : NULLHANDLE;
}

BOOL WinQueryPointerPos(HWND, POINTL* pptl) {
  Layer* layer = RunningLayer();
  if (!layer || !pptl) return FALSE;
  *pptl = layer->host().pointer();
  return TRUE;
}

// The mouse buttons: bit 15 from the host's button state now, bit 0 flips with each press the
// layer has seen. Keys of the keyboard are not tracked and read as up.
SHORT WinGetKeyState(HWND, SHORT vkey) {
  Layer* layer = RunningLayer();
  if (!layer || vkey < VK_BUTTON1 || vkey > VK_BUTTON3) return 0;
  unsigned index = static_cast<unsigned>(vkey - VK_BUTTON1);
  bool down = (layer->host().buttons() & (1u << index)) != 0;
  return static_cast<SHORT>((down ? 0x8000 : 0) | (layer->input.buttonToggle[index] ? 1 : 0));
}
