/*
 * Loads one size of a sans-serif font through cairo and measures text with it. The constructor
 * settles the metrics once, with estimates in their place if loading fails. Text goes through
 * sanitized before cairo measures it; the result lives in buffer_, so it holds only until the next
 * call of sanitized or width.
 */
#include "platform/gpi/font.h"

#include <algorithm>
#include <cmath>

namespace platform::gpi {

namespace {

// Length of the valid UTF-8 sequence at text[i], or 0.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
  const unsigned char lead = static_cast<unsigned char>(text[i]);
  std::size_t length;
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 could only start overlong forms, and a byte from 0x80 to 0xBF only continues a
  // sequence, so none of them is a lead.
  if (lead >= 0xC2 && lead <= 0xDF)
    length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF)
    length = 3;
  else if (lead >= 0xF0 && lead <= 0xF4)
    length = 4;
  else
    return 0;
  // A sequence cut off by the end of the text is invalid; the test also keeps the reads below
  // inside the text.
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k)
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
  const unsigned char second = static_cast<unsigned char>(text[i + 1]);
  if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
      (lead == 0xF4 && second > 0x8F))
    return 0;  // overlong, surrogate or beyond U+10FFFF
  return length;
}

}  // namespace

Font::Font(LONG pixelSize) : pixelSize_(std::max<LONG>(1, pixelSize)) {
  cairo_font_face_t* face = cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_matrix_t size, identity;
  cairo_matrix_init_scale(&size, pixelSize_, pixelSize_);
  cairo_matrix_init_identity(&identity);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
  scaled_.reset(cairo_scaled_font_create(face, &size, &identity, options));
  cairo_font_options_destroy(options);
  cairo_font_face_destroy(face);

  if (cairo_scaled_font_status(scaled_.get()) != CAIRO_STATUS_SUCCESS) {
    scaled_.reset();
    // Sizes that still lay out dialogs sensibly.
    const auto scaled = [this](LONG pels) { return std::max<LONG>(1, pels * pixelSize_ / kPixelSize); };
    // At 26 pels these are 14, 30, 24 and 6. The height is summed from its rounded parts so that
    // it equals ascent plus descent.
    metrics_ = {scaled(7), scaled(12) + scaled(3), scaled(12), scaled(3)};
    return;
  }
  cairo_font_extents_t extents;
  cairo_scaled_font_extents(scaled_.get(), &extents);
  metrics_.ascent = static_cast<LONG>(std::ceil(extents.ascent));
  metrics_.descent = static_cast<LONG>(std::ceil(extents.descent));
  metrics_.height = metrics_.ascent + metrics_.descent;
  static constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  cairo_text_extents_t text;
  cairo_scaled_font_text_extents(scaled_.get(), std::string(kAlphabet).c_str(), &text);
  metrics_.averageCharWidth = static_cast<LONG>(std::lround(text.x_advance / kAlphabet.size()));
}

// Rounds to the nearest whole multiple: 13 to 19 pels give 1, 20 gives 2.
LONG Font::lineWidth() const { return std::max<LONG>(1, (pixelSize_ + kPixelSize / 2) / kPixelSize); }

const std::string& Font::sanitized(std::string_view text) {
  buffer_.clear();
  for (std::size_t i = 0; i < text.size();) {
    // A NUL would end the C string early and cut the measured text short.
    const std::size_t length = text[i] == '\0' ? 0 : Utf8Length(text, i);
    if (length == 0) {
      buffer_.push_back('?');
      // Only one byte is skipped, so a valid character right after a bad byte is kept.
      ++i;
    } else {
      buffer_.append(text.substr(i, length));
      i += length;
    }
  }
  return buffer_;
}

LONG Font::width(std::string_view text) {
  if (text.empty()) return 0;
  // Counts bytes, so a two-byte character is as wide as two letters.
  if (!scaled_) return metrics_.averageCharWidth * static_cast<LONG>(text.size());
  cairo_text_extents_t extents;
  cairo_scaled_font_text_extents(scaled_.get(), sanitized(text).c_str(), &extents);
  return static_cast<LONG>(std::ceil(extents.x_advance));
}

void Font::use(cairo_t* cr) const {
  if (scaled_) cairo_set_scaled_font(cr, scaled_.get());
}

}  // namespace platform::gpi
