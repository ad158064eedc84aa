/*
 * Carries the controls' requests to the layer's class registry, window tree, display scale and
 * host. Functions look the layer up on every call and give a neutral answer, such as false,
 * NULLHANDLE or the unscaled size, when there is none. Requests to the window manager name a
 * surface, so they first climb from the given window to its top-level one; SetPopup alone takes
 * the window as it is.
 */
#include "platform/core/toolkit.h"

#include "platform/core/hit_test.h"
#include "platform/core/host_codes.h"
#include "platform/core/host_events.h"
#include "platform/core/layer_instance.h"
#include "platform/core/messaging.h"

namespace platform::core {

bool RegisterBuiltinClass(PCSZ name, PFNWP proc, ULONG classStyle, USHORT cbWindowData) {
  Layer* layer = RunningLayer();
  return layer && name && layer->classes.add({name, proc, classStyle, cbWindowData, true});
}

bool IsClassRegistered(PCSZ name) {
  Layer* layer = RunningLayer();
  return layer && name && layer->classes.find(name);
}

bool IsWindowOfClass(HWND hwnd, PCSZ name) {
  Layer* layer = RunningLayer();
  Window* w = layer ? layer->windows.findOwn(hwnd) : nullptr;
  return w && name && w->windowClass && w->windowClass->name == name;
}

HWND WindowFromScreenPoint(POINTL screen) {
  Layer* layer = RunningLayer();
  if (!layer) return NULLHANDLE;
  std::vector<host::StackEntry> stacking = layer->host().stacking();
  // The stacking runs from bottom to top, so walking it backwards meets the topmost window first.
  for (auto it = stacking.rbegin(); it != stacking.rend(); ++it) {
    const host::Rect& r = it->rect;
    if (!it->visible || screen.x < r.x || screen.x >= r.x + r.cx || screen.y < r.y || screen.y >= r.y + r.cy) continue;
    // Another application's window covers ours at this point, so the search ends here and does not
    // go on to lower ones.
    if (!it->ours) return NULLHANDLE;
    Window* top = layer->windows.topLevelWithSurface(it->surface);
    return top ? DeepestWindowAt(*layer, top->hwnd, screen) : NULLHANDLE;
  }
  return NULLHANDLE;
}

bool RunModalLoop(HAB hab, const std::function<bool()>& done) {
  QMSG qmsg{};
  while (!done()) {
    if (!WinGetMsg(hab, &qmsg, NULLHANDLE, 0, 0)) {
      // WinGetMsg has already taken WM_QUIT off the queue; both parameters go back with it, so the
      // outer loop sees the same message.
      WinPostMsg(NULLHANDLE, WM_QUIT, qmsg.mp1, qmsg.mp2);
      return false;
    }
    WinDispatchMsg(hab, &qmsg);
  }
  return true;
}

LONG ScaledPels(LONG pelsAt96) {
  Layer* layer = RunningLayer();
  return layer ? layer->scale.Pels(pelsAt96) : pelsAt96;
}

LONG PictureZoom() {
  Layer* layer = RunningLayer();
  return layer ? layer->scale.PictureZoom() : 1;
}

HAB AnchorBlock() { return RunningLayer() ? kTheAnchorBlock : NULLHANDLE; }

std::int64_t MonotonicMs() {
  Layer* layer = CurrentLayer();
  return layer ? layer->host().monotonicMs() : 0;
}

namespace {
// Gives 0 without a layer, a top-level window or a surface. A nonzero result therefore also proves
// that layer is not null, which the callers rely on.
host::SurfaceId SurfaceHolding(Layer* layer, HWND hwnd) {
  Window* top = layer ? layer->windows.topLevelOf(hwnd) : nullptr;
  return top ? top->surface : 0;
}
}  // namespace

bool BeginWindowManagerTracking(HWND hwnd, USHORT trackFlags, POINTL screenPointer, unsigned button,
                                std::function<void(POINTL)> finish) {
  Layer* layer = RunningLayer();
  Window* top = layer ? layer->windows.topLevelOf(hwnd) : nullptr;
  if (!top || !top->surface ||
      !layer->host().beginInteractiveMove(top->surface, EdgesOf(trackFlags), screenPointer, button))
    return false;
  // Stored only once the host has accepted, so a refusal leaves the tracking state and the window
  // as they were.
  layer->input.windowManagerTracking = {top->surface, top->hwnd, screenPointer, top->rectInParent(), std::move(finish)};
  // Released already (a quick tap): a move begun now would follow the pointer with no button held.
  if (button == 1) EndReleasedWindowManagerTracking(*layer);
  // True even if the button was up already: the request was accepted, so the frame must not start
  // tracking by itself.
  return true;
}

void SetWindowSizeLimits(HWND hwnd, SIZEL minimum, SIZEL maximum) {
  Layer* layer = RunningLayer();
  if (host::SurfaceId surface = SurfaceHolding(layer, hwnd)) layer->host().setSizeLimits(surface, minimum, maximum);
}

void SetWindowIcon(HWND hwnd, const std::vector<host::PixelBuffer>& sizes) {
  Layer* layer = RunningLayer();
  if (host::SurfaceId surface = SurfaceHolding(layer, hwnd)) layer->host().setIcon(surface, sizes);
}

void SetDialogOwner(HWND hwndDlg, HWND hwndOwner) {
  Layer* layer = RunningLayer();
  if (host::SurfaceId dialog = SurfaceHolding(layer, hwndDlg)) {
    // The dialog must have a surface, but the owner's may be 0 and is passed on as such.
    layer->host().setDialogOwner(dialog, SurfaceHolding(layer, hwndOwner));
  }
}

void SetPopup(HWND hwnd) {
  Layer* layer = RunningLayer();
  Window* w = layer ? layer->windows.findOwn(hwnd) : nullptr;
  // Without the climb to the top-level window, a call for a window that has no surface does
  // nothing, where it would otherwise turn the window around it into a popup.
  if (w && w->surface) layer->host().setPopup(w->surface, true);
}

bool GrabPointer(HWND hwnd) {
  Layer* layer = RunningLayer();
  host::SurfaceId surface = SurfaceHolding(layer, hwnd);
  return surface && layer->host().grabPointer(surface);
}

void ReleasePointer() {
  if (Layer* layer = RunningLayer()) layer->host().releasePointer();
}

}  // namespace platform::core
