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
// The lowest window above the eyes that covers part of them, as seen on the first tick after a
// raise, and whether every tick since has seen the same one there: then the raise did not take.
// A window that came over the eyes after a raise is a new one to climb over.
static HWND hwndCoverAfterRaise = NULLHANDLE;
static BOOL fCoverStayed = FALSE;
// A window that stayed above the partly visible eyes through a whole series of raises: the
// window manager keeps it above ours (a panel, an always-on-top window). It, and whatever lies
// above it, is not climbed over again, or the eyes would vanish for a tick every few seconds for
// ever. Forgotten once nothing lies above the eyes.
static HWND hwndKeptAbove = NULLHANDLE;

// A raise: the eyes are hidden on this tick and shown on top on the next, with a fresh image.
static void StartRaise(HWND hwnd) {
  InvalidateEyes(hwnd, FALSE);
  cRaiseTicks = CRAISEWAITTICKS;
}

// The lowest visible window from hwndAbove upwards that overlaps the eyes, looking no higher than
// hwndStop; NULLHANDLE when there is none.
static HWND CoveringWindow(HWND hwnd, HWND hwndAbove, HWND hwndStop) {
  RECTL rcl;
  WinQueryWindowRect(hwnd, &rcl);
  WinMapWindowPoints(hwnd, HWND_DESKTOP, reinterpret_cast<POINTL*>(&rcl), 2);
  for (HWND h = hwndAbove; h != NULLHANDLE && h != hwndStop; h = WinQueryWindow(h, QW_PREV, FALSE)) {
    if (WindowOverlapsEyes(h, &rcl, TRUE)) return h;
  }
  return NULLHANDLE;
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
    HWND hwndCover = CoveringWindow(hwnd, hwndAbove, NULLHANDLE);
    if (cRaiseTicks == CRAISEWAITTICKS) {
      hwndCoverAfterRaise = hwndCover;
      fCoverStayed = TRUE;
    } else if (hwndCover != hwndCoverAfterRaise) {
      fCoverStayed = FALSE;
    }
    if (cRaiseTicks-- != 1) return TRUE;

    // The raise took: the series ends, and a window that covers the eyes now starts a new one on
    // the next tick.
    if (hwndCover == NULLHANDLE || !fCoverStayed) return TRUE;
    // It did not: the same window lay over the eyes all along.
    if (hwndCover != hwndKeptAbove && --cRaiseTries != 0) {
      StartRaise(hwnd);
      return TRUE;
    }
    if (WinIsWindowShowing(hwnd)) {
      hwndKeptAbove = hwndCover;
      return TRUE;
    }
    hwndBlocking = hwndAbove;
    fRaiseGivenUp = TRUE;
    return FALSE;
  }

  if (hwndAbove == NULLHANDLE) hwndKeptAbove = NULLHANDLE;

  if (fFrameHidden && hwndAbove != NULLHANDLE && WinQuerySysModalWindow(HWND_DESKTOP) == NULLHANDLE &&
      CoveringWindow(hwnd, hwndAbove, hwndKeptAbove) != NULLHANDLE) {
    StartRaise(hwnd);
    cRaiseTries = CRAISETRIES;
    return TRUE;
  }
  return WinIsWindowShowing(hwnd);
}
