// A monitor went away, or the monitors were rearranged, while the program runs.
#pragma once

#include "platform/types.h"

// Brings the frame back where a monitor shows it: wholly onto the nearest monitor when the eyes are
// on none any more, else moved so far that its title bar is on one. Hidden, the frame takes the
// free-standing eyes with it; minimized, it comes back there when restored.
void FollowMonitors(HWND hwndFrame);
