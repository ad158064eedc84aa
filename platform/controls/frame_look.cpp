/*
 * Fills the title row's background and draws thin outlines, lines and button glyphs into a
 * presentation space. BeginTitleRowPaint opens that space for a title row window, and the other
 * helpers draw into whatever space they are given, each taking its colour as an argument.
 * LineWidth sets the stroke of outlines and glyphs alike, so the two thicken together. Coordinates
 * grow upward from the bottom left; a RECTL excludes its right and top, while the corners passed
 * to FillBox are inclusive.
 */
#include "platform/controls/frame_look.h"

#include <algorithm>

#include "platform/graphics.h"
#include "platform/window.h"

namespace platform::controls {

TitleColors TitleColorsFor(bool active) {
  return active ? TitleColors{SYSCLR_ACTIVETITLE, SYSCLR_ACTIVETITLETEXT}
                : TitleColors{SYSCLR_INACTIVETITLE, SYSCLR_INACTIVETITLETEXT};
}

HPS BeginTitleRowPaint(HWND hwnd, bool active, RECTL* prclWindow, TitleColors* pcolors) {
  RECTL rclPaint{};
  const HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &rclPaint);
  // Here both outputs stay untouched; otherwise the caller holds an open paint and must finish it
  // with WinEndPaint.
  if (hps == NULLHANDLE) return NULLHANDLE;
  WinQueryWindowRect(hwnd, prclWindow);
  *pcolors = TitleColorsFor(active);
  WinFillRect(hps, prclWindow, pcolors->background);
  return hps;
}

LONG LineWidth() { return std::max<LONG>(1, WinQuerySysValue(HWND_DESKTOP, SV_CXBORDER)); }

void DrawOutline(HPS hps, const RECTL& rcl, LONG color) {
  GpiSetColor(hps, color);
  const LONG width = LineWidth();
  for (LONG inset = 0; inset < width; ++inset) {
    // Each pass draws a one-pel box further in: a 10 x 10 rectangle at width 2 gets corners 0 and
    // 9, then 1 and 8. The loop ends early once no room is left for another ring.
    if (rcl.xRight - inset <= rcl.xLeft + inset || rcl.yTop - inset <= rcl.yBottom + inset) return;
    const POINTL from{rcl.xLeft + inset, rcl.yBottom + inset};
    const POINTL to{rcl.xRight - 1 - inset, rcl.yTop - 1 - inset};
    GpiMove(hps, &from);
    GpiBox(hps, DRO_OUTLINE, &to, 0, 0);
  }
}

void DrawLine(HPS hps, LONG x1, LONG y1, LONG x2, LONG y2, LONG color) {
  GpiSetColor(hps, color);
  const POINTL from{x1, y1};
  const POINTL to{x2, y2};
  GpiMove(hps, &from);
  GpiLine(hps, &to);
}

namespace {

void FillBox(HPS hps, LONG x1, LONG y1, LONG x2, LONG y2, LONG color) {
  const RECTL r{x1, y1, x2 + 1, y2 + 1};
  WinFillRect(hps, &r, color);
}

}  // namespace

void DrawGlyph(HPS hps, Glyph glyph, const RECTL& rcl, LONG color) {
  const LONG cx = rcl.xRight - rcl.xLeft;
  const LONG cy = rcl.yTop - rcl.yBottom;
  // The glyphs live in a square a little under half the button's smaller side.
  const LONG side = std::max<LONG>(5, (std::min(cx, cy) * 9 / 20) | 1);
  // A 24 x 24 button gives 24 * 9 / 20 = 10, made odd as 11, so x0 is 6 pels in and x1 is 16.
  const LONG x0 = rcl.xLeft + (cx - side) / 2;
  const LONG y0 = rcl.yBottom + (cy - side) / 2;
  const LONG x1 = x0 + side - 1;
  const LONG y1 = y0 + side - 1;
  // The strokes grow with the desktop's scale as the button does, in whole pels.
  const LONG w = LineWidth();
  switch (glyph) {
    case Glyph::SystemMenu: {
      // Three bars: the usual sign of a menu.
      const LONG gap = std::max<LONG>(2 * w, (side - 3 * w) / 2);
      const LONG ym = y0 + (side - w) / 2;
      for (LONG y : {ym - gap, ym, ym + gap}) FillBox(hps, x0, y, x1, y + w - 1, color);
      break;
    }
    case Glyph::Minimize: FillBox(hps, x0, y0, x1, y0 + 2 * w - 1, color); break;
    case Glyph::Maximize:
      DrawOutline(hps, {x0, y0, x1 + 1, y1 + 1}, color);
      FillBox(hps, x0, y1 - 2 * w + 1, x1, y1, color);
      break;
    case Glyph::Restore: {
      // Two overlapping windows: the back one peeks out above and to the right.
      const LONG off = std::max<LONG>(2 * w, side / 4);
      // The back window appears only as its top and right edges plus two short stubs that run to
      // the front one.
      FillBox(hps, x0 + off, y1 - w + 1, x1, y1, color);
      FillBox(hps, x1 - w + 1, y0 + off, x1, y1, color);
      FillBox(hps, x0 + off, y1 - off + 1, x0 + off + w - 1, y1, color);
      FillBox(hps, x1 - off + 1, y0 + off, x1, y0 + off + w - 1, color);
      DrawOutline(hps, {x0, y0, x1 - off + 1, y1 - off + 1}, color);
      FillBox(hps, x0, y1 - off - 2 * w + 1, x1 - off, y1 - off, color);
      break;
    }
  }
}

}  // namespace platform::controls
