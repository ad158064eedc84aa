// Loading the settings at start-up and saving them.
#pragma once

// The screen-derived tracking limits, then the three records. Runs once, before any window exists.
void LoadProfile();

// Writes all three records: the frame's placement as it is now, and the live colours and options.
void SaveProfile();
