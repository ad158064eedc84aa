// The program's run: start-up, the message loop, and the end. They are three calls so that a test
// can start the program on the headless host, drive it between messages, and end it the same way.
#pragma once

#include "platform/types.h"

// Starts the window system for this thread, reads the command line and the settings, creates,
// places and lists the frame with the eyes window, and installs the input hook.
void StartUp(int argc, char* argv[]);
// Dispatches messages until WM_QUIT.
void RunMessageLoop();
// Destroys the frame, the queue and the anchor block. Nothing is saved here.
void ShutDown();
