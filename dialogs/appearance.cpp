// The lids painted here sit on their stored centres, without the lift above the pupil that the
// eyes' own drawing gives them; the next redraw of an eye puts its lid right.
#include "dialogs/appearance.h"

#include "app/globals.h"
#include "app/settings.h"
#include "eyes/drawing.h"
#include "eyes/image.h"
#include "eyes/layout.h"
#include "platform/graphics.h"
#include "platform/window.h"

static const FIXED fxOne = MAKEFIXED(1, 0);

// The still picture and both eyes towards the pointer, in the image only.
static void RecomposeEyes() {
  POINTL ptl = {0, 0};
  ComposeEyes(hwndClient, hpsMemory);
  WinQueryPointerPos(HWND_DESKTOP, &ptl);
  DrawEye(hwndClient, 0, &ptl, TRUE);
  DrawEye(hwndClient, 1, &ptl, TRUE);
}

static void PaintLids(const POINTL aptlLid[2]) {
  SetEyelidAttrs();
  for (LONG iEye = 0; iEye < 2; iEye++) {
    GpiMove(hpsMemory, &aptlLid[iEye]);
    GpiFullArc(hpsMemory, DRO_FILL, fxOne);
  }
}

static void ShowEyesImage() {
  HPS hps = WinGetPS(hwndClient);
  if (hps != NULLHANDLE) {
    DrawEyesImage(hwndClient, hps);
    WinReleasePS(hps);
  }
}

void SetAppearanceAlert() {
  eyeoptions.bAppearanceLeft = 0;
  eyeoptions.bAppearanceRight = 0;
  if (hpsMemory == NULLHANDLE) return;

  HPS hps = WinGetPS(hwndClient);
  if (hps == NULLHANDLE) return;

  // An image thrown away since it was last drawn is laid out anew, and then all of it is new.
  BOOL fWasValid = fImageValid;
  ComposeEyes(hwndClient, hpsMemory);
  POINTL ptl;
  BOOL fPointer = WinQueryPointerPos(HWND_DESKTOP, &ptl);
  if (fPointer) {
    DrawEye(hwndClient, 0, &ptl, TRUE);
    DrawEye(hwndClient, 1, &ptl, TRUE);
  }
  if (!fWasValid) {
    DrawEyesImage(hwndClient, hps);
  } else if (fPointer) {
    for (LONG iEye = 0; iEye < 2; iEye++) {
      RECTL rcl = arclEye[iEye];
      POINTL ptlDst = {rcl.xLeft, rcl.yBottom};
      WinDrawBitmap(hps, hbmMemory, &rcl, &ptlDst, 0, 0, DBM_IMAGEATTRS);
    }
  }
  WinReleasePS(hps);
}

void SetAppearanceRelaxed(BOOL fFullRedraw) {
  BYTE bPrevious = eyeoptions.bAppearanceLeft;
  eyeoptions.bAppearanceLeft = 1;
  eyeoptions.bAppearanceRight = 1;
  if (hpsMemory == NULLHANDLE) return;

  // Lids painted over an image that is no longer valid would land on a stale picture outside any
  // clip path, so such an image is recomposed too.
  if (fFullRedraw || bPrevious == 2 || !fImageValid) {
    RecomposeEyes();
  }
  PaintLids(aptlRelaxedLid);
  ShowEyesImage();
}

void SetAppearanceDrowsy() {
  eyeoptions.bAppearanceLeft = 2;
  eyeoptions.bAppearanceRight = 2;
  if (hpsMemory == NULLHANDLE) return;

  if (!fImageValid) {
    RecomposeEyes();
  }
  PaintLids(aptlDrowsyLid);
  ShowEyesImage();
}
