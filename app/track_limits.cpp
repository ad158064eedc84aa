/*
 * Derives the limits to which PlaceFrame clamps a stored size, so it must run first; a
 * 1920-pel-wide screen gives cxMaxTrack 960.
 */
#include "app/track_limits.h"

#include "app/globals.h"
#include "platform/window.h"

void SetTrackLimits() {
  cyMaxTrack = static_cast<SHORT>(WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN) / 2);
  cxMaxTrack = static_cast<SHORT>(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN) / 2);
  cxMinTrack = static_cast<SHORT>(WinQuerySysValue(HWND_DESKTOP, SV_CXMINMAXBUTTON) * 2);
}
