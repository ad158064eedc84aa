// Moving, sizing, stacking, showing, minimizing, maximizing and restoring a window, the way
// WinSetWindowPos does it, and the same path for changes that the host reports (fromHost: the
// host is not asked again).
//
// Order of events: WM_MINMAXFRAME (SWP* in mp1) before a minimize, maximize or restore is
// planned; WM_ADJUSTWINDOWPOS (SWP* that may be changed) when moving or sizing, unless
// SWP_NOADJUST; then the change; then WM_SHOW, WM_SIZE (mp1 old, mp2 new size, two shorts
// each), WM_MOVE; then activation.
//
// Minimize: the window goes to its icon position (QWS_XMINIMIZE, QWS_YMINIMIZE; 0xFFFF in either
// leaves the choice to the system: its restore position) at its restore size, and the host
// iconifies it. Maximize: the parent's area (the screen for a top-level window), limited by the
// WM_QUERYTRACKINFO answer of the window, its top-left corner at the parent's. Leaving the normal
// state stores the normal rectangle in QWS_XRESTORE .. QWS_CYRESTORE; SWP_MOVE / SWP_SIZE given
// together with SWP_MINIMIZE or SWP_MAXIMIZE set that restore rectangle instead. Restore returns
// to the restore rectangle (or to the one given with SWP_MOVE / SWP_SIZE).
//
// Stacking a top-level window behind a sibling of ours raises it and then every window of ours
// above that sibling again, since hosts only raise and lower.
#pragma once

#include "platform/core/layer_instance.h"

namespace platform::core {

struct PositionRequest {
  HWND hwnd = NULLHANDLE;
  HWND insertBehind = HWND_TOP;
  LONG x = 0;
  LONG y = 0;
  LONG cx = 0;
  LONG cy = 0;
  USHORT fs = 0;
  bool fromHost = false;
};

bool SetPosition(Layer& layer, const PositionRequest& request);

}  // namespace platform::core
