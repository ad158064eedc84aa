// Moving and sizing a frame with the mouse or the keyboard.
#pragma once

#include "platform/controls/frame_layout.h"

namespace platform::controls {

// What a frame allows by default: its border, the screen as boundary, a minimum that keeps its
// buttons in view and the screen's size as maximum.
void FillDefaultTrackInfo(HWND hwndFrame, USHORT fs, const FrameMetrics& metrics, TRACKINFO& info);

// The tracking limits as the frame (and whoever subclassed it) answers WM_QUERYTRACKINFO;
// FALSE when the frame refuses tracking.
bool QueryTrackInfo(HWND hwndFrame, USHORT fs, TRACKINFO& info);

// Moves (TF_MOVE) or sizes (TF_ edges) the frame. With pptlStart, the mouse button that was
// pressed there drags it once the pointer has moved a few pels with the button held (a click
// moves nothing): the window manager tracks when it can, else the frame follows the pointer until
// the button is released. Without, the arrow keys move or size it, Enter keeps
// and Escape undoes. Returns when tracking is over (or has been handed on).
void TrackFrame(HWND hwndFrame, USHORT fs, const POINTL* pptlStart);

}  // namespace platform::controls
