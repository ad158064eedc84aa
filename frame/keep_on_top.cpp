#include "frame/keep_on_top.h"

#include "app/globals.h"
#include "eyes/image.h"
#include "frame/background_capture.h"
#include "frame/options_in_force.h"
#include "frame/window_overlaps_eyes.h"
#include "platform/window.h"

static constexpr SHORT CRAISEWAITTICKS = 8;
static constexpr SHORT CRAISETRIES = 3;

// Raising is abandoned while hwndBlocking stays directly above the eyes.
static BOOL fRaiseGivenUp = FALSE;
// Ticks left to wait after a raise before judging it.
static SHORT cRaiseTicks = 0;
// Raises left in the current series.
static SHORT cRaiseTries = 0;
static HWND hwndBlocking = NULLHANDLE;
// The window directly above when a series ended with the eyes partly visible. A window that keeps
// itself above the eyes (a panel, an always-on-top window) would otherwise start a new series
// every few seconds for ever, and the eyes would vanish for a tick each time.
static HWND hwndSettledAbove = NULLHANDLE;

// A raise: the eyes are hidden on this tick and shown on top on the next, with a fresh image.
static void StartRaise(HWND hwnd) {
  InvalidateEyes(hwnd, FALSE);
  cRaiseTicks = CRAISEWAITTICKS;
}

BOOL KeepOnTop(HWND hwnd) {
  // The second half of the capture cycle must run.
  if (fHiddenForCapture) return TRUE;
  if (!RiseAboveInForce()) return WinIsWindowShowing(hwnd);

  HWND hwndAbove = WinQueryWindow(hwnd, QW_PREV, FALSE);

  if (fRaiseGivenUp) {
    if (WinIsWindowShowing(hwnd)) {
      fRaiseGivenUp = FALSE;
      return TRUE;
    }
    if (hwndAbove == hwndBlocking) return FALSE;
    fRaiseGivenUp = FALSE;
    if (hwndAbove != NULLHANDLE) InvalidateEyes(hwnd, FALSE);
    return TRUE;
  }

  if (cRaiseTicks != 0) {
    if (cRaiseTicks-- != 1) return TRUE;
    if (hwndAbove == NULLHANDLE || WinIsWindowShowing(hwnd)) {
      hwndSettledAbove = hwndAbove;
      return TRUE;
    }
    if (--cRaiseTries != 0) {
      StartRaise(hwnd);
      return TRUE;
    }
    hwndBlocking = hwndAbove;
    fRaiseGivenUp = TRUE;
    return FALSE;
  }

  if (hwndAbove != hwndSettledAbove) hwndSettledAbove = NULLHANDLE;

  if (fFrameHidden && hwndAbove != NULLHANDLE && hwndAbove != hwndSettledAbove &&
      WinQuerySysModalWindow(HWND_DESKTOP) == NULLHANDLE) {
    RECTL rcl;
    WinQueryWindowRect(hwnd, &rcl);
    WinMapWindowPoints(hwnd, HWND_DESKTOP, reinterpret_cast<POINTL*>(&rcl), 2);
    for (HWND h = hwndAbove; h != NULLHANDLE; h = WinQueryWindow(h, QW_PREV, FALSE)) {
      if (WindowOverlapsEyes(h, &rcl, TRUE)) {
        StartRaise(hwnd);
        cRaiseTries = CRAISETRIES;
        return TRUE;
      }
    }
  }
  return WinIsWindowShowing(hwnd);
}
