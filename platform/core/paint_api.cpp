// Update regions and the presentation spaces of windows.
#include <memory>
#include <utility>

#include "platform/core/layer_instance.h"
#include "platform/core/update_regions.h"
#include "platform/core/window_ps.h"
#include "platform/window.h"

using namespace platform::core;

namespace {

HPS HandOut(Layer& layer, HWND hwnd, std::shared_ptr<PaintArea> paint) {
  HPS hps = platform::gpi::CreateWindowPS(MakeWindowTarget(layer, hwnd, paint));
  if (hps) layer.windowPS[hps] = {hwnd, std::move(paint)};
  return hps;
}

// A paint's drawing is shown here, at its end, in one piece.
BOOL TakeBack(HPS hps) {
  Layer* layer = RunningLayer();
  if (!layer) return FALSE;
  auto it = layer->windowPS.find(hps);
  if (it == layer->windowPS.end()) return FALSE;
  std::shared_ptr<PaintArea> paint = std::move(it->second.paint);
  layer->windowPS.erase(it);
  platform::gpi::DestroyWindowPS(hps);
  if (paint) ShowPaint(*layer, *paint);
  return TRUE;
}

}  // namespace

HPS WinGetPS(HWND hwnd) {
  Layer* layer = RunningLayer();
  if (!layer || !layer->windows.findOwn(hwnd)) return NULLHANDLE;
  return HandOut(*layer, hwnd, nullptr);
}

BOOL WinReleasePS(HPS hps) { return TakeBack(hps); }

// A new presentation space clipped to the update region (a given hps is not reused); the update
// region is validated. prclPaint receives the bounding rectangle of what was invalid.
HPS WinBeginPaint(HWND hwnd, HPS, RECTL* prclPaint) {
  Layer* layer = RunningLayer();
  Window* w = layer ? layer->windows.findOwn(hwnd) : nullptr;
  if (!w) return NULLHANDLE;
  if (prclPaint) *prclPaint = w->update.bounds();
  HPS hps = HandOut(*layer, hwnd, std::make_shared<PaintArea>());
  if (Window* still = layer->windows.findOwn(hwnd)) still->update.clear();
  return hps;
}

BOOL WinEndPaint(HPS hps) { return TakeBack(hps); }

BOOL WinInvalidateRect(HWND hwnd, const RECTL* prcl, BOOL fIncludeChildren) {
  Layer* layer = RunningLayer();
  if (!layer || !layer->windows.find(hwnd)) return FALSE;
  Invalidate(*layer, hwnd, prcl, fIncludeChildren != FALSE);
  return TRUE;
}

BOOL WinValidateRect(HWND hwnd, const RECTL* prcl, BOOL fIncludeChildren) {
  Layer* layer = RunningLayer();
  if (!layer || !layer->windows.findOwn(hwnd)) return FALSE;
  Validate(*layer, hwnd, prcl, fIncludeChildren != FALSE);
  return TRUE;
}

// TRUE when the window has something to paint; prcl receives its bounding rectangle.
BOOL WinQueryUpdateRect(HWND hwnd, RECTL* prcl) {
  Layer* layer = RunningLayer();
  Window* w = layer ? layer->windows.findOwn(hwnd) : nullptr;
  if (!w) return FALSE;
  if (prcl) *prcl = w->update.bounds();
  return w->update.empty() ? FALSE : TRUE;
}

// Sends WM_PAINT now to the window and its descendants that have something to paint.
BOOL WinUpdateWindow(HWND hwnd) {
  Layer* layer = RunningLayer();
  if (!layer || !layer->windows.findOwn(hwnd)) return FALSE;
  for (HWND h : layer->windows.subtree(hwnd)) {
    Window* w = layer->windows.find(h);
    if (w && !w->update.empty() && w->proc) w->proc(h, WM_PAINT, nullptr, nullptr);
  }
  return TRUE;
}
