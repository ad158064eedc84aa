// Where each pupil goes for a pointer position.
#pragma once

#include "platform/window.h"

// The point of the eye's pupil path (centre aptlEyeCenter[iEye], radii arcpPupilPath) at a whole
// angle in degrees, in window coordinates. Drawing supplies it from the graphics engine, so that
// the pupil sits where the engine's arcs put it.
using PFNPUPILPATHPOINT = POINTL (*)(LONG iEye, LONG lDegrees);

// ptlPointer is in screen coordinates; fForce asks for a redraw whatever the movement. Stores the
// new pupil centre in aptlPupil[iEye] and returns TRUE when the eye must be redrawn; on FALSE
// aptlPupil[iEye] keeps its value. *pptlOld receives the pupil centre before the call.
BOOL PlacePupil(HWND hwnd, LONG iEye, POINTL ptlPointer, BOOL fForce, PFNPUPILPATHPOINT pfnPathPoint, POINTL* pptlOld);

// The rules PlacePupil applies, each on its own:

// The direction of (dx, dy) in whole degrees, 0 to 359, counter-clockwise from the positive x
// axis; truncated, so that a little below zero is 0. (0, 0) gives 0.
LONG PointerDegrees(LONG dx, LONG dy);

// TRUE when the pointer (screen coordinates) lies within the pupil's path: nearer the eye's
// centre than ptlOnPath, the path's point at the pointer's angle, and horizontally inside the path.
BOOL PointerInPupilPath(LONG iEye, POINTL ptlPointer, POINTL ptlOnPath);

// TRUE when the pupil has moved 2 pels or more in x or in y.
BOOL PupilMovedEnough(POINTL ptlOld, POINTL ptlNew);
