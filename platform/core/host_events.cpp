#include "platform/core/host_events.h"

#include <algorithm>
#include <utility>

#include "platform/core/activation.h"
#include "platform/core/hit_test.h"
#include "platform/core/host_codes.h"
#include "platform/core/messaging.h"
#include "platform/core/scale_change.h"
#include "platform/core/update_regions.h"
#include "platform/core/visibility.h"
#include "platform/core/window_position.h"
#include "platform/monitors.h"

namespace platform::core {

namespace {

USHORT ButtonMessage(unsigned button, bool down) {
  switch (button) {
    case 1: return down ? WM_BUTTON1DOWN : WM_BUTTON1UP;
    case 2: return down ? WM_BUTTON2DOWN : WM_BUTTON2UP;
    case 3: return down ? WM_BUTTON3DOWN : WM_BUTTON3UP;
    default: return WM_NULL;
  }
}

void PostMouse(Layer& layer, const host::Event& e, USHORT msg) {
  HWND target = layer.input.capture;
  if (!target) {
    Window* top = layer.windows.topLevelWithSurface(e.surface);
    if (!top) return;
    target = DeepestWindowAt(layer, top->hwnd, e.point);
    if (!target || !AcceptsInput(layer, target)) return;
  }
  Window* w = layer.windows.findOwn(target);
  if (!w) return;
  POINTL o = layer.windows.screenOrigin(*w);
  MPARAM mp1 = MPFROM2SHORT(static_cast<USHORT>(e.point.x - o.x), static_cast<USHORT>(e.point.y - o.y));
  Post(layer, target, msg, mp1, nullptr, e.point);
}

void PostKey(Layer& layer, const host::Event& e) {
  HWND target = layer.input.focus ? layer.input.focus : layer.input.active;
  // A window disabled for a modal dialog takes no keys either.
  if (!target || !AcceptsInput(layer, target)) return;
  const USHORT vkey = VirtualKeyOf(e.key.key);
  USHORT fs = KeyFlagsOf(e.key.modifiers);
  if (e.key.ch) fs |= KC_CHAR;
  if (vkey) fs |= KC_VIRTUALKEY;
  if (e.key.up) fs |= KC_KEYUP;
  USHORT ch = e.key.ch <= 0xFFFF ? static_cast<USHORT>(e.key.ch) : 0;
  Post(layer, target, WM_CHAR, MPFROM2SHORT(fs, 1), MPFROM2SHORT(ch, vkey), e.point);
}

// A top-level window disabled while a dialog it owns runs hands the activation to that dialog,
// so that a click on it brings the dialog forward rather than taking the keyboard.
HWND EnabledDialogOf(Layer& layer, HWND hwndTop) {
  for (HWND child : layer.windows.desktop().children) {
    Window* w = layer.windows.findOwn(child);
    if (!w || w->hwnd == hwndTop || !w->visible() || (w->style & WS_DISABLED)) continue;
    Window* ownerTop = layer.windows.topLevelOf(w->owner);
    if (ownerTop && ownerTop->hwnd == hwndTop) return child;
  }
  return NULLHANDLE;
}

void FollowHostStacking(Layer& layer) {
  std::vector<host::StackEntry> stacking = layer.host().stacking();
  auto rank = [&](HWND hwnd) {
    Window* w = layer.windows.find(hwnd);
    auto it = std::find_if(stacking.begin(), stacking.end(),
                           [w](const host::StackEntry& e) { return e.ours && w && e.surface == w->surface; });
    return it - stacking.begin();
  };
  auto& order = layer.windows.desktop().children;
  std::stable_sort(order.begin(), order.end(), [&](HWND a, HWND b) { return rank(a) < rank(b); });
  layer.foreign.prune(stacking);
}

// The size a top-level window should have when the host reports r from outside (another client
// resizing the window, where no window manager enforces the limits, or a tiling window manager):
// a frame with a sizing border is held within its tracking limits, its top-left corner staying
// where it was put; any other window keeps the size the program gave it. TRUE when the
// rectangle had to change.
bool KeptToItsSize(Layer& layer, const Window& top, host::Rect& r) {
  if (top.minimized()) return false;
  LONG cx = top.cx;
  LONG cy = top.cy;
  const bool sizable = top.windowClass && top.windowClass->name == WC_FRAME && (top.style & FS_SIZEBORDER);
  if (sizable) {
    TRACKINFO ti{};
    SIZEL screen = layer.host().screenSize();
    ti.rclBoundary = {0, 0, screen.cx, screen.cy};
    ti.ptlMaxTrackSize = {screen.cx, screen.cy};
    if (!Send(layer, top.hwnd, WM_QUERYTRACKINFO, MPFROMSHORT(TF_MOVE), &ti)) return false;
    cx = std::max(std::min(r.cx, ti.ptlMaxTrackSize.x), ti.ptlMinTrackSize.x);
    cy = std::max(std::min(r.cy, ti.ptlMaxTrackSize.y), ti.ptlMinTrackSize.y);
  }
  if (cx == r.cx && cy == r.cy) return false;
  r.y += r.cy - cy;
  r.cx = cx;
  r.cy = cy;
  return true;
}

}  // namespace

void EndWindowManagerTracking(Layer& layer, POINTL releasedAt) {
  const InputState::WindowManagerTracking tracking = std::exchange(layer.input.windowManagerTracking, {});
  if (!tracking.surface) return;
  layer.host().cancelInteractiveMove(tracking.surface);
  // A window manager that took the pointer has moved the window by now, or will, to the same place.
  const Window* w = layer.windows.findOwn(tracking.hwnd);
  if (!w || w->surface != tracking.surface || !tracking.finish) return;
  const RECTL r = w->rectInParent();
  const bool untouched = r.xLeft == tracking.rect.xLeft && r.yBottom == tracking.rect.yBottom &&
                         r.xRight == tracking.rect.xRight && r.yTop == tracking.rect.yTop;
  const bool travelled = releasedAt.x != tracking.pointer.x || releasedAt.y != tracking.pointer.y;
  if (untouched && travelled) tracking.finish(releasedAt);
}

void EndReleasedWindowManagerTracking(Layer& layer) {
  if (layer.input.windowManagerTracking.surface && !(layer.host().buttons() & host::kButton1))
    EndWindowManagerTracking(layer, layer.host().pointer());
}

void HandleHostEvent(Layer& layer, const host::Event& e) {
  Window* top = layer.windows.topLevelWithSurface(e.surface);
  switch (e.kind) {
    case host::EventKind::ButtonDown:
      layer.input.windowManagerTracking = {};  // whatever the window manager did is over
      if (e.button >= 1 && e.button <= 3) layer.input.buttonToggle[e.button - 1] ^= true;
      PostMouse(layer, e, ButtonMessage(e.button, true));
      break;
    case host::EventKind::ButtonUp:
      if (e.button == 1) EndWindowManagerTracking(layer, e.point);
      PostMouse(layer, e, ButtonMessage(e.button, false));
      break;
    case host::EventKind::Motion: PostMouse(layer, e, WM_MOUSEMOVE); break;
    case host::EventKind::Key: PostKey(layer, e); break;
    case host::EventKind::Exposed:
      if (top) {
        RECTL r = ToRectl(e.rect);
        Invalidate(layer, top->hwnd, &r, true);
      }
      break;
    case host::EventKind::CloseRequested:
      if (top) Post(layer, top->hwnd, WM_CLOSE, nullptr, nullptr);
      break;
    case host::EventKind::Configured: {
      if (!top) break;
      host::Rect r = e.rect;
      // The window manager's answer to our own request is final: it sizes the window itself.
      const bool held = !e.answer && KeptToItsSize(layer, *top, r);
      const HWND hwnd = top->hwnd;
      const host::SurfaceId surface = top->surface;
      SetPosition(layer, {hwnd, HWND_TOP, r.x, r.y, r.cx, r.cy, SWP_MOVE | SWP_SIZE, true});
      if (held && layer.windows.findOwn(hwnd)) layer.host().setRect(surface, r);
      break;
    }
    case host::EventKind::Minimized:
      if (top && !top->minimized()) SetPosition(layer, {top->hwnd, HWND_TOP, 0, 0, 0, 0, SWP_MINIMIZE, true});
      break;
    case host::EventKind::Restored:
      if (top && top->minimized()) SetPosition(layer, {top->hwnd, HWND_TOP, 0, 0, 0, 0, SWP_RESTORE, true});
      break;
    case host::EventKind::Activated:
      if (!top) break;
      if (!top->visible())
        Send(layer, top->hwnd, WM_QUERYFOCUSCHAIN, nullptr, nullptr);
      else if (!(top->style & WS_DISABLED))
        Activate(layer, top->hwnd, false);
      else if (HWND dialog = EnabledDialogOf(layer, top->hwnd))
        Activate(layer, dialog, true);
      break;
    case host::EventKind::Deactivated:
      if (top) Deactivate(layer, top->hwnd);
      break;
    case host::EventKind::StackingChanged: FollowHostStacking(layer); break;
    case host::EventKind::ForeignDestroyed: {
      HWND gone = layer.foreign.handleFor(e.foreign, layer.windows);
      host::Rect place = e.rect;  // the host's word on where it was, else what the layer saw last
      if (place.cx <= 0 || place.cy <= 0) place = layer.foreign.lastPlace(e.foreign).value_or(host::Rect{});
      layer.foreign.setDying(gone, place);
      for (HWND frame : TopLevelFrames(layer)) Send(layer, frame, WM_OTHERWINDOWDESTROYED, MPFROMHWND(gone), nullptr);
      layer.foreign.clearDying();
      layer.foreign.forget(e.foreign);
      break;
    }
    case host::EventKind::MonitorsChanged:
      for (HWND frame : TopLevelFrames(layer)) Send(layer, frame, WM_MONITORSCHANGED, nullptr, nullptr);
      break;
    case host::EventKind::ScaleChanged: FollowDesktopScale(layer); break;
    case host::EventKind::PointerMoved: layer.motion.moved(); break;
    case host::EventKind::Quit:
      if (e.displayLost) layer.desktopLost = true;
      for (HWND frame : TopLevelFrames(layer)) Post(layer, frame, WM_SAVEAPPLICATION, nullptr, nullptr);
      Post(layer, NULLHANDLE, WM_QUIT, nullptr, nullptr);
      break;
  }
}

void PumpHostEvents(Layer& layer) {
  host::Event e;
  while (layer.host().nextEvent(e, 0)) HandleHostEvent(layer, e);
}

}  // namespace platform::core
