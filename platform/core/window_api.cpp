// Window classes, creation and destruction, procedures, text, relations and enabling.
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/core/layer_instance.h"
#include "platform/core/messaging.h"
#include "platform/core/update_regions.h"
#include "platform/core/window_lifecycle.h"
#include "platform/window.h"

using namespace platform::core;

// Fails without a running layer or a class name. Otherwise the answer is whether the class list
// took the entry. The trailing false marks the class as not builtin.
BOOL WinRegisterClass(HAB, PCSZ pszClassName, PFNWP pfnWndProc, ULONG flStyle, USHORT cbWindowData) {
  Layer* layer = RunningLayer();
  if (!layer || !pszClassName) return FALSE;
  return layer->classes.add({pszClassName, pfnWndProc, flStyle, cbWindowData, false}) ? TRUE : FALSE;
}

HWND WinCreateWindow(HWND hwndParent, PCSZ pszClass, PCSZ pszName, ULONG flStyle, LONG x, LONG y, LONG cx, LONG cy,
                     HWND hwndOwner, HWND hwndInsertBehind, USHORT id, PVOID pCtlData, PVOID pPresParams) {
  Layer* layer = RunningLayer();
  if (!layer) return NULLHANDLE;
  // The initializer is positional, so its order has to follow the fields of CreateRequest.
  return CreateWindow(*layer, {hwndParent, pszClass, pszName, flStyle, x, y, cx, cy, hwndOwner, hwndInsertBehind, id,
                               pCtlData, pPresParams});
}

// A window whose destruction is already under way also gives TRUE, because DestroyWindow returns
// true for it without starting again.
BOOL WinDestroyWindow(HWND hwnd) {
  Layer* layer = RunningLayer();
  return layer && DestroyWindow(*layer, hwnd) ? TRUE : FALSE;
}

// Swaps the procedure of this one window. The class and its other windows keep theirs, since
// CreateWindow copies the class procedure into the record. The caller gets the previous procedure
// so that it can pass messages on to it; null means nothing was changed.
PFNWP WinSubclassWindow(HWND hwnd, PFNWP pfnwp) {
  Layer* layer = RunningLayer();
  Window* w = layer ? layer->windows.findOwn(hwnd) : nullptr;
  if (!w || !pfnwp) return nullptr;
  return std::exchange(w->proc, pfnwp);
}

BOOL WinIsWindow(HAB, HWND hwnd) {
  Layer* layer = RunningLayer();
  return layer && layer->windows.findOwn(hwnd) ? TRUE : FALSE;
}

BOOL WinSetWindowText(HWND hwnd, PCSZ pszText) {
  Layer* layer = RunningLayer();
  Window* w = layer ? layer->windows.findOwn(hwnd) : nullptr;
  if (!w) return FALSE;
  w->text = pszText ? pszText : "";
  // The surface is nonzero only for a top-level window, so a child's text never reaches the host
  // as a title.
  if (w->surface) layer->host().setTitle(w->surface, w->text);
  Invalidate(*layer, hwnd, nullptr, false);
  return TRUE;
}

// Copies at most cchBufferMax - 1 characters and a terminating zero; returns the characters copied.
SHORT WinQueryWindowText(HWND hwnd, SHORT cchBufferMax, PSZ pszBuffer) {
  Layer* layer = RunningLayer();
  Window* w = layer ? layer->windows.findOwn(hwnd) : nullptr;
  // A size of 0 must stop here: cchBufferMax - 1 would be -1, which as size_t is a huge count.
  if (!pszBuffer || cchBufferMax <= 0) return 0;
  // Done before the window test, so an unknown window leaves the caller an empty string.
  pszBuffer[0] = '\0';
  if (!w) return 0;
  // With the text "Window" and a buffer of 4, n is 3: "Win" and the zero are stored and 3 is
  // returned.
  size_t n = std::min(w->text.size(), static_cast<size_t>(cchBufferMax - 1));
  std::memcpy(pszBuffer, w->text.data(), n);
  pszBuffer[n] = '\0';
  return static_cast<SHORT>(n);
}

SHORT WinQueryWindowTextLength(HWND hwnd) {
  Layer* layer = RunningLayer();
  Window* w = layer ? layer->windows.findOwn(hwnd) : nullptr;
  // Capped at 32767, the largest SHORT. A length of 40000 cast directly would come out as -25536.
  return w ? static_cast<SHORT>(std::min<size_t>(w->text.size(), 0x7FFF)) : 0;
}

BOOL WinSetParent(HWND hwnd, HWND hwndNewParent, BOOL) {
  Layer* layer = RunningLayer();
  return layer && SetParent(*layer, hwnd, hwndNewParent) ? TRUE : FALSE;
}

BOOL WinSetOwner(HWND hwnd, HWND hwndNewOwner) {
  Layer* layer = RunningLayer();
  Window* w = layer ? layer->windows.findOwn(hwnd) : nullptr;
  if (!w) return FALSE;
  w->owner = hwndNewOwner;
  return TRUE;
}

HWND WinWindowFromID(HWND hwndParent, USHORT id) {
  Layer* layer = RunningLayer();
  Window* p = layer ? layer->windows.find(hwndParent) : nullptr;
  if (!p) return NULLHANDLE;
  // Children are kept from bottom to top, so walking backwards returns the topmost one when
  // several share an id. Only direct children are searched.
  for (auto it = p->children.rbegin(); it != p->children.rend(); ++it)
    if (Window* c = layer->windows.find(*it); c && c->id == id) return c->hwnd;
  return NULLHANDLE;
}

BOOL WinEnableWindow(HWND hwnd, BOOL fEnable) {
  Layer* layer = RunningLayer();
  Window* w = layer ? layer->windows.findOwn(hwnd) : nullptr;
  if (!w) return FALSE;
  // Taken before the style changes, so that WM_ENABLE goes out only on a real change. Enabling an
  // enabled window returns TRUE without a message.
  bool wasEnabled = !(w->style & WS_DISABLED);
  if (fEnable)
    w->style &= ~WS_DISABLED;
  else
    w->style |= WS_DISABLED;
  if (wasEnabled != static_cast<bool>(fEnable)) {
    // Disabling also ends a mouse capture held inside the window's tree, before the procedure
    // hears of the change.
    if (!fEnable && layer->input.capture && layer->windows.isDescendant(layer->input.capture, hwnd))
      layer->input.capture = NULLHANDLE;
    Send(*layer, hwnd, WM_ENABLE, MPFROMSHORT(fEnable ? TRUE : FALSE), nullptr);
  }
  return TRUE;
}

BOOL WinIsWindowEnabled(HWND hwnd) {
  Layer* layer = RunningLayer();
  Window* w = layer ? layer->windows.findOwn(hwnd) : nullptr;
  // Tests the window's own style only; a disabled parent does not make its child count as
  // disabled.
  return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}

// The process id is cut to the 16 bits a PID holds; the thread is always 1.
BOOL WinQueryWindowProcess(HWND hwnd, PID* ppid, TID* ptid) {
  Layer* layer = RunningLayer();
  if (!layer || !layer->windows.findOwn(hwnd)) return FALSE;
  if (ppid) *ppid = static_cast<PID>(getpid());
  if (ptid) *ptid = 1;
  return TRUE;
}

// Another application's window: the host watches it. One of ours: its destruction notifies the
// frames as well.
BOOL WinRegisterWindowDestroy(HWND hwnd, BOOL fRegister) {
  Layer* layer = RunningLayer();
  if (!layer) return FALSE;
  // Handles of other applications' windows take this branch, for registering and unregistering
  // alike. The window's rectangle is remembered only if the host's stacking order still lists it.
  if (auto id = layer->foreign.idOf(hwnd)) {
    layer->foreign.setWatched(*id, fRegister != FALSE);
    if (auto entry = FindForeign(layer->host().stacking(), *id)) layer->foreign.remember(*id, entry->rect);
    layer->host().watchDestroy(*id, fRegister != FALSE);
    return TRUE;
  }
  Window* w = layer->windows.findOwn(hwnd);
  if (!w) return FALSE;
  // DestroyWindow reads this flag before it sends WM_DESTROY, so registering from within that
  // message is too late for a notice.
  w->notifyDestroy = fRegister != FALSE;
  return TRUE;
}
