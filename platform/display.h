// Connecting the window system to the user's desktop.
#pragma once

#include <string>

// Opens the desktop (the X display named by $DISPLAY) as the window system's host. Returns false,
// with a message for the user in *error, when there is no desktop to open.
bool WinOpenDesktop(std::string* error);

// Whether the desktop went away under the running program (the X server ended or the connection
// to it broke), so that the message loop ended without the user asking. The settings have been
// saved as on a close. Ask before WinTerminate.
bool WinQueryDesktopLost();
