// Relations between windows: parent, owner, siblings in z-order, children; and the window at a
// point. Among top-level windows the z-order is the host's stacking order, which holds other
// applications' windows too; each of them gets a handle of its own.
#include <algorithm>

#include "platform/core/hit_test.h"
#include "platform/core/layer_instance.h"
#include "platform/window.h"

using namespace platform::core;

namespace {

HWND HandleOf(Layer& layer, const platform::host::StackEntry& e) {
  if (!e.ours) return layer.foreign.handleFor(e.foreign, layer.windows);
  Window* w = layer.windows.topLevelWithSurface(e.surface);
  return w ? w->hwnd : NULLHANDLE;
}

// QW_NEXT, QW_PREV among the top-level windows of the screen, ours and others'.
HWND TopLevelSibling(Layer& layer, HWND hwnd, SHORT cmd) {
  std::vector<platform::host::StackEntry> stacking = layer.host().stacking();
  auto at = stacking.end();
  if (auto id = layer.foreign.idOf(hwnd)) {
    at = std::find_if(stacking.begin(), stacking.end(), [&](const auto& e) { return !e.ours && e.foreign == *id; });
  } else if (Window* w = layer.windows.findOwn(hwnd)) {
    at = std::find_if(stacking.begin(), stacking.end(),
                      [&](const auto& e) { return e.ours && e.surface == w->surface; });
  }
  if (at == stacking.end()) return NULLHANDLE;
  // Entries the layer does not know (a surface being made) are stepped over.
  if (cmd == QW_NEXT) {
    while (at != stacking.begin())
      if (HWND h = HandleOf(layer, *--at)) return h;
  } else {
    while (++at != stacking.end())
      if (HWND h = HandleOf(layer, *at)) return h;
  }
  return NULLHANDLE;
}

HWND DesktopChild(Layer& layer, bool top) {
  std::vector<platform::host::StackEntry> stacking = layer.host().stacking();
  if (top) {
    for (auto it = stacking.rbegin(); it != stacking.rend(); ++it)
      if (HWND h = HandleOf(layer, *it)) return h;
  } else {
    for (const auto& e : stacking)
      if (HWND h = HandleOf(layer, e)) return h;
  }
  return NULLHANDLE;
}

}  // namespace

HWND WinQueryWindow(HWND hwnd, SHORT cmd, BOOL) {
  Layer* layer = RunningLayer();
  if (!layer) return NULLHANDLE;
  bool foreign = layer->foreign.isForeign(hwnd);
  Window* w = layer->windows.find(hwnd);
  if (!w && !foreign) return NULLHANDLE;
  switch (cmd) {
    case QW_PARENT: return foreign ? HWND_DESKTOP : w->parent;
    case QW_OWNER: return foreign ? NULLHANDLE : w->owner;
    case QW_TOP:
    case QW_BOTTOM:
      if (foreign) return NULLHANDLE;
      if (hwnd == HWND_DESKTOP) return DesktopChild(*layer, cmd == QW_TOP);
      if (w->children.empty()) return NULLHANDLE;
      return cmd == QW_TOP ? w->children.back() : w->children.front();
    case QW_NEXT:
    case QW_PREV: {
      if (foreign || w->parent == HWND_DESKTOP) return TopLevelSibling(*layer, hwnd, cmd);
      Window* parent = layer->windows.find(w->parent);
      if (!parent) return NULLHANDLE;
      auto& siblings = parent->children;
      auto it = std::find(siblings.begin(), siblings.end(), hwnd);
      if (cmd == QW_NEXT) return it == siblings.begin() ? NULLHANDLE : *(it - 1);
      return it + 1 >= siblings.end() ? NULLHANDLE : *(it + 1);
    }
    default: return NULLHANDLE;
  }
}

// The point is in hwnd's coordinates. From the desktop the topmost visible top-level window at
// the point is found, another application's included.
HWND WinWindowFromPoint(HWND hwnd, const POINTL* pptl, BOOL fChildren, BOOL) {
  Layer* layer = RunningLayer();
  if (!layer || !pptl) return NULLHANDLE;
  if (hwnd == HWND_DESKTOP) {
    std::vector<platform::host::StackEntry> stacking = layer->host().stacking();
    for (auto it = stacking.rbegin(); it != stacking.rend(); ++it) {
      const auto& r = it->rect;
      if (!it->visible || pptl->x < r.x || pptl->x >= r.x + r.cx || pptl->y < r.y || pptl->y >= r.y + r.cy) continue;
      HWND h = HandleOf(*layer, *it);
      if (h && it->ours && fChildren) return DeepestWindowAt(*layer, h, *pptl);
      return h;
    }
    return HWND_DESKTOP;
  }
  Window* w = layer->windows.findOwn(hwnd);
  if (!w) return NULLHANDLE;
  POINTL o = layer->windows.screenOrigin(*w);
  POINTL screen{pptl->x + o.x, pptl->y + o.y};
  HWND deepest = DeepestWindowAt(*layer, hwnd, screen);
  if (!deepest || fChildren) return deepest;
  // Only the immediate child that holds the deepest window.
  for (Window* at = layer->windows.findOwn(deepest); at; at = layer->windows.findOwn(at->parent))
    if (at->parent == hwnd) return at->hwnd;
  return hwnd;
}
