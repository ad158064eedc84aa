// Where a standard frame puts its controls and its client: pure geometry, in frame coordinates.
#pragma once

#include "platform/types.h"

namespace platform::controls {

// The sizes that decide a frame's layout, taken from the system values.
struct FrameMetrics {
  LONG cxBorder = 0;  // thickness of the frame's border (sizing, dialog or thin border)
  LONG cyBorder = 0;
  LONG cyTitle = 0;    // height of the title bar row (0: no title bar row)
  LONG cxSysMenu = 0;  // width of the system-menu button (0: none)
  LONG cxMinMax = 0;   // width of the minimize/maximize buttons together (0: none)
};

// The frame's controls and client, each a rectangle in frame coordinates (right/top exclusive).
// A control that the frame does not have gets an empty rectangle.
struct FrameLayout {
  RECTL sysMenu{};
  RECTL titleBar{};
  RECTL minMax{};
  RECTL client{};
};

// Lays the controls out for a frame of cx x cy pels; any size from 0 x 0 up gives rectangles
// that are empty or lie inside the frame.
FrameLayout LayoutFrame(LONG cx, LONG cy, const FrameMetrics& metrics);

// The client rectangle for a frame rectangle, or the frame rectangle for a client rectangle.
RECTL ClientRectFromFrame(const RECTL& frame, const FrameMetrics& metrics);
RECTL FrameRectFromClient(const RECTL& client, const FrameMetrics& metrics);

// The smallest frame that still shows its border, the title bar's buttons and a little title.
SIZEL MinimumFrameSize(const FrameMetrics& metrics);

// The edges (TF_LEFT | TF_TOP | TF_RIGHT | TF_BOTTOM) that a press at pt on the sizing border
// of a cx x cy frame drags; 0 when pt is not on the border. Near a corner both edges are dragged.
USHORT SizingEdgesAt(POINTL pt, LONG cx, LONG cy, const FrameMetrics& metrics);

}  // namespace platform::controls
