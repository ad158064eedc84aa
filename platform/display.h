// Connecting the window system to the user's desktop.
#pragma once

#include <string>

// Opens the desktop (the X display named by $DISPLAY) as the window system's host. Returns false,
// with a message for the user in *error, when there is no desktop to open.
bool WinOpenDesktop(std::string* error);
