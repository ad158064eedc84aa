// A frame at a new scale of the desktop: the same window, drawn larger or smaller.
#pragma once

#include "platform/types.h"

namespace platform::controls {

// Where a frame goes when the desktop's dpi changes from dpiBefore to dpiNow: its top-left corner,
// where its title bar starts, stays; its width and height change by dpiNow / dpiBefore, truncated
// as a first window's size is at the desktop's dpi, and are held to the tracking limits.
RECTL ScaledFrameRect(const RECTL& frame, LONG dpiBefore, LONG dpiNow, const TRACKINFO& limits);

// The frame follows a change of the desktop's scale (WM_SCALECHANGED): it takes its new place
// (a minimized frame, the place it comes back to) and lays out its title bar and buttons anew.
void FollowScale(HWND hwndFrame, LONG dpiBefore, LONG dpiNow);

}  // namespace platform::controls
