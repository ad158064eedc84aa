// Does a window cover part of the eyes?
#pragma once

#include "platform/types.h"

// TRUE when the window's rectangle shares an area with prcl (screen coordinates). Never for the
// frame, never for a window that cannot be queried, and with fMustBeShowing not for a window that
// cannot be seen.
BOOL WindowOverlapsEyes(HWND hwnd, const RECTL* prcl, BOOL fMustBeShowing);
