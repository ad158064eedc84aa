// Dialog units: a template's positions and sizes scale with the dialog font. One unit across is a
// quarter of the font's average character width, one unit upwards an eighth of its height.
#pragma once

#include "platform/types.h"

namespace platform::controls {

struct DialogUnitScale {
  LONG cxChar;  // the dialog font's average character width, in pels
  LONG cyChar;  // its height (ascent and descent)
};

// The scale of the desktop font the controls draw with.
DialogUnitScale DesktopDialogUnits();

// A rectangle of dialog units (x, y of the lower-left corner, cx, cy) in pels; each value is
// turned on its own and truncated, so that controls laid out edge to edge stay so.
RECTL DialogUnitsToPels(const DialogUnitScale& scale, LONG x, LONG y, LONG cx, LONG cy);

}  // namespace platform::controls
