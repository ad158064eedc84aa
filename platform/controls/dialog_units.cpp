/*
 * Measures the font through a short-lived memory device, so no window is needed, and scales
 * template rectangles by the result.
 */
#include "platform/controls/dialog_units.h"

#include "platform/core/toolkit.h"
#include "platform/graphics.h"

namespace platform::controls {

namespace {

// A presentation space on a memory device, for asking about the font that every space draws in.
class MemorySpace {
 public:
  MemorySpace()
      : hdc_(DevOpenDC(core::AnchorBlock(), OD_MEMORY, "*", 0, nullptr, NULLHANDLE)),
        hps_(GpiCreatePS(core::AnchorBlock(), hdc_, &kNoSize, PU_PELS | GPIT_MICRO | GPIA_ASSOC)) {}
  ~MemorySpace() {
    // The space goes before the device it is associated with.
    GpiDestroyPS(hps_);
    DevCloseDC(hdc_);
  }
  MemorySpace(const MemorySpace&) = delete;
  MemorySpace& operator=(const MemorySpace&) = delete;

  HPS hps() const { return hps_; }

 private:
  static constexpr SIZEL kNoSize{0, 0};
  // Declared before hps_, because members are initialised in this order and hps_ is created on
  // hdc_.
  HDC hdc_;
  HPS hps_;
};

}  // namespace

DialogUnitScale DesktopDialogUnits() {
  FONTMETRICS metrics{};
  // The temporary space lives until this statement ends, so it outlasts the query.
  GpiQueryFontMetrics(MemorySpace().hps(), sizeof metrics, &metrics);
  return {metrics.lAveCharWidth, metrics.lMaxBaselineExt};
}

RECTL DialogUnitsToPels(const DialogUnitScale& scale, LONG x, LONG y, LONG cx, LONG cy) {
  // Multiplying first keeps the fraction: 3 units at width 6 give 18 / 4 = 4, not 3.
  const LONG left = x * scale.cxChar / 4;
  const LONG bottom = y * scale.cyChar / 8;
  return {left, bottom, left + cx * scale.cxChar / 4, bottom + cy * scale.cyChar / 8};
}

}  // namespace platform::controls
