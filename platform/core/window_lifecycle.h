// Creating, re-parenting and destroying windows.
//
// Creation sends WM_CREATE (mp1 the control data, mp2 the CREATESTRUCT); a TRUE answer destroys
// the window again at once (without WM_DESTROY) and creation fails. A window created with a size
// then gets WM_SIZE from 0 x 0. A top-level window (child of HWND_DESKTOP) gets a host surface
// of its size.
//
// Destruction sends WM_DESTROY to the window first and then to its children, each parent before
// its children, while the whole tree still exists; then the windows, their timers, posted
// messages, switch-list entries and surfaces go. Windows registered with
// WinRegisterWindowDestroy notify the top-level frame windows with WM_OTHERWINDOWDESTROYED.
//
// Re-parenting keeps the handle, id, position numbers (in the new parent's coordinates: the
// caller moves the window where it wants it) and z-order at the top of the new parent. A window
// that becomes top-level gets a surface, shown (if the window is visible) only once the program
// is back in its queue, where the caller has put it by then; one that stops being top-level
// gives it back. The window is invalidated whole in its new place whatever fRedraw says, since
// its pixels now live on another surface.
#pragma once

#include "platform/core/layer_instance.h"

namespace platform::core {

struct CreateRequest {
  HWND parent = HWND_DESKTOP;
  PCSZ className = nullptr;
  PCSZ text = nullptr;
  ULONG style = 0;
  LONG x = 0, y = 0, cx = 0, cy = 0;
  HWND owner = NULLHANDLE;
  HWND insertBehind = HWND_TOP;
  USHORT id = 0;
  PVOID controlData = nullptr;
  PVOID presParams = nullptr;
};

HWND CreateWindow(Layer& layer, const CreateRequest& request);
bool DestroyWindow(Layer& layer, HWND hwnd);
bool SetParent(Layer& layer, HWND hwnd, HWND newParent);
// Shows the surfaces of visible windows that became top-level since the last call.
void ShowNewTopLevels(Layer& layer);
// Hands the window's switch-list entries to the host when it is top-level.
void SyncTaskbar(Layer& layer, HWND hwnd);
// Destroys every window without sending messages (the layer is ending).
void DestroyAllQuietly(Layer& layer);

}  // namespace platform::core
