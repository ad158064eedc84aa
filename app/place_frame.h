// The frame's first position, size and state, from the stored placement.
#pragma once

// Places, shows and activates the frame: where it was last time when that can be seen on the
// screen (moved so that its title bar is on a monitor), else at the default place near the
// top-right corner of the primary monitor.
void PlaceFrame();
