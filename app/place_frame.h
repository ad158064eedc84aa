// The frame's first position, size and state, from the stored placement.
#pragma once

// Places, shows and activates the frame: where it was last time when that can be seen on the
// screen, else at the default place near the top-right corner.
void PlaceFrame();
