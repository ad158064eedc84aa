/*
 * Keeps the layer's window records and the host's surfaces in step while windows are made, moved
 * between parents and destroyed. A new window is in the tree before its first message goes out,
 * and failed creation, DestroyWindow and DestroyAllQuietly all end in Release, which clears the
 * references to a handle before erasing its record. Window procedures run inside Send and may
 * destroy windows, so a handle is looked up again after a message before its record is used.
 * GiveSurface can park a handle in layer.newTopLevels, which ShowNewTopLevels later empties.
 */
#include "platform/core/window_lifecycle.h"

#include <algorithm>
#include <utility>

#include "platform/core/messaging.h"
#include "platform/core/icon_sizes.h"
#include "platform/core/update_regions.h"
#include "platform/core/visibility.h"
#include "platform/resources.h"

namespace platform::core {

namespace {

// Class styles that are window styles too.
constexpr ULONG kClassStylesForWindows =
    CS_CLIPCHILDREN | CS_CLIPSIBLINGS | CS_PARENTCLIP | CS_SAVEBITS | CS_SYNCPAINT | CS_SEETHROUGH;

// showNow false: a visible window waits for ShowNewTopLevels.
void GiveSurface(Layer& layer, Window& w, bool showNow) {
  POINTL o = layer.windows.screenOrigin(w);
  w.surface = layer.host().createSurface({o.x, o.y, w.cx, w.cy});
  layer.host().setTitle(w.surface, w.text);
  // Only frames are windows a user switches to. Any other window on the desktop (the client of
  // a hidden frame, say) is no task-bar entry of its own, and showing or raising it leaves the
  // keyboard where the user has it.
  if (!(w.windowClass->style & CS_FRAME)) {
    layer.host().setTaskbarEntry(w.surface, false, "");
    layer.host().setFocusOnShow(w.surface, false);
  }
  if (w.minimized()) layer.host().setMinimized(w.surface, true);
  // A hidden window has its surface already but is not queued in newTopLevels either.
  if (!w.visible()) return;
  if (showNow)
    layer.host().setVisible(w.surface, true);
  else
    layer.newTopLevels.insert(w.hwnd);
}

// Zeroing the id makes a second call harmless and lets other code test surface to see whether the
// window has one.
void TakeSurface(Layer& layer, Window& w) {
  if (!w.surface) return;
  layer.host().destroySurface(w.surface);
  w.surface = 0;
}

// Removes one window record and everything that refers to it.
void Release(Layer& layer, HWND hwnd) {
  Window* w = layer.windows.find(hwnd);
  if (!w) return;
  // Iterates over a copy, because releasing a child detaches it from this very list.
  for (HWND child : std::vector<HWND>(w->children)) Release(layer, child);
  layer.timers.removeWindow(hwnd);
  if (layer.motion.watcher() == hwnd) {
    layer.motion.watch(hwnd, false);
    layer.host().watchPointerMotion(false);
  }
  layer.queue.dropWindow(hwnd);
  layer.switches.removeWindow(hwnd);
  layer.input.forgetWindow(hwnd);
  layer.newTopLevels.erase(hwnd);
  // The surface goes while the record still holds its id, and the window is detached before erase,
  // which expects that.
  TakeSurface(layer, *w);
  layer.windows.detach(*w);
  layer.windows.erase(hwnd);
}

// Handles come from a copied list, so a child that an earlier WM_DESTROY handler destroyed is
// skipped by the lookup here.
void SendDestroy(Layer& layer, HWND hwnd) {
  if (!layer.windows.find(hwnd)) return;
  Send(layer, hwnd, WM_DESTROY, nullptr, nullptr);
  Window* w = layer.windows.find(hwnd);
  if (!w) return;
  for (HWND child : std::vector<HWND>(w->children)) SendDestroy(layer, child);
}

}  // namespace

HWND CreateWindow(Layer& layer, const CreateRequest& r) {
  const WindowClass* cls = r.className ? layer.classes.find(r.className) : nullptr;
  Window* parent = layer.windows.find(r.parent);
  if (!cls || !parent) return NULLHANDLE;

  auto record = std::make_unique<Window>();
  record->hwnd = layer.windows.newHandle();
  record->owner = r.owner;
  record->windowClass = cls;
  record->proc = cls->proc;
  record->id = r.id;
  record->style = r.style | (cls->style & kClassStylesForWindows);
  record->text = r.text ? r.text : "";
  record->x = r.x;
  record->y = r.y;
  record->cx = std::max<LONG>(r.cx, 0);
  record->cy = std::max<LONG>(r.cy, 0);
  record->words.resize(cls->cbWindowData);
  // The tree owns the record from here on, so a WM_CREATE handler can already use the handle, for
  // instance as the parent of its own children.
  Window& w = layer.windows.add(std::move(record), r.parent, r.insertBehind);
  const HWND hwnd = w.hwnd;
  if (r.parent == HWND_DESKTOP) {
    GiveSurface(layer, w, true);
    if (r.insertBehind == HWND_BOTTOM) layer.host().lower(w.surface);  // hosts make surfaces on top
  }

  // The initializer is positional, with height before width and y before x; keep that order.
  CREATESTRUCT cs{r.presParams, r.controlData, r.id,    r.insertBehind, r.owner,           w.cy,    w.cx,
                  w.y,          w.x,           w.style, w.text.c_str(), cls->name.c_str(), r.parent};
  if (Send(layer, hwnd, WM_CREATE, r.controlData, &cs) != nullptr) {
    Release(layer, hwnd);
    return NULLHANDLE;
  }
  // The reference w may be stale after WM_CREATE, so the record is fetched anew.
  Window* created = layer.windows.find(hwnd);
  if (!created) return NULLHANDLE;
  // One nonzero side is enough: 200 x 0 gets WM_SIZE, 0 x 0 does not.
  if (created->cx || created->cy)
    Send(layer, hwnd, WM_SIZE, MPFROM2SHORT(0, 0), MPFROM2SHORT(created->cx, created->cy));
  if (layer.windows.find(hwnd)) Invalidate(layer, hwnd, nullptr, true);
  return layer.windows.find(hwnd) ? hwnd : NULLHANDLE;
}

bool DestroyWindow(Layer& layer, HWND hwnd) {
  Window* w = layer.windows.findOwn(hwnd);
  if (!w) return false;
  // A nested call, say from a WM_DESTROY handler, reports success and leaves the work to the outer
  // call.
  if (w->destroying) return true;
  // The whole subtree is marked before any message goes out, and the windows to announce are noted
  // now because their records will be gone by then.
  std::vector<HWND> doomed = layer.windows.subtree(hwnd);
  std::vector<HWND> notify;
  for (HWND h : doomed) {
    Window* d = layer.windows.find(h);
    d->destroying = true;
    if (d->notifyDestroy) notify.push_back(h);
  }
  // Done while the window is still in the tree: at 10, 20 with size 100 x 50 it exposes 10, 20 to
  // 110, 70 of its parent.
  if (w->parent != HWND_DESKTOP && layer.windows.visibleOnDesktop(*w)) {
    RECTL area = w->rectInParent();
    Invalidate(layer, w->parent, &area, true);
  }
  SendDestroy(layer, hwnd);
  Release(layer, hwnd);
  // The handle sent here no longer finds a window; it serves only as an identifier.
  for (HWND gone : notify)
    for (HWND frame : TopLevelFrames(layer)) Send(layer, frame, WM_OTHERWINDOWDESTROYED, MPFROMHWND(gone), nullptr);
  return true;
}

bool SetParent(Layer& layer, HWND hwnd, HWND newParent) {
  Window* w = layer.windows.findOwn(hwnd);
  Window* parent = layer.windows.find(newParent);
  // Hanging a window below its own descendant would make a cycle in the tree.
  if (!w || !parent || w->destroying || layer.windows.isDescendant(newParent, hwnd)) return false;
  // With the parent unchanged, the z-order stays as it is too.
  if (w->parent == newParent) return true;
  bool wasTopLevel = layer.windows.isTopLevel(*w);
  // Must come before the detach, while parent and position still describe the old place.
  if (!wasTopLevel && layer.windows.visibleOnDesktop(*w)) {
    RECTL area = w->rectInParent();
    Invalidate(layer, w->parent, &area, true);
  }
  // Under a hidden new parent the Invalidate at the end adds nothing, so old marks would otherwise
  // linger.
  ClearUpdateRegions(layer, hwnd);
  layer.windows.detach(*w);
  layer.windows.attach(*w, newParent, HWND_TOP);
  bool nowTopLevel = newParent == HWND_DESKTOP;
  if (wasTopLevel && !nowTopLevel) {
    TakeSurface(layer, *w);
    if (layer.input.active == hwnd) layer.input.active = NULLHANDLE;
  } else if (!wasTopLevel && nowTopLevel) {
    // Its numbers are still those of its place in the old parent: the caller moves it next, and
    // a window manager shown it here first could keep it here.
    GiveSurface(layer, *w, false);
    SyncTaskbar(layer, hwnd);
  }
  Invalidate(layer, hwnd, nullptr, true);
  return true;
}

void ShowNewTopLevels(Layer& layer) {
  // The set is emptied first; a handle whose window has since vanished, been hidden or lost its
  // surface is dropped.
  for (HWND hwnd : std::exchange(layer.newTopLevels, {})) {
    const Window* w = layer.windows.findOwn(hwnd);
    if (w && w->surface && w->visible()) layer.host().setVisible(w->surface, true);
  }
}

void SyncTaskbar(Layer& layer, HWND hwnd) {
  Window* w = layer.windows.findOwn(hwnd);
  if (!w || !w->surface) return;
  const std::vector<SWCNTRL> entries = layer.switches.entriesOf(hwnd);
  for (const SWCNTRL& entry : entries)
    layer.host().setTaskbarEntry(w->surface, (entry.uchVisibility & SWL_VISIBLE) != 0, entry.szSwtitle);
  // The task bar shows a listed window with the program's icon.
  if (const PICTURE* icon = WinQueryProgramResources().pIcon; icon && !entries.empty()) {
    const IconSizes sizes(*icon);
    layer.host().setIcon(w->surface, sizes.pixels());
  }
}

// The two root windows stay; only what hangs below them is released.
void DestroyAllQuietly(Layer& layer) {
  for (HWND root : {HWND_DESKTOP, HWND_OBJECT}) {
    Window* r = layer.windows.find(root);
    for (HWND child : std::vector<HWND>(r->children)) Release(layer, child);
  }
}

}  // namespace platform::core
