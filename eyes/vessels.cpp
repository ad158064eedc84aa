/*
 * Places three seven-point curves around one eye's pupil, with every offset a fraction or multiple
 * of the iris radius so that the pattern scales with the eye. Later points build on earlier ones,
 * so the order of assignment matters, and the limits are applied last.
 */
#include "eyes/vessels.h"

#include "eyes/layout.h"

void ComputeVesselPoints(LONG iEye, POINTL aptlVessel[cVesselGroups][cVesselPoints]) {
  LONG px = aptlPupil[iEye].x;
  LONG py = aptlPupil[iEye].y;
  LONG u = lIrisRadius;
  POINTL* g1 = aptlVessel[0];
  POINTL* g2 = aptlVessel[1];
  POINTL* g3 = aptlVessel[2];

  g1[0] = POINTL{px - 4 * u, py};
  g1[1] = POINTL{g1[0].x + u / 3, py - u / 3};
  g1[2] = POINTL{g1[1].x + (2 * u) / 3, py + u / 2};
  g1[3] = POINTL{px + (4 * u) / 3, py - u / 3};
  g1[4] = POINTL{g1[3].x + u / 3, g1[2].y - u / 4};
  g1[5] = POINTL{g1[4].x + (2 * u) / 3, py - u / 3};
  g1[6] = POINTL{g1[5].x + 2 * u, g1[4].y};

  g2[0] = POINTL{px - 3 * u, py + (4 * u) / 3};
  g2[1] = POINTL{g2[0].x + u / 3, g2[0].y};
  g2[2] = POINTL{g2[1].x, py + (4 * u) / 5};
  g2[3] = POINTL{px, py};
  // Point 2's x reflected about the pupil: with u = 30 point 2 lies at px - 80, so this one lies
  // at px + 80.
  g2[4] = POINTL{2 * px - g2[2].x, py - (2 * u) / 3};
  g2[5] = POINTL{g2[4].x, g2[4].y - g2[1].y + g2[2].y};
  g2[6] = POINTL{g2[5].x + u, g2[5].y};

  // The x values of group 2, its y values mirrored about the pupil's line up to point 5.
  g3[0] = POINTL{g2[0].x, py - (4 * u) / 3};
  g3[1] = POINTL{g2[1].x, g3[0].y};
  g3[2] = POINTL{g2[2].x, py - (4 * u) / 5};
  g3[3] = POINTL{px, py};
  g3[4] = POINTL{g2[4].x, py + (2 * u) / 3};
  g3[5] = POINTL{g2[5].x, g2[4].y + g2[1].y - g2[2].y};
  g3[6] = POINTL{g2[6].x, g3[5].y};

  // Ends beyond the eyeball are pulled in to one pel outside its limits.
  for (int iGroup = 0; iGroup < cVesselGroups; iGroup++) {
    for (int iPoint = 0; iPoint < cVesselPoints; iPoint++) {
      // Only x changes, and only after all groups are filled, because points are derived from the
      // unlimited x values of others.
      LONG& x = aptlVessel[iGroup][iPoint].x;
      if (x < xEyeballLeft[iEye])
        x = xEyeballLeft[iEye] - 1;
      else if (x > xEyeballRight[iEye])
        x = xEyeballRight[iEye] + 1;
    }
  }
}
