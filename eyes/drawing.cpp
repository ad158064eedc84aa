// Drawing the eyes into the off-screen image: the still picture (background, eyeliner, eyeballs,
// resting lids), the moving parts of one eye (vessels, iris, pupil, gleam, lid), and the copy of
// the image to a window.
#include "eyes/drawing.h"

#include "app/arguments.h"
#include "app/globals.h"
#include "app/settings.h"
#include "eyes/eyelid.h"
#include "eyes/image.h"
#include "eyes/layout.h"
#include "eyes/pupil.h"
#include "eyes/vessels.h"
#include "frame/background_capture.h"
#include "frame/eyes_outline.h"
#include "platform/graphics.h"
#include "platform/window.h"

RECTL arclUpdate[2] = {{0, 0, 0, 0}, {0, 0, 0, 0}};

static const FIXED fxOne = MAKEFIXED(1, 0);

static BOOL IsBloodshot() { return (eyeoptions.fBloodshot || fArgBloodshot) ? TRUE : FALSE; }

static BYTE QueryAppearance(LONG iEye) { return iEye == 0 ? eyeoptions.bAppearanceLeft : eyeoptions.bAppearanceRight; }

void ComposeEyes(HWND hwnd, HPS hps) {
  RECTL rcl;
  ARCPARAMS arcp;
  POINTL aptlLid[2];
  BOOL afLid[2];

  if (!fImageValid) {
    WinQueryWindowRect(hwnd, &rcl);
    // The caller copies the whole image to the window right afterwards.
    WinValidateRect(hwnd, &rcl, TRUE);

    DrawEyesBackground(hwnd, hps, &rcl);
    LayoutEyes(&rcl);
    OutlineEyes(hwnd);
  }

  // Eyeliner: whole on a layout pass; later the clip path keeps the ring as it is.
  arcp = arcpEye;
  GpiSetArcParams(hps, &arcp);
  GpiSetColor(hps, eyecolors.clrEyeliner);
  GpiMove(hps, &aptlEyeCenter[0]);
  GpiFullArc(hps, DRO_FILL, fxOne);
  GpiMove(hps, &aptlEyeCenter[1]);
  GpiFullArc(hps, DRO_FILL, fxOne);

  // Eyeball, the right eye first: the current position is still its centre.
  arcp.lP = arcp.lP - arcp.lP / 6;
  arcp.lQ = arcp.lQ - arcp.lQ / 6;
  GpiSetArcParams(hps, &arcp);
  GpiSetColor(hps, eyecolors.clrEyeball);
  GpiFullArc(hps, DRO_FILL, fxOne);
  GpiMove(hps, &aptlEyeCenter[0]);
  GpiFullArc(hps, DRO_FILL, fxOne);

  if (!fImageValid) {
    // From here until the image is invalidated, everything drawn stays inside the eyeballs.
    GpiBeginPath(hps, 1);
    GpiMove(hps, &aptlEyeCenter[0]);
    GpiFullArc(hps, DRO_OUTLINE, fxOne);
    GpiMove(hps, &aptlEyeCenter[1]);
    GpiFullArc(hps, DRO_OUTLINE, fxOne);
    GpiEndPath(hps);
    GpiSetClipPath(hps, 1, SCP_AND | SCP_ALTERNATE);

    aptlEyeCenterScreen[0] = aptlEyeCenter[0];
    aptlEyeCenterScreen[1] = aptlEyeCenter[1];
    WinMapWindowPoints(hwnd, HWND_DESKTOP, aptlEyeCenterScreen, 2);

    fImageValid = TRUE;
  }

  // Resting lids; right after a layout no pupil is placed yet, so DrawEye adds them.
  if (eyeoptions.bAppearanceLeft == 0 && eyeoptions.bAppearanceRight == 0) {
    return;
  }
  afLid[0] = QueryEyelidCenter(0, &aptlLid[0]);
  afLid[1] = QueryEyelidCenter(1, &aptlLid[1]);
  if (!afLid[0] && !afLid[1]) {
    return;
  }
  SetEyelidAttrs();
  for (LONG iEye = 0; iEye < 2; iEye++) {
    if (QueryAppearance(iEye) != 0 && afLid[iEye]) {
      GpiMove(hpsMemory, &aptlLid[iEye]);
      GpiFullArc(hpsMemory, DRO_FILL, fxOne);
    }
  }
}

// The point of an eye's pupil path at a whole angle, from the graphics engine: an invisible arc of
// no sweep draws nothing and leaves the current position on the path at that angle.
static POINTL QueryPupilPathPoint(LONG iEye, LONG lDegrees) {
  POINTL ptl = aptlEyeCenter[iEye];
  GpiSetArcParams(hpsMemory, &arcpPupilPath);
  GpiSetLineType(hpsMemory, LINETYPE_INVISIBLE);
  GpiPartialArc(hpsMemory, &aptlEyeCenter[iEye], fxOne, MAKEFIXED(static_cast<SHORT>(lDegrees), 0), 0);
  GpiQueryCurrentPosition(hpsMemory, &ptl);
  return ptl;
}

BOOL DrawEye(HWND hwnd, LONG iEye, const POINTL* pptlPointer, BOOL fForce) {
  POINTL ptlOld;
  POINTL aaptlVessels[cVesselGroups][cVesselPoints];
  ARCPARAMS arcp;
  BOOL fWhole;
  LONG u, Q, px, py, ox, oy, cy;
  RECTL rcNew, rcOld;
  POINTL ptl;
  POINTL ptlLid;

  // Pupil: a pupil that moved by less than 2 pels keeps its place and nothing is drawn.
  if (!PlacePupil(hwnd, iEye, *pptlPointer, fForce, QueryPupilPathPoint, &ptlOld)) {
    return FALSE;
  }

  if (IsBloodshot()) {
    ComputeVesselPoints(iEye, aaptlVessels);
  }

  u = lIrisRadius;
  arcp = {u, u, 0, 0};
  GpiSetArcParams(hpsMemory, &arcp);

  // Lids and vessels move with the pupil, so then the whole eye is redrawn.
  fWhole = (IsBloodshot() || QueryAppearance(iEye) != 0) ? TRUE : FALSE;
  px = aptlPupil[iEye].x;
  py = aptlPupil[iEye].y;
  ox = ptlOld.x;
  oy = ptlOld.y;
  cy = aptlEyeCenter[iEye].y;
  Q = arcpEye.lQ;
  if (fWhole) {
    rcNew = {xEyeballLeft[iEye], cy - Q - 1, xEyeballRight[iEye], cy + Q + 1};
  } else {
    rcNew = {px - u, py - u, px + u, py + u};
  }

  // Erase the old iris; an x of 0 means nothing was drawn since the layout.
  if (ox != 0) {
    GpiSetColor(hpsMemory, eyecolors.clrEyeball);
    if (fWhole) {
      rcOld = rcNew;
    } else {
      rcOld = {ox - u - 1, oy - u - 1, ox + u, oy + u};
    }
    if (rcOld.xLeft < xEyeballLeft[iEye]) {
      rcOld.xLeft = xEyeballLeft[iEye];
    }
    if (rcOld.xRight > xEyeballRight[iEye]) {
      rcOld.xRight = xEyeballRight[iEye];
    }
    ptl = {rcOld.xLeft, rcOld.yBottom};
    GpiMove(hpsMemory, &ptl);
    ptl = {rcOld.xRight, rcOld.yTop};
    GpiBox(hpsMemory, DRO_FILL, &ptl, 0, 0);
  } else {
    rcOld = rcNew;
  }

  if (IsBloodshot()) {
    GpiSetLineType(hpsMemory, LINETYPE_DEFAULT);
    GpiSetColor(hpsMemory, eyecolors.clrBloodVessels);
    for (int iGroup = 0; iGroup < cVesselGroups; iGroup++) {
      GpiMove(hpsMemory, &aaptlVessels[iGroup][0]);
      GpiPolyFillet(hpsMemory, cVesselPoints - 1, &aaptlVessels[iGroup][1]);
    }
  }

  // Iris, pupil and gleam, all centred on the pupil centre.
  GpiSetColor(hpsMemory, eyecolors.clrIris);
  GpiMove(hpsMemory, &aptlPupil[iEye]);
  GpiFullArc(hpsMemory, DRO_FILL, fxOne);

  arcp.lP = arcp.lP - arcp.lP / 3;
  arcp.lQ = arcp.lQ - arcp.lQ / 3;
  if (eyecolors.clrPupil != eyecolors.clrIris) {
    GpiSetArcParams(hpsMemory, &arcp);
    GpiSetColor(hpsMemory, eyecolors.clrPupil);
    GpiFullArc(hpsMemory, DRO_FILL, fxOne);
  }

  arcp.lQ = arcp.lQ / 8;
  arcp.lP = arcp.lQ;
  if (eyecolors.clrGleam != eyecolors.clrPupil) {
    GpiSetArcParams(hpsMemory, &arcp);
    GpiSetColor(hpsMemory, eyecolors.clrGleam);
    GpiFullArc(hpsMemory, DRO_FILL, fxOne);
  }

  if (QueryAppearance(iEye) != 0) {
    if (QueryEyelidCenter(iEye, &ptlLid)) {
      SetEyelidAttrs();
      GpiMove(hpsMemory, &ptlLid);
      GpiFullArc(hpsMemory, DRO_FILL, fxOne);
    }
  }

  WinUnionRect(hab, &arclUpdate[iEye], &rcOld, &rcNew);
  arclUpdate[iEye].xRight += 1;
  arclUpdate[iEye].yTop += 1;
  return TRUE;
}

void SetEyelidAttrs() {
  const LONG u = lIrisRadius;
  ARCPARAMS arcp = {5 * u, 5 * u, 0, 0};

  // A wide, flat eye gets a wider lid, so that its lower edge stays a shallow arc.
  if (2 * arcpEye.lQ < arcpEye.lP) {
    arcp.lP = 10 * u;
  }
  GpiSetArcParams(hpsMemory, &arcp);
  GpiSetColor(hpsMemory, eyecolors.clrEyelid);
}

void DrawEyesImage(HWND /*hwnd*/, HPS hpsTarget) {
  const POINTL ptlDest = {0, 0};
  WinDrawBitmap(hpsTarget, hbmMemory, nullptr, &ptlDest, 0, 0, DBM_IMAGEATTRS);
}
