#include "eyes/pupil.h"

#include "eyes/layout.h"

BOOL PlacePupil(HWND hwnd, LONG iEye, POINTL ptlPointer, BOOL fForce, PFNPUPILPATHPOINT pfnPathPoint, POINTL* pptlOld) {
  LONG deg = PointerDegrees(ptlPointer.x - aptlEyeCenterScreen[iEye].x, ptlPointer.y - aptlEyeCenterScreen[iEye].y);

  POINTL ptlOld = aptlPupil[iEye];
  *pptlOld = ptlOld;

  // The pupil travels on its path in whole degrees, and sits right under a pointer inside it.
  POINTL ptlNew = pfnPathPoint(iEye, deg);
  if (PointerInPupilPath(iEye, ptlPointer, ptlNew)) {
    ptlNew = ptlPointer;
    WinMapWindowPoints(HWND_DESKTOP, hwnd, &ptlNew, 1);
  }

  // A pointer that barely moves causes no redraw.
  if (!fForce && !PupilMovedEnough(ptlOld, ptlNew)) return FALSE;

  aptlPupil[iEye] = ptlNew;
  return TRUE;
}
