// How the frame, its title bar, its buttons and menus are drawn: shared drawing helpers.
#pragma once

#include "platform/types.h"

namespace platform::controls {

// Colours of the title row in the active or inactive look.
struct TitleColors {
  LONG background;
  LONG text;
};
TitleColors TitleColorsFor(bool active);
// Begins painting a window of the title row (the title bar, its buttons): fills the whole window
// with the row's background and hands back its rectangle and colours. NULLHANDLE: nothing to paint.
HPS BeginTitleRowPaint(HWND hwnd, bool active, RECTL* prclWindow, TitleColors* pcolors);

// How thick the controls' thin lines are: one pel at 96 dpi, more on a denser screen (the thin
// border's system value).
LONG LineWidth();

// An outline of LineWidth() just inside the rectangle (right/top exclusive).
void DrawOutline(HPS hps, const RECTL& rcl, LONG color);
// A 1-pel line from (x1, y1) to (x2, y2), both ends included.
void DrawLine(HPS hps, LONG x1, LONG y1, LONG x2, LONG y2, LONG color);

enum class Glyph { SystemMenu, Minimize, Maximize, Restore };
// Draws the glyph centred in the rectangle.
void DrawGlyph(HPS hps, Glyph glyph, const RECTL& rcl, LONG color);

}  // namespace platform::controls
