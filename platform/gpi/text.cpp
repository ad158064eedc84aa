/*
 * Draws one line of text with cairo straight into the pixels of a presentation space. Show strips
 * the '~' markers, MeasureText sizes what is left, PlaceText turns that size into a box, and
 * DrawText clips, draws the glyphs in that box and underlines the marked character. Measuring,
 * placing and drawing all go through Show, so they agree on the text's width. Coordinates grow
 * upward until CairoY converts them at each cairo call.
 */
#include "platform/gpi/text.h"

#include <cairo.h>

#include <string>

#include "platform/gpi/color_table.h"
#include "platform/gpi/graphics_module.h"
#include "platform/window.h"

namespace platform::gpi {

namespace {

// The line without its mnemonic markers, and where the underlined character is.
struct ShownText {
  std::string text;
  std::size_t mnemonic = std::string::npos;  // byte offset, npos for none
  std::size_t mnemonicLength = 0;
};

// "E~xit" becomes "Exit" with mnemonic 1 and length 1. A '~' at the very end is kept as text, and
// "~~" shows one '~', which is underlined if it is the first marked character.
void Show(std::string_view text, USHORT flags, ShownText& shown) {
  shown.text.clear();
  shown.mnemonic = std::string::npos;
  shown.mnemonicLength = 0;
  if (!(flags & DT_MNEMONIC)) {
    shown.text.assign(text);
    return;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '~' || i + 1 == text.size()) {
      shown.text.push_back(text[i]);
      continue;
    }
    ++i;  // the character after '~' is shown, underlined (the first such one)
    if (shown.mnemonic == std::string::npos) {
      shown.mnemonic = shown.text.size();
      // Counts the UTF-8 continuation bytes (10xxxxxx) too, so that a character of several bytes
      // is underlined whole.
      std::size_t length = 1;
      while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80) ++length;
      shown.mnemonicLength = length;
    }
    // Pushes just the first byte of the character; the next turns of the loop copy its
    // continuation bytes.
    shown.text.push_back(text[i]);
  }
}

struct ContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};

}  // namespace

const FontMetrics& QueryFontMetrics() { return Graphics().font().metrics(); }

SIZEL MeasureText(std::string_view text, USHORT flags) {
  ShownText shown;
  Show(text, flags, shown);
  Font& font = Graphics().font();
  return SIZEL{font.width(shown.text), font.metrics().height};
}

// A line of height 16 centred between yBottom 0 and yTop 30 gets y = 0 + 14 / 2 = 7 and the box
// 7..23. A line wider than rect sticks out on both sides when centred and on the left when
// right-aligned. DT_RIGHT wins over DT_CENTER, and DT_BOTTOM over DT_VCENTER.
RECTL PlaceText(std::string_view text, const RECTL& rect, USHORT flags) {
  const SIZEL size = MeasureText(text, flags);
  LONG x = rect.xLeft, y = rect.yTop - size.cy;
  if (flags & DT_RIGHT)
    x = rect.xRight - size.cx;
  else if (flags & DT_CENTER)
    x = rect.xLeft + (rect.xRight - rect.xLeft - size.cx) / 2;
  if (flags & DT_BOTTOM)
    y = rect.yBottom;
  else if (flags & DT_VCENTER)
    y = rect.yBottom + (rect.yTop - rect.yBottom - size.cy) / 2;
  return RECTL{x, y, x + size.cx, y + size.cy};
}

BOOL DrawText(HPS hps, std::string_view text, const RECTL& rect, LONG color, USHORT flags) {
  PresentationSpace* space = Graphics().spaces.find(hps);
  if (!space) return FALSE;
  Font& font = Graphics().font();
  DrawingScope scope(*space);
  Canvas& canvas = space->canvas();
  // Having nothing to draw counts as success; FALSE is kept for a bad handle.
  if (!canvas.attached() || !font.usable() || text.empty()) return TRUE;

  const RECTL box = PlaceText(text, rect, flags);
  ShownText shown;
  Show(text, flags, shown);
  const host::PixelBuffer& pixels = canvas.pixels();
  const POINTL origin = canvas.origin();

  std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(pixels.data), CAIRO_FORMAT_ARGB32, pixels.width, pixels.height, pixels.stride));
  std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
  // A failed surface also leaves the context in an error state, so this one test covers both.
  if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) return TRUE;

  // Clip to the visible part and to the clip path, as every other drawing is.
  const RECTL& bounds = canvas.bounds();
  cairo_rectangle(cr.get(), bounds.xLeft, CairoY(pixels, bounds.yTop), bounds.xRight - bounds.xLeft,
                  bounds.yTop - bounds.yBottom);
  cairo_clip(cr.get());
  if (const RowSpans* clip = canvas.clip()) {
    // Clip runs are in window coordinates, hence the origin. Row y reaches from y up to y + 1, and
    // cairo wants its upper edge. A run's ends are both included, so its width is x1 - x0 + 1.
    for (LONG y = box.yBottom; y < box.yTop; ++y)
      for (const Span& span : clip->row(y))
        cairo_rectangle(cr.get(), span.x0 + origin.x, CairoY(pixels, y + origin.y + 1), span.x1 - span.x0 + 1, 1);
    // cairo_clip intersects with the clip already set, so both limits hold; if no run meets the
    // box, nothing is drawn.
    cairo_clip(cr.get());
  }

  const std::uint32_t rgb = RgbFromColorIndex(color);
  const double alpha = (flags & DT_HALFTONE) ? 0.45 : 1.0;
  cairo_set_source_rgba(cr.get(), ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                        alpha);
  font.use(cr.get());
  const LONG baseline = box.yBottom + font.metrics().descent;
  cairo_move_to(cr.get(), box.xLeft + origin.x, CairoY(pixels, baseline + origin.y));
  cairo_show_text(cr.get(), font.sanitized(shown.text).c_str());

  if (shown.mnemonic != std::string::npos) {
    // Just below the baseline, under the character's advance, a line as thick as the font's.
    const std::string_view all = shown.text;
    // The width of the text before the character and the width including it give the two ends of
    // the underline.
    const LONG start = font.width(all.substr(0, shown.mnemonic));
    const LONG end = font.width(all.substr(0, shown.mnemonic + shown.mnemonicLength));
    const LONG thickness = font.lineWidth();
    cairo_rectangle(cr.get(), box.xLeft + origin.x + start, CairoY(pixels, baseline - 1 + origin.y), end - start,
                    thickness);
    cairo_fill(cr.get());
  }
  // Cairo may hold back drawing, so it has to finish before the change is reported.
  cairo_surface_flush(surface.get());
  // Glyphs may reach a little past their advance.
  const LONG overhang = 2 * font.lineWidth();
  canvas.touchRect(RECTL{box.xLeft + origin.x - overhang, box.yBottom + origin.y, box.xRight + origin.x + overhang,
                         box.yTop + origin.y});
  return TRUE;
}

}  // namespace platform::gpi
