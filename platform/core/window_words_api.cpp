// Window words: the window system's (negative indexes) and the class's own (cbWindowData bytes).
#include <cstring>

#include "platform/core/layer_instance.h"
#include "platform/window.h"

using namespace platform::core;

namespace {

// Looks the handle up afresh on each call; null when no layer is running or findOwn has no match,
// which the callers turn into 0, null or FALSE.
Window* Find(HWND hwnd) {
  Layer* layer = RunningLayer();
  return layer ? layer->windows.findOwn(hwnd) : nullptr;
}

// Frame words are stored downwards from QWS_XRESTORE: that index is element 0, the one below it
// element 1. Null sends the caller on to the class bytes.
USHORT* FrameWord(Window& w, SHORT index) {
  if (index > QWS_XRESTORE || index < QWS_YMINIMIZE) return nullptr;
  return &w.frameWords[static_cast<size_t>(QWS_XRESTORE - index)];
}

// The class's own bytes at index, if all size of them exist.
std::byte* ClassBytes(Window& w, SHORT index, size_t size) {
  // The sign test comes first, as a negative index cast to size_t would become huge and the sum
  // could wrap. With 4 bytes, a USHORT at index 2 fits (2 + 2), at 3 it does not.
  if (index < 0 || static_cast<size_t>(index) + size > w.words.size()) return nullptr;
  return w.words.data() + index;
}

template <typename T>
bool ReadClassWord(Window& w, SHORT index, T& value) {
  std::byte* at = ClassBytes(w, index, sizeof(T));
  if (!at) return false;
  // Copied bytewise because index is a byte offset and need not be aligned for T.
  std::memcpy(&value, at, sizeof(T));
  return true;
}

template <typename T>
bool WriteClassWord(Window& w, SHORT index, T value) {
  std::byte* at = ClassBytes(w, index, sizeof(T));
  if (!at) return false;
  std::memcpy(at, &value, sizeof(T));
  return true;
}

// Another application's window has no words of ours; its style tells what the host knows of it.
ULONG ForeignStyle(Layer& layer, platform::host::ForeignId id) {
  auto entry = FindForeign(layer.host().stacking(), id);
  if (!entry) return 0;
  ULONG style = entry->visible ? WS_VISIBLE : 0;
  if (layer.host().keptAbove(id)) style |= WS_TOPMOST;
  return style;
}

}  // namespace

USHORT WinQueryWindowUShort(HWND hwnd, SHORT index) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  if (index == QWS_ID) return w->id;
  if (USHORT* word = FrameWord(*w, index)) return *word;
  USHORT value = 0;
  // A failed read leaves value at 0, so a bad index looks the same as a stored zero.
  ReadClassWord(*w, index, value);
  return value;
}

BOOL WinSetWindowUShort(HWND hwnd, SHORT index, USHORT us) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  if (index == QWS_ID) {
    w->id = us;
    return TRUE;
  }
  if (USHORT* word = FrameWord(*w, index)) {
    *word = us;
    return TRUE;
  }
  // Negative indexes matched by neither test above end here and are refused by ClassBytes.
  return WriteClassWord(*w, index, us) ? TRUE : FALSE;
}

ULONG WinQueryWindowULong(HWND hwnd, SHORT index) {
  Layer* layer = RunningLayer();
  if (!layer) return 0;
  // Foreign handles are settled before Find; any index but QWL_STYLE gives 0 for them.
  if (auto id = layer->foreign.idOf(hwnd)) return index == QWL_STYLE ? ForeignStyle(*layer, *id) : 0;
  Window* w = Find(hwnd);
  if (!w) return 0;
  if (index == QWL_STYLE) return w->style;
  ULONG value = 0;
  ReadClassWord(*w, index, value);
  return value;
}

// Setting QWL_STYLE changes the bits only; showing or enabling goes through their own calls.
BOOL WinSetWindowULong(HWND hwnd, SHORT index, ULONG ul) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  if (index == QWL_STYLE) {
    w->style = ul;
    return TRUE;
  }
  return WriteClassWord(*w, index, ul) ? TRUE : FALSE;
}

PVOID WinQueryWindowPtr(HWND hwnd, SHORT index) {
  Window* w = Find(hwnd);
  if (!w) return nullptr;
  if (index == QWP_PFNWP) return reinterpret_cast<PVOID>(w->proc);
  PVOID value = nullptr;
  ReadClassWord(*w, index, value);
  return value;
}

// A class word here takes sizeof(PVOID) bytes, so on a 64-bit build neighbouring pointers need
// indexes 8 apart.
BOOL WinSetWindowPtr(HWND hwnd, SHORT index, PVOID p) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  if (index == QWP_PFNWP) {
    // A null procedure is refused and the current one stays.
    if (!p) return FALSE;
    w->proc = reinterpret_cast<PFNWP>(p);
    return TRUE;
  }
  return WriteClassWord(*w, index, p) ? TRUE : FALSE;
}
