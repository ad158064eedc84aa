// Text for the window system's own drawing (title bars, menus, buttons, statics) and WinDrawText:
// one line in the desktop font, anti-aliased, placed in a rectangle by the DT_ flags of
// platform/window.h.
#pragma once

#include <string_view>

#include "platform/gpi/font.h"
#include "platform/types.h"

namespace platform::gpi {

// The desktop font's sizes; a dialog unit is averageCharWidth / 4 by height / 8.
const FontMetrics& QueryFontMetrics();

// Width and height of one line as DrawText draws it; with DT_MNEMONIC a '~' takes no room.
SIZEL MeasureText(std::string_view text, USHORT flags);

// Where the line lands in rect (right/top exclusive): DT_LEFT, DT_CENTER or DT_RIGHT with DT_TOP,
// DT_VCENTER or DT_BOTTOM. The result is the line's box, ascent and descent included.
RECTL PlaceText(std::string_view text, const RECTL& rect, USHORT flags);

// Draws the line in rect of hps in a colour index, placed as PlaceText says. DT_MNEMONIC: a '~' is
// not drawn and the character after it is underlined. DT_HALFTONE: greyed. Not cut to rect.
// FALSE for an invalid presentation space.
BOOL DrawText(HPS hps, std::string_view text, const RECTL& rect, LONG color, USHORT flags);

}  // namespace platform::gpi
