// The frame's tracking limits: half the screen at most, room for its buttons at least.
#pragma once

// Sets cxMinTrack, cxMaxTrack and cyMaxTrack from the screen and the desktop's metrics as they are
// now: at start-up, and again when the desktop's scale changes the buttons' size.
void SetTrackLimits();
