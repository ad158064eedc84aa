// The visible outline of a window of the desktop: only the pels inside it show, and what lies
// behind the window shows, live, through the rest of it.
#pragma once

#include "platform/types.h"

// A filled ellipse of an outline: the pels that GpiFullArc fills at this centre with these radii
// (window coordinates, one unit per pel).
struct OUTLINEELLIPSE {
  POINTL ptlCenter;
  LONG lRadiusX;
  LONG lRadiusY;
};

// Whether the desktop can cut windows to an outline.
BOOL WinQueryOutlineAvailable();

// Cuts a window of the desktop to the union of the ellipses, within the window; cEllipses 0 gives
// the whole window back. The outline holds until it is set again: the window's owner sets it
// anew after a change of size. FALSE for a window that is not one of the program's windows of the
// desktop, or when outlines are not available.
BOOL WinSetWindowOutline(HWND hwnd, LONG cEllipses, const OUTLINEELLIPSE* aEllipse);
