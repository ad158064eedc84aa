// A control's own state, owned through the first window word of its window.
#pragma once

#include <memory>

#include "platform/window.h"

namespace platform::controls {

// Classes keeping state this way register sizeof(void*) bytes of window words.
inline constexpr USHORT kStateWords = sizeof(void*);
// A frame has a second pointer: the run of the dialog it is, when it is one.
inline constexpr SHORT kDialogWord = sizeof(void*);
inline constexpr USHORT kFrameWords = 2 * sizeof(void*);

template <class T>
T* StateOf(HWND hwnd) {
  return static_cast<T*>(WinQueryWindowPtr(hwnd, 0));
}

// The window owns the state from here on; ReleaseState (on WM_DESTROY) ends it.
template <class T>
T* AttachState(HWND hwnd, std::unique_ptr<T> state) {
  T* raw = state.get();
  if (WinSetWindowPtr(hwnd, 0, raw)) state.release();
  return StateOf<T>(hwnd);
}

template <class T>
void ReleaseState(HWND hwnd) {
  std::unique_ptr<T> gone(StateOf<T>(hwnd));
  WinSetWindowPtr(hwnd, 0, nullptr);
}

}  // namespace platform::controls
