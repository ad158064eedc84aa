// Positions, sizes, visibility and the coordinates of windows, ours and other applications'.
#include <algorithm>

#include "platform/core/layer_instance.h"
#include "platform/core/visibility.h"
#include "platform/core/window_position.h"
#include "platform/window.h"

using namespace platform::core;

namespace {

// A window's rectangle in its parent (the screen for top-level and foreign windows).
bool PlaceOf(Layer& layer, HWND hwnd, RECTL& place, HWND& parent) {
  // When this returns false, place and parent are left unset, so callers must test the result
  // before reading them.
  if (hwnd == HWND_DESKTOP) {
    SIZEL s = layer.host().screenSize();
    place = {0, 0, s.cx, s.cy};
    parent = NULLHANDLE;
    return true;
  }
  if (Window* w = layer.windows.findOwn(hwnd)) {
    place = w->rectInParent();
    parent = w->parent;
    return true;
  }
  if (auto id = layer.foreign.idOf(hwnd)) {
    // The host's current entry wins; the place remembered for a dying window serves only once the
    // host no longer lists it.
    auto entry = FindForeign(layer.host().stacking(), *id);
    auto dying = layer.foreign.dyingPlace(hwnd);
    if (!entry && !dying) return false;
    place = ToRectl(entry ? entry->rect : *dying);
    parent = HWND_DESKTOP;
    return true;
  }
  return false;
}

// The lower left corner of a window on the screen. PlaceOf cannot answer this for our own windows,
// whose rectangles are relative to their parents, so the tree works those out; a foreign window's
// place is in screen coordinates already.
bool ScreenOrigin(Layer& layer, HWND hwnd, POINTL& origin) {
  if (hwnd == HWND_DESKTOP) {
    origin = {0, 0};
    return true;
  }
  if (Window* w = layer.windows.findOwn(hwnd)) {
    origin = layer.windows.screenOrigin(*w);
    return true;
  }
  RECTL place;
  HWND parent;
  if (!PlaceOf(layer, hwnd, place, parent)) return false;
  origin = {place.xLeft, place.yBottom};
  return true;
}

}  // namespace

BOOL WinSetWindowPos(HWND hwnd, HWND hwndInsertBehind, LONG x, LONG y, LONG cx, LONG cy, USHORT fs) {
  Layer* layer = RunningLayer();
  return layer && SetPosition(*layer, {hwnd, hwndInsertBehind, x, y, cx, cy, fs, false}) ? TRUE : FALSE;
}

BOOL WinShowWindow(HWND hwnd, BOOL fShow) {
  // Only the show or hide flag is passed, so the zeros ask for no move or resize.
  return WinSetWindowPos(hwnd, NULLHANDLE, 0, 0, 0, 0, fShow ? SWP_SHOW : SWP_HIDE);
}

BOOL WinQueryWindowPos(HWND hwnd, SWP* pswp) {
  Layer* layer = RunningLayer();
  RECTL place;
  HWND parent;
  if (!layer || !pswp || !PlaceOf(*layer, hwnd, place, parent)) return FALSE;
  // Stays 0 for a foreign window, which means that its state is not told here, not that it is
  // hidden.
  USHORT fs = 0;
  if (Window* w = layer->windows.findOwn(hwnd)) {
    if (w->style & WS_MINIMIZED) fs |= SWP_MINIMIZE;
    if (w->style & WS_MAXIMIZED) fs |= SWP_MAXIMIZE;
    // This is the window's own flag alone: a child of a hidden parent can still report SWP_SHOW,
    // while WinIsWindowVisible looks at the parents too.
    fs |= w->visible() ? SWP_SHOW : SWP_HIDE;
  }
  *pswp = SWP{fs, place.yTop - place.yBottom, place.xRight - place.xLeft, place.yBottom, place.xLeft, NULLHANDLE, hwnd};
  return TRUE;
}

// The rectangle is in the window's own coordinates, so it starts at 0, 0: a place of 10, 20 to
// 110, 70 gives 0, 0, 100, 50.
BOOL WinQueryWindowRect(HWND hwnd, RECTL* prcl) {
  Layer* layer = RunningLayer();
  RECTL place;
  HWND parent;
  if (!layer || !prcl || !PlaceOf(*layer, hwnd, place, parent)) return FALSE;
  *prcl = {0, 0, place.xRight - place.xLeft, place.yTop - place.yBottom};
  return TRUE;
}

BOOL WinMapWindowPoints(HWND hwndFrom, HWND hwndTo, POINTL* aptl, LONG cptl) {
  Layer* layer = RunningLayer();
  POINTL from, to;
  // Both origins are found before any point is touched, so a failed call leaves the array as it
  // was.
  if (!layer || !aptl || cptl < 0 || !ScreenOrigin(*layer, hwndFrom, from) || !ScreenOrigin(*layer, hwndTo, to))
    return FALSE;
  // Each point goes through screen coordinates: with origins 100, 50 and 30, 20, the point 5, 5
  // becomes 75, 35. No points at all still counts as success.
  for (LONG i = 0; i < cptl; ++i) {
    aptl[i].x += from.x - to.x;
    aptl[i].y += from.y - to.y;
  }
  return TRUE;
}

BOOL WinIsWindowVisible(HWND hwnd) {
  Layer* layer = RunningLayer();
  if (!layer) return FALSE;
  // For other applications' windows the host's list decides, and one no longer listed counts as
  // not visible.
  if (auto id = layer->foreign.idOf(hwnd)) {
    auto entry = FindForeign(layer->host().stacking(), *id);
    return entry && entry->visible ? TRUE : FALSE;
  }
  Window* w = layer->windows.find(hwnd);
  if (!w) return FALSE;
  // Every window on the way up must be visible, and the walk has to arrive at the desktop; a chain
  // that ends before it gives FALSE.
  for (; w; w = layer->windows.find(w->parent)) {
    if (w->hwnd == HWND_DESKTOP) return TRUE;
    if (!w->visible()) return FALSE;
  }
  return FALSE;
}

BOOL WinIsWindowShowing(HWND hwnd) {
  Layer* layer = RunningLayer();
  return layer && IsShowing(*layer, hwnd) ? TRUE : FALSE;
}

// There are no system-modal windows in this window system.
HWND WinQuerySysModalWindow(HWND) { return NULLHANDLE; }
