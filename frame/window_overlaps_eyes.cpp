/*
 * Compares a window's rectangle with the caller's once the exclusions have passed; its own
 * coordinates start at 0, 0 and must be mapped to the desktop first.
 */
#include "frame/window_overlaps_eyes.h"

#include "app/globals.h"
#include "platform/window.h"

BOOL WindowOverlapsEyes(HWND hwnd, const RECTL* prcl, BOOL fMustBeShowing) {
  if (hwnd == hwndFrame) return FALSE;
  if (fMustBeShowing && !WinIsWindowShowing(hwnd)) return FALSE;
  RECTL rcl;
  if (!WinQueryWindowRect(hwnd, &rcl)) return FALSE;
  WinMapWindowPoints(hwnd, HWND_DESKTOP, reinterpret_cast<POINTL*>(&rcl), 2);
  RECTL rclOverlap;
  return WinIntersectRect(hab, &rclOverlap, &rcl, prcl);
}
