// Loading the settings at start-up and saving them.
#pragma once

#include "app/settings.h"

// The colours and options a save writes: the live records, except while a dialog has them changed
// and not yet confirmed; the dialog then points these at the copies it took when it opened.
extern const EYECOLORS* peyecolorsConfirmed;
extern const EYEOPTIONS* peyeoptionsConfirmed;

// The screen-derived tracking limits, then the three records. Runs once, before any window exists.
void LoadProfile();

// Writes all three records: the frame's placement as it is now, and the confirmed colours and
// options.
void SaveProfile();
