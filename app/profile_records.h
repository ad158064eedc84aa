// Where the settings records lie in the user profile, and reading them into the live copies.
#pragma once

#include "platform/types.h"

inline constexpr PCSZ pszProfileApp = "Glinter";
inline constexpr PCSZ pszKeyWindowInfo = "Window info";
inline constexpr PCSZ pszKeyColors = "Colors";
inline constexpr PCSZ pszKeyOptions = "Options";
inline constexpr PCSZ pszKeySmoothTracking = "Smooth tracking";

// The stored byte of fSmoothTracking; any other value reads as off.
inline constexpr BYTE SMOOTH_TRACKING_ON = 0x01;
inline constexpr BYTE SMOOTH_TRACKING_OFF = 0x00;

// Reads the three records into windowinfo, eyecolors and eyeoptions, and the smooth-following
// byte into fSmoothTracking. A record that is missing or of another size is reset to its defaults
// as a whole; a missing or other byte reads as off.
void LoadSettingsRecords();
