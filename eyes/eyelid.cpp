#include "eyes/eyelid.h"

#include <algorithm>

#include "app/settings.h"
#include "eyes/layout.h"

BOOL QueryEyelidCenter(LONG iEye, POINTL* pptlCenter) {
  if (aptlPupil[iEye].y == 0) return FALSE;

  BYTE bAppearance = (iEye == 0) ? eyeoptions.bAppearanceLeft : eyeoptions.bAppearanceRight;
  // Any appearance but Relaxed that has a lid at all is Drowsy.
  POINTL ptl = (bAppearance == 1) ? aptlRelaxedLid[iEye] : aptlDrowsyLid[iEye];

  LONG u = lIrisRadius;
  if (ptl.y - 5 * u <= aptlPupil[iEye].y) ptl.y = aptlPupil[iEye].y + 5 * u + std::max(u / 12, 2);

  *pptlCenter = ptl;
  return TRUE;
}
