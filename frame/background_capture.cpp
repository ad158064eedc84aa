#include "frame/background_capture.h"

#include <algorithm>

#include "app/globals.h"
#include "app/settings.h"
#include "eyes/image.h"
#include "frame/eyes_outline.h"
#include "frame/options_in_force.h"
#include "frame/window_overlaps_eyes.h"
#include "platform/graphics.h"
#include "platform/outline.h"
#include "platform/window.h"

BOOL fHiddenForCapture = FALSE;
HWND ahwndBelow[CBELOWMAX] = {};
RECTL arclBelow[CBELOWMAX] = {};
// Ticks left before the windows below are compared again.
static SHORT cBelowCheckTicks = 0;

// Transparency by a copy of the screen: where the desktop cannot cut the eyes to their outline.
static BOOL CopyInForce() { return TransparencyInForce() && !WinQueryOutlineAvailable(); }

static RECTL ScreenRectOf(HWND hwnd) {
  RECTL rcl;
  WinQueryWindowRect(hwnd, &rcl);
  WinMapWindowPoints(hwnd, HWND_DESKTOP, reinterpret_cast<POINTL*>(&rcl), 2);
  return rcl;
}

void ListWindowsBelow(HWND hwnd, HWND* ahwnd, RECTL* arcl, LONG cMax, BOOL fRegister) {
  if (!CopyInForce()) return;

  RECTL rcl = ScreenRectOf(hwnd);
  LONG n = 0;
  // The eyes are hidden while what lies behind them is copied, so the copy holds the windows
  // above them as well as those below: all are listed, from the top, and watched alike.
  for (HWND h = WinQueryWindow(HWND_DESKTOP, QW_TOP, FALSE); h != NULLHANDLE; h = WinQueryWindow(h, QW_NEXT, FALSE)) {
    if (h == hwnd || !WindowOverlapsEyes(h, &rcl, TRUE)) continue;
    if (n < cMax) {
      ahwnd[n] = h;
      arcl[n] = ScreenRectOf(h);
      n++;
    }
    if (fRegister) WinRegisterWindowDestroy(h, TRUE);
  }
  std::fill(ahwnd + n, ahwnd + cMax, NULLHANDLE);
  std::fill(arcl + n, arcl + cMax, RECTL{});
}

static BOOL SameRect(const RECTL& rcl1, const RECTL& rcl2) {
  return rcl1.xLeft == rcl2.xLeft && rcl1.yBottom == rcl2.yBottom && rcl1.xRight == rcl2.xRight &&
         rcl1.yTop == rcl2.yTop;
}

void WatchWindowsBelow(HWND hwnd) {
  if (!fFrameHidden || !fImageValid || !CopyInForce()) return;
  if (cBelowCheckTicks-- != 0) return;

  cBelowCheckTicks = 6;
  HWND ahwnd[CBELOWMAX];
  RECTL arcl[CBELOWMAX];
  ListWindowsBelow(hwnd, ahwnd, arcl, CBELOWMAX, FALSE);
  // A window that moved or changed its size while still under the eyes shows elsewhere in the copy.
  if (!std::equal(ahwnd, ahwnd + CBELOWMAX, ahwndBelow) || !std::equal(arcl, arcl + CBELOWMAX, arclBelow, SameRect)) {
    InvalidateEyes(hwnd, FALSE);
  }
}

BOOL CaptureCycle(HWND hwnd) {
  if (!fHiddenForCapture) {
    BOOL fRise = RiseAboveInForce();
    if (!fFrameHidden || !(fRise || CopyInForce())) return FALSE;
    // With rise-above the eyes also leave their place in the z-order, to come back on top.
    WinSetWindowPos(hwnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_HIDE | (fRise ? SWP_ZORDER : 0));
    fHiddenForCapture = TRUE;
    return TRUE;
  }

  // The eyes stay away until the image is composed: a window manager may frame a window shown
  // again, and paint the frame where the window has not drawn yet.
  ListWindowsBelow(hwnd, ahwndBelow, arclBelow, CBELOWMAX, TRUE);
  return FALSE;
}

void ShowEyesAfterCapture(HWND hwnd) {
  if (!fHiddenForCapture) return;
  // Whatever the options say by now: a window hidden for a capture must always come back.
  WinSetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_SHOW | (RiseAboveInForce() ? SWP_ZORDER : 0));
  fHiddenForCapture = FALSE;
  // The image composed just now is copied whole to the window right afterwards: no paint is due,
  // which would throw it away for another capture.
  RECTL rcl;
  WinQueryWindowRect(hwnd, &rcl);
  WinValidateRect(hwnd, &rcl, TRUE);
}

void EndCaptureCycle(HWND hwnd) {
  if (!fHiddenForCapture) return;
  fHiddenForCapture = FALSE;
  WinShowWindow(hwnd, TRUE);
}

void OtherWindowDestroyed(HWND hwnd, HWND hwndDestroyed) {
  if (!fFrameHidden || !CopyInForce()) return;
  RECTL rclEyes = ScreenRectOf(hwnd);
  if (WindowOverlapsEyes(hwndDestroyed, &rclEyes, FALSE)) {
    InvalidateEyes(hwnd, FALSE);
  }
}

void DrawEyesBackground(HWND hwnd, HPS hps, const RECTL* prcl) {
  if (OutlineServes()) {
    // Nothing of it shows but under the smooth edge of the eyeliner, which then blends with
    // itself, as the outline cuts it pel for pel.
    WinFillRect(hps, prcl, eyecolors.clrEyeliner);
    return;
  }
  if (fFrameHidden && CopyInForce()) {
    // The window is still away for the capture: the screen at its place shows what lies beneath.
    HPS hpsWindow = WinGetPS(hwnd);
    if (hpsWindow != NULLHANDLE) {
      POINTL aptl[3] = {{prcl->xLeft, prcl->yBottom}, {prcl->xRight, prcl->yTop}, {0, 0}};
      LONG lHits = GpiBitBlt(hps, hpsWindow, 3, aptl, ROP_SRCCOPY, BBO_IGNORE);
      WinReleasePS(hpsWindow);
      if (lHits != GPI_ERROR) {
        // Another application may have shown a window between the listing and the copy: the
        // windows below are listed again, so that every window the copy may hold is watched and
        // compared against from now on.
        ListWindowsBelow(hwnd, ahwndBelow, arclBelow, CBELOWMAX, TRUE);
        return;
      }
    }
    // Nothing could be read: the desktop colour rather than whatever the image held before, and
    // no windows on record, so that the watch takes a new copy while any lie there.
    std::fill(ahwndBelow, ahwndBelow + CBELOWMAX, NULLHANDLE);
    std::fill(arclBelow, arclBelow + CBELOWMAX, RECTL{});
  }
  WinFillRect(hps, prcl, SYSCLR_BACKGROUND);
}
