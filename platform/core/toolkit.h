// What the layer offers the built-in controls (frame, title bar, menu, buttons, statics, the
// dialog manager) beyond the public operations. The controls live in platform/controls and are
// built on these; the program never calls them.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/host/host.h"
#include "platform/window.h"

namespace platform::core {

// Registers a built-in class (WC_FRAME, WC_BUTTON, ...). The program cannot replace a built-in
// class with WinRegisterClass. The registry ends with the layer (WinTerminate), so register
// built-ins again after each WinInitialize, for instance on the first WinCreateStdWindow;
// IsClassRegistered tells whether that has happened.
bool RegisterBuiltinClass(PCSZ name, PFNWP proc, ULONG classStyle, USHORT cbWindowData);
bool IsClassRegistered(PCSZ name);
// Whether hwnd is a window of ours of the class registered under name (subclassing aside).
bool IsWindowOfClass(HWND hwnd, PCSZ name);

// The deepest visible window of ours at a point of the screen (the topmost top-level window of
// ours there, then its topmost child at the point, and so on), or NULLHANDLE when the point is on
// another application's window or the desktop. Disabled windows are found too; use
// WinIsWindowEnabled to decide whether they take input.
HWND WindowFromScreenPoint(POINTL screen);

// Runs a nested message loop (WinGetMsg / WinDispatchMsg, for every window of the queue, so
// timers keep firing) until done() holds; done is checked before each message. Returns false
// when WM_QUIT arrived first: it is posted again so that the outer loop ends too.
bool RunModalLoop(HAB hab, const std::function<bool()>& done);

// The anchor block of the thread (what WinInitialize returned); NULLHANDLE when the layer is not
// running. For nested loops that are not handed one.
HAB AnchorBlock();
// A size the controls are drawn with, given in pels at 96 dpi, at the desktop's scale (whole pels;
// a size of at least one pel stays at least one). The system values come scaled already.
LONG ScaledPels(LONG pelsAt96);
// The whole factor pictures are enlarged by at the desktop's scale, so that they stay sharp.
LONG PictureZoom();

// The host's monotonic clock in milliseconds (the clock of timers and QMSG times).
std::int64_t MonotonicMs();

// The host's window manager, for the top-level window that holds hwnd:
// - asks it to move (TF_MOVE) or size (TF_ edges) the window interactively from the pointer
//   with the button held; false when it cannot (or hwnd is unknown) and the frame tracks itself.
//   A busy window manager may come to the request only after the button is up, and then moves
//   nothing: finish is then called with the pointer where the button came up, to place the
//   window as the window manager would have;
bool BeginWindowManagerTracking(HWND hwnd, USHORT trackFlags, POINTL screenPointer, unsigned button,
                                std::function<void(POINTL)> finish);
// - tells it how small and how large the user may make the window;
void SetWindowSizeLimits(HWND hwnd, SIZEL minimum, SIZEL maximum);
// - gives it the window's icon (ARGB32 with alpha, at one or more sizes) for the task bar.
void SetWindowIcon(HWND hwnd, const std::vector<host::PixelBuffer>& sizes);
// - tells it that the top-level window hwndDlg is a dialog of the top-level window that holds
//   hwndOwner (kept with it, off the task bar); an owner without a window of its own on the
//   screen (the desktop, a hidden window's child) leaves the dialog free-standing.
void SetDialogOwner(HWND hwndDlg, HWND hwndOwner);
// - keeps the top-level window hwnd (a menu's pull-down) out of its hands: placed and stacked by
//   the layer alone, never decorated, never listed. Call before the window is first shown;
void SetPopup(HWND hwnd);
// - sends every pointer event, wherever the pointer is, and the keys to the top-level window that
//   holds hwnd, until ReleasePointer: a click on another application's window or on the desktop
//   then reaches us instead. False when the pointer could not be taken.
bool GrabPointer(HWND hwnd);
void ReleasePointer();

}  // namespace platform::core
