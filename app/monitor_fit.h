// Keeping the frame where the user's monitors show it: its default place on the primary monitor,
// a title bar within reach, and a frame brought back when its monitor goes away. The desktop is
// the whole screen; monitors of different sizes leave parts of it that no monitor shows.
#pragma once

#include "platform/types.h"

#define CMONITORSMAX 16

// The monitors, the primary first (WinQueryMonitors).
struct MONITORS {
  LONG cMonitors;
  RECTL arclMonitor[CMONITORSMAX];
};

// The parts of a sizable frame's top that the user needs to move it.
struct TITLEBARSIZES {
  LONG cxBorder;    // the sizing border, left of the system-menu button
  LONG cyBorder;    // the sizing border, above the title bar
  LONG cyTitleBar;  // the title bar's height
  LONG cxSysMenu;   // the system-menu button's width
};

void QueryMonitors(MONITORS* pmon);
void QueryTitleBarSizes(TITLEBARSIZES* ptbs);

// The first start's 140 x 100 frame, its top-right corner 40 pels from the monitor's right edge
// and 30 from its top edge.
void DefaultFrameRect(const RECTL* prclMonitor, RECTL* prclFrame);

// Moves the frame rectangle, keeping its size, so that its system-menu button and at least a third
// of its title bar lie on a monitor: on the monitor that needs the shortest move. TRUE when it moved.
BOOL KeepTitleBarReachable(RECTL* prclFrame, const MONITORS* pmon, const TITLEBARSIZES* ptbs);

// Moves the frame rectangle, keeping its size, wholly onto the monitor; one larger than the
// monitor keeps its top-left corner, where the title bar starts, on it.
void MoveOntoMonitor(RECTL* prclFrame, const RECTL* prclMonitor);
