#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "eyes/layout.h"
#include "eyes/pupil.h"

LONG PointerDegrees(LONG dx, LONG dy) {
  double theta = std::atan2(static_cast<double>(dy), static_cast<double>(dx));
  LONG deg = static_cast<LONG>(theta * 180.0 / 3.141592653589793);
  if (deg < 0) deg += 360;
  return deg;
}

BOOL PointerInPupilPath(LONG iEye, POINTL ptlPointer, POINTL ptlOnPath) {
  // Squares in 64 bits: a pointer far from an eye moved off the screen would overflow 32.
  std::int64_t dx = std::int64_t{ptlPointer.x} - aptlEyeCenterScreen[iEye].x;
  std::int64_t dy = std::int64_t{ptlPointer.y} - aptlEyeCenterScreen[iEye].y;
  std::int64_t d2 = dx * dx + dy * dy;

  std::int64_t dnx = std::int64_t{ptlOnPath.x} - aptlEyeCenter[iEye].x;
  std::int64_t dny = std::int64_t{ptlOnPath.y} - aptlEyeCenter[iEye].y;
  std::int64_t dn2 = dnx * dnx + dny * dny;

  LONG cxs = aptlEyeCenterScreen[iEye].x;
  LONG Pt = arcpPupilPath.lP;
  return (d2 < dn2 && cxs - Pt < ptlPointer.x && ptlPointer.x < cxs + Pt) ? TRUE : FALSE;
}

BOOL PupilMovedEnough(POINTL ptlOld, POINTL ptlNew) {
  // Window positions are 16-bit, so only the low 16 bits count.
  int dx = static_cast<SHORT>(ptlNew.x) - static_cast<SHORT>(ptlOld.x);
  int dy = static_cast<SHORT>(ptlNew.y) - static_cast<SHORT>(ptlOld.y);
  return (std::abs(dx) >= 2 || std::abs(dy) >= 2) ? TRUE : FALSE;
}
