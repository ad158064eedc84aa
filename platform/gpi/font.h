// The desktop font: fontconfig's sans-serif at a desktop size, through cairo, loaded once per size.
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
  static constexpr LONG kPixelSize = 13;  // about 10 points at 96 dots per inch

  // pixelSize: the em in whole pels, so that glyphs are hinted to the pel grid at every scale.
  explicit Font(LONG pixelSize = kPixelSize);
  LONG pixelSize() const { return pixelSize_; }
  // How thick a line that goes with the text (an underline) is drawn: a pel at the usual size.
  LONG lineWidth() const;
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
  LONG pixelSize_;
  FontMetrics metrics_;
  std::string buffer_;
};

}  // namespace platform::gpi
