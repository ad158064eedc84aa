// Where the settings records lie in the user profile, and reading them into the live copies.
#pragma once

#include "platform/types.h"

inline constexpr PCSZ pszProfileApp = "Glinter";
inline constexpr PCSZ pszKeyWindowInfo = "Window info";
inline constexpr PCSZ pszKeyColors = "Colors";
inline constexpr PCSZ pszKeyOptions = "Options";

// Reads the three records into windowinfo, eyecolors and eyeoptions. A record that is missing or
// of another size is reset to its defaults as a whole.
void LoadSettingsRecords();
