// The command line: one-letter switches that hold for this run only.
#pragma once

#include "platform/types.h"

extern BOOL fArgNoHide;       // D: the hide/show-frame function is disabled
extern BOOL fArgFrameShown;   // F: start with the frame shown
extern BOOL fArgFrameHidden;  // H: start with the frame hidden
extern BOOL fArgTop;          // T: as if "Rise above other windows" were chosen
extern BOOL fArgTransparent;  // X: as if "Simulate transparent background" were chosen
extern BOOL fArgBloodshot;    // B: as if "Bloodshot" were chosen

// Sets the flags from argv[1] on. "?" shows the help box (dialog 300) and, when it is closed, ends
// the process with status 1: it does not return.
void ParseArguments(int argc, char* argv[]);
