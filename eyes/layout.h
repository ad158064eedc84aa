// Where the two eyes sit in the eyes window and how large their parts are. Recomputed by
// LayoutEyes on every recomposition of the eyes image; eye 0 is the left eye, 1 the right.
#pragma once

#include "platform/types.h"

extern POINTL aptlEyeCenter[2];        // centre of each eye, window coordinates
extern POINTL aptlEyeCenterScreen[2];  // the same in screen coordinates, mapped by the composition
extern ARCPARAMS arcpEye;              // radii P and Q of each eye's outline
extern ARCPARAMS arcpPupilPath;        // radii Pt and Qt of the ellipse a pupil centre travels on
extern LONG lIrisRadius;               // u: the iris radius, the unit of the lid and vessel geometry
extern RECTL arclEye[2];               // bounding rectangle of each eye
extern LONG xEyeballLeft[2];           // left limit of each eyeball
extern LONG xEyeballRight[2];          // right limit of each eyeball
extern POINTL aptlRelaxedLid[2];       // centre of each eyelid disc when Relaxed
extern POINTL aptlDrowsyLid[2];        // centre of each eyelid disc when Drowsy
extern POINTL aptlPupil[2];            // current pupil centre, window coordinates; (0, 0) when none yet

// rclClient: the eyes window's rectangle in its own coordinates. Sets everything above but
// aptlEyeCenterScreen, and clears both pupils.
void LayoutEyes(const RECTL* prclClient);
