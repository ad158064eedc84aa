// How large the desktop wants things drawn: the dots per inch its host reports for text, as a
// factor over the 96 dpi that every built-in size is given for.
#pragma once

#include "platform/types.h"

namespace platform::core {

class DisplayScale {
 public:
  static constexpr double kBaseDpi = 96.0;

  // 96 dpi: every size as given.
  DisplayScale() = default;
  // Clamped to what still gives a usable desktop (half to five times the base).
  explicit DisplayScale(double dpi);

  double dpi() const { return dpi_; }
  double factor() const { return dpi_ / kBaseDpi; }
  // A size given in pels at 96 dpi, at this scale, rounded to whole pels; a size that was at
  // least one pel stays at least one.
  LONG Pels(LONG pelsAt96) const;
  // The whole factor pictures are enlarged by, so that their pels stay sharp: the largest whole
  // number not above the factor, at least 1 (a picture never grows faster than the text around it).
  LONG PictureZoom() const;

 private:
  double dpi_ = kBaseDpi;
};

}  // namespace platform::core
