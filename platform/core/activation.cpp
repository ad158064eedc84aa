/*
 * Tracks one active top-level window and one focus window in layer.input, and sends the messages
 * that go with a change. Activate and SetFocusTo call each other; this ends because each records
 * its new value before sending and skips a change already made. Handlers can change windows or
 * focus during a send, so state is checked again afterwards.
 */
#include "platform/core/activation.h"

#include "platform/core/messaging.h"

namespace platform::core {

void Activate(Layer& layer, HWND hwnd, bool tellHost) {
  Window* top = layer.windows.topLevelOf(hwnd);
  if (!top) return;
  HWND target = top->hwnd;
  if (tellHost && top->surface) layer.host().activate(top->surface);
  if (layer.input.active != target) {
    HWND old = layer.input.active;
    layer.input.active = target;
    if (old) Send(layer, old, WM_ACTIVATE, MPFROMSHORT(FALSE), MPFROMHWND(old));
    Send(layer, target, WM_ACTIVATE, MPFROMSHORT(TRUE), MPFROMHWND(target));
  }
  // The handlers just called may have destroyed target.
  if (layer.windows.find(target) && !layer.windows.isDescendant(layer.input.focus, target)) SetFocusTo(layer, target);
}

void Deactivate(Layer& layer, HWND hwnd) {
  Window* top = layer.windows.topLevelOf(hwnd);
  if (!top || layer.input.active != top->hwnd) return;
  HWND target = top->hwnd;
  layer.input.active = NULLHANDLE;
  Send(layer, target, WM_ACTIVATE, MPFROMSHORT(FALSE), MPFROMHWND(target));
  // Read after the send, since the handler may have moved the focus.
  HWND focus = layer.input.focus;
  if (focus && layer.windows.isDescendant(focus, target)) {
    layer.input.focus = NULLHANDLE;
    Send(layer, focus, WM_SETFOCUS, MPFROMHWND(NULLHANDLE), MPFROMSHORT(FALSE));
  }
}

void SetFocusTo(Layer& layer, HWND hwnd) {
  if (hwnd != NULLHANDLE && !layer.windows.findOwn(hwnd)) return;
  HWND old = layer.input.focus;
  if (old == hwnd) return;
  layer.input.focus = hwnd;
  if (old) Send(layer, old, WM_SETFOCUS, MPFROMHWND(hwnd), MPFROMSHORT(FALSE));
  // If the losing window's handler moved the focus elsewhere, hwnd isn't told that it has it.
  if (hwnd && layer.input.focus == hwnd) {
    Send(layer, hwnd, WM_SETFOCUS, MPFROMHWND(old), MPFROMSHORT(TRUE));
    Window* top = layer.windows.topLevelOf(hwnd);
    if (top && layer.input.active != top->hwnd) Activate(layer, top->hwnd, true);
  }
}

}  // namespace platform::core
