// The desktop font: fontconfig's sans-serif at a desktop size, through cairo, loaded once.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/types.h"

namespace platform::gpi {

struct FontMetrics {
  LONG averageCharWidth = 0;  // pels; a dialog unit is a quarter of it
  LONG height = 0;            // ascent + descent; a dialog unit is an eighth of it
  LONG ascent = 0;            // from the baseline up
  LONG descent = 0;           // from the baseline down
};

class Font {
 public:
  static constexpr double kPixelSize = 13.0;  // about 10 points at 96 dots per inch

  Font();
  // False when no font could be loaded: measuring still answers, drawing draws nothing.
  bool usable() const { return scaled_ != nullptr; }
  const FontMetrics& metrics() const { return metrics_; }
  // The advance of a line of text, in pels (rounded up).
  LONG width(std::string_view text);
  // Sets the font on a cairo context.
  void use(cairo_t* cr) const;
  // text as cairo may take it: invalid UTF-8 becomes '?', never an error that sticks to the font.
  const std::string& sanitized(std::string_view text);

 private:
  struct ScaledFontDeleter {
    void operator()(cairo_scaled_font_t* font) const { cairo_scaled_font_destroy(font); }
  };
  std::unique_ptr<cairo_scaled_font_t, ScaledFontDeleter> scaled_;
  FontMetrics metrics_;
  std::string buffer_;
};

}  // namespace platform::gpi
