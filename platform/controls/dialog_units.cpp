#include "platform/controls/dialog_units.h"

#include "platform/gpi/text.h"

namespace platform::controls {

DialogUnitScale DesktopDialogUnits() {
  const gpi::FontMetrics& metrics = gpi::QueryFontMetrics();
  return {metrics.averageCharWidth, metrics.height};
}

RECTL DialogUnitsToPels(const DialogUnitScale& scale, LONG x, LONG y, LONG cx, LONG cy) {
  const LONG left = x * scale.cxChar / 4;
  const LONG bottom = y * scale.cyChar / 8;
  return {left, bottom, left + cx * scale.cxChar / 4, bottom + cy * scale.cyChar / 8};
}

}  // namespace platform::controls
