// What a window does with a message its procedure leaves to the window system.
#include "platform/core/layer_instance.h"
#include "platform/core/messaging.h"
#include "platform/core/update_regions.h"
#include "platform/core/window_position.h"
#include "platform/window.h"

using namespace platform::core;

// - WM_CLOSE: a top-level window with an owner (a menu's pull-down, for one) is part of its
//   owner's top-level window, which is closed instead; a top-level window without one ends the
//   program's loop (WM_QUIT posted); a child window ignores it.
// - WM_PAINT: the update region is validated (nothing is drawn).
// - WM_QUERYTRACKINFO: the TRACKINFO gets the borders, the parent's area as the boundary and
//   the maximum size, and no minimum; TRUE.
// - WM_SYSCOMMAND: SC_CLOSE posts WM_CLOSE; SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE change the
//   window's state.
// - WM_CHAR goes on to the parent (not past the desktop), so keys reach a dialog from its controls.
// - Everything else: 0.
namespace {

// The top-level window that the window's owner lies in, or NULLHANDLE when it has no owner of ours.
HWND TopLevelOwner(Layer& layer, const Window& w) {
  Window* top = layer.windows.findOwn(w.owner);
  while (top && top->parent != HWND_DESKTOP && top->parent != HWND_OBJECT) top = layer.windows.findOwn(top->parent);
  return top && top->parent == HWND_DESKTOP ? top->hwnd : NULLHANDLE;
}

}  // namespace

MRESULT WinDefWindowProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  Layer* layer = RunningLayer();
  Window* w = layer ? layer->windows.findOwn(hwnd) : nullptr;
  if (!w) return nullptr;
  switch (msg) {
    case WM_CLOSE: {
      if (w->parent != HWND_DESKTOP) return nullptr;
      const HWND hwndOwnerTop = TopLevelOwner(*layer, *w);
      if (hwndOwnerTop != NULLHANDLE && hwndOwnerTop != hwnd) return Send(*layer, hwndOwnerTop, WM_CLOSE, mp1, mp2);
      Post(*layer, NULLHANDLE, WM_QUIT, nullptr, nullptr);
      return nullptr;
    }
    case WM_PAINT: Validate(*layer, hwnd, nullptr, false); return nullptr;
    case WM_QUERYTRACKINFO: {
      auto* ti = static_cast<TRACKINFO*>(mp2);
      if (!ti) return MRFROMSHORT(FALSE);
      SIZEL area = layer->host().screenSize();
      if (Window* p = layer->windows.findOwn(w->parent)) area = {p->cx, p->cy};
      ti->cxBorder = ti->cyBorder = 4;
      ti->cxGrid = ti->cyGrid = 1;
      ti->cxKeyboard = ti->cyKeyboard = 8;
      ti->rclTrack = w->rectInParent();
      ti->rclBoundary = {0, 0, area.cx, area.cy};
      ti->ptlMinTrackSize = {0, 0};
      ti->ptlMaxTrackSize = {area.cx, area.cy};
      ti->fs = SHORT1FROMMP(mp1);
      return MRFROMSHORT(TRUE);
    }
    case WM_SYSCOMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case SC_CLOSE: Post(*layer, hwnd, WM_CLOSE, nullptr, nullptr); break;
        case SC_MINIMIZE: SetPosition(*layer, {hwnd, HWND_TOP, 0, 0, 0, 0, SWP_MINIMIZE}); break;
        case SC_MAXIMIZE: SetPosition(*layer, {hwnd, HWND_TOP, 0, 0, 0, 0, SWP_MAXIMIZE}); break;
        case SC_RESTORE: SetPosition(*layer, {hwnd, HWND_TOP, 0, 0, 0, 0, SWP_RESTORE}); break;
        default: break;
      }
      return nullptr;
    case WM_CHAR:
      if (w->parent != HWND_DESKTOP && w->parent != HWND_OBJECT) return Send(*layer, w->parent, msg, mp1, mp2);
      return nullptr;
    default: return nullptr;
  }
}
