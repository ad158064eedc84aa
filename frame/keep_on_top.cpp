#include "frame/keep_on_top.h"

#include <algorithm>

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
// The windows that stayed above the partly visible eyes through a whole series of raises: the
// window manager keeps them above ours (a panel, an always-on-top window). They are not climbed
// over again, or the eyes would vanish for a tick every few seconds for ever; a window above them
// that comes over the eyes is climbed over as any other. Each counts only while the reason
// holds: it still lies over the eyes, and it has not lost the window manager's above state since
// it was seen to have it (fTopmost); a shown frame forgets them all.
struct KEPTABOVE {
  HWND hwnd;
  BOOL fTopmost;
};
static constexpr LONG CKEPTABOVEMAX = 10;
static KEPTABOVE akeptAbove[CKEPTABOVEMAX] = {};

// A raise: the eyes are hidden on this tick and shown on top on the next, with a fresh image.
static void StartRaise(HWND hwnd) {
  InvalidateEyes(hwnd, FALSE);
  cRaiseTicks = CRAISEWAITTICKS;
}

static BOOL IsKeptAbove(HWND h) {
  for (const KEPTABOVE& k : akeptAbove)
    if (k.hwnd != NULLHANDLE && k.hwnd == h) return TRUE;
  return FALSE;
}

static BOOL IsTopmost(HWND h) { return (WinQueryWindowULong(h, QWL_STYLE) & WS_TOPMOST) ? TRUE : FALSE; }

// More windows kept above at once than there is room for: the one left out gets a series of
// raises again now and then.
static void CountKeptAbove(HWND h) {
  for (KEPTABOVE& k : akeptAbove) {
    if (k.hwnd == NULLHANDLE) {
      k = {h, IsTopmost(h)};
      return;
    }
  }
}

static void EyesScreenRect(HWND hwnd, RECTL* prcl) {
  WinQueryWindowRect(hwnd, prcl);
  WinMapWindowPoints(hwnd, HWND_DESKTOP, reinterpret_cast<POINTL*>(prcl), 2);
}

static BOOL LiesAbove(HWND h, HWND hwndAbove) {
  for (HWND hAbove = hwndAbove; hAbove != NULLHANDLE; hAbove = WinQueryWindow(hAbove, QW_PREV, FALSE))
    if (hAbove == h) return TRUE;
  return FALSE;
}

// Forgets each window kept above that no longer lies over the eyes (moved off them, sent below
// them, unmapped or closed) or has lost the window manager's above state.
static void ForgetWindowsNoLongerKeptAbove(HWND hwnd, HWND hwndAbove) {
  RECTL rcl;
  EyesScreenRect(hwnd, &rcl);
  for (KEPTABOVE& k : akeptAbove) {
    if (k.hwnd == NULLHANDLE) continue;
    BOOL fTopmost = IsTopmost(k.hwnd);
    if (!WindowOverlapsEyes(k.hwnd, &rcl, TRUE) || !LiesAbove(k.hwnd, hwndAbove) || (k.fTopmost && !fTopmost)) {
      k = {NULLHANDLE, FALSE};
    } else if (fTopmost) {
      k.fTopmost = TRUE;
    }
  }
}

void ForgetWindowsKeptAbove() { std::fill(akeptAbove, akeptAbove + CKEPTABOVEMAX, KEPTABOVE{NULLHANDLE, FALSE}); }

// The lowest visible window from hwndAbove upwards that overlaps the eyes and is not kept above
// them; NULLHANDLE when there is none.
static HWND CoveringWindow(HWND hwnd, HWND hwndAbove) {
  RECTL rcl;
  EyesScreenRect(hwnd, &rcl);
  for (HWND h = hwndAbove; h != NULLHANDLE; h = WinQueryWindow(h, QW_PREV, FALSE)) {
    if (!IsKeptAbove(h) && WindowOverlapsEyes(h, &rcl, TRUE)) return h;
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

  ForgetWindowsNoLongerKeptAbove(hwnd, hwndAbove);

  if (cRaiseTicks != 0) {
    HWND hwndCover = CoveringWindow(hwnd, hwndAbove);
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
    if (--cRaiseTries != 0) {
      StartRaise(hwnd);
      return TRUE;
    }
    if (WinIsWindowShowing(hwnd)) {
      CountKeptAbove(hwndCover);
      return TRUE;
    }
    hwndBlocking = hwndAbove;
    fRaiseGivenUp = TRUE;
    return FALSE;
  }

  if (fFrameHidden && hwndAbove != NULLHANDLE && WinQuerySysModalWindow(HWND_DESKTOP) == NULLHANDLE &&
      CoveringWindow(hwnd, hwndAbove) != NULLHANDLE) {
    StartRaise(hwnd);
    cRaiseTries = CRAISETRIES;
    return TRUE;
  }
  return WinIsWindowShowing(hwnd);
}
