#include "eyes/layout.h"

#include <algorithm>

POINTL aptlEyeCenter[2];
POINTL aptlEyeCenterScreen[2];
ARCPARAMS arcpEye;
ARCPARAMS arcpPupilPath;
LONG lIrisRadius;
RECTL arclEye[2];
LONG xEyeballLeft[2];
LONG xEyeballRight[2];
POINTL aptlRelaxedLid[2];
POINTL aptlDrowsyLid[2];
POINTL aptlPupil[2];

// Across the window: a margin of b, the left eye (2a wide), a gap of b, the right eye (2a) and
// what is left on the right. Each eye fills the height but for 4 pels at the top and bottom.
void LayoutEyes(const RECTL* prclClient) {
  LONG W = prclClient->xRight - prclClient->xLeft;
  LONG H = prclClient->yTop - prclClient->yBottom;

  SHORT a = static_cast<SHORT>(W / 5);
  LONG b = a / 3;

  aptlEyeCenter[0].x = a + b;
  aptlEyeCenter[0].y = H / 2;
  aptlEyeCenter[1].x = aptlEyeCenter[0].x + 2 * a + b;
  aptlEyeCenter[1].y = H / 2;

  LONG P = a;
  LONG Q = (H / 2 > 4) ? H / 2 - 4 : H / 2;
  arcpEye = ARCPARAMS{P, Q, 0, 0};

  arcpPupilPath = ARCPARAMS{(3 * a) / 5, (3 * Q) / 5, 0, 0};

  LONG u;
  if (3 * Q < P)
    u = P / 3;
  else
    u = std::min((4 * P) / 5, (4 * Q) / 5);
  lIrisRadius = u;

  LONG Pe = P - P / 6;
  for (int i = 0; i < 2; i++) {
    LONG cx = aptlEyeCenter[i].x;
    LONG cy = aptlEyeCenter[i].y;
    arclEye[i] = RECTL{cx - P, cy - Q, cx + P, cy + Q};
    // The lowest point of the Relaxed lid lies Q/3 above the eye's centre line, of the Drowsy lid Q/4 below it.
    aptlRelaxedLid[i] = POINTL{cx, cy + Q / 3 + 5 * u};
    aptlDrowsyLid[i] = POINTL{cx, cy - Q / 4 + 5 * u};
    xEyeballLeft[i] = cx - Pe - 1;
    xEyeballRight[i] = cx + Pe + 1;
    aptlPupil[i] = POINTL{0, 0};
  }
}
