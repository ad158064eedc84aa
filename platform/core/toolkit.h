// What the layer offers the built-in controls (frame, title bar, menu, buttons, statics, the
// dialog manager) beyond the public operations. The controls live in platform/controls and are
// built on these; the program never calls them.
#pragma once

#include <functional>

#include "platform/window.h"

namespace platform::core {

// Registers a built-in class (WC_FRAME, WC_BUTTON, ...). The program cannot replace a built-in
// class with WinRegisterClass. The registry ends with the layer (WinTerminate), so register
// built-ins again after each WinInitialize, for instance on the first WinCreateStdWindow;
// IsClassRegistered tells whether that has happened.
bool RegisterBuiltinClass(PCSZ name, PFNWP proc, ULONG classStyle, USHORT cbWindowData);
bool IsClassRegistered(PCSZ name);

// The deepest visible window of ours at a point of the screen (the topmost top-level window of
// ours there, then its topmost child at the point, and so on), or NULLHANDLE when the point is on
// another application's window or the desktop. Disabled windows are found too; use
// WinIsWindowEnabled to decide whether they take input.
HWND WindowFromScreenPoint(POINTL screen);

// Runs a nested message loop (WinGetMsg / WinDispatchMsg, for every window of the queue, so
// timers keep firing) until done() holds; done is checked before each message. Returns false
// when WM_QUIT arrived first: it is posted again so that the outer loop ends too.
bool RunModalLoop(HAB hab, const std::function<bool()>& done);

}  // namespace platform::core
