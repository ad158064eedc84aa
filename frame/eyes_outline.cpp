#include "frame/eyes_outline.h"

#include "app/globals.h"
#include "eyes/layout.h"
#include "frame/options_in_force.h"
#include "platform/outline.h"

// The eyes window is cut to its eyes.
static BOOL fOutlined = FALSE;

BOOL OutlineServes() { return fFrameHidden && TransparencyInForce() && WinQueryOutlineAvailable(); }

void OutlineEyes(HWND hwnd) {
  if (OutlineServes()) {
    OUTLINEELLIPSE aEllipse[2];
    for (LONG iEye = 0; iEye < 2; iEye++) {
      aEllipse[iEye] = {aptlEyeCenter[iEye], arcpEye.lP, arcpEye.lQ};
    }
    fOutlined = WinSetWindowOutline(hwnd, 2, aEllipse);
  } else if (fOutlined) {
    // Back in the frame the window has no outline of its own to give back: the call fails there.
    WinSetWindowOutline(hwnd, 0, nullptr);
    fOutlined = FALSE;
  }
}
