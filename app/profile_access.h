// Loading the settings at start-up and saving them.
#pragma once

#include "app/settings.h"

// The colours and options a save writes: the live records, except while a dialog has them changed
// and not yet confirmed; the dialog then points these at the copies it took when it opened.
extern const EYECOLORS* peyecolorsConfirmed;
extern const EYEOPTIONS* peyeoptionsConfirmed;
extern const BOOL* pfSmoothTrackingConfirmed;

// The screen-derived tracking limits, then the three records and the smooth-following byte. Runs
// once, before any window exists.
void LoadProfile();

// A save of this run could not write the profile (the layer has said why on standard error).
extern BOOL fSaveFailed;

// Writes all three records and the smooth-following byte, in one replacement of the profile file:
// the frame's placement as it is now, and the confirmed colours and options. A failure sets
// fSaveFailed.
void SaveProfile();
