// The painting operations of platform/window.h that draw: rectangles, bitmaps and text.
#include <cstring>
#include <string_view>

#include "platform/gpi/graphics_module.h"
#include "platform/gpi/pel_copy.h"
#include "platform/gpi/text.h"
#include "platform/window.h"

using platform::gpi::DrawingScope;
using platform::gpi::Graphics;
using platform::gpi::PresentationSpace;

namespace {

// How much of text goes on the first line of a rectangle width wide: whole words, at least one,
// and never past a line break. Spaces after the last word and the line break count as used.
struct LineBreak {
  std::size_t shown;  // bytes drawn
  std::size_t used;   // bytes used up
};

LineBreak BreakLine(std::string_view text, LONG width, USHORT flags) {
  const std::size_t newline = text.find('\n');
  const std::string_view line = text.substr(0, newline);
  LineBreak result{line.size(), newline == std::string_view::npos ? line.size() : newline + 1};
  if (platform::gpi::MeasureText(line, flags).cx <= width) return result;
  std::size_t fit = 0;
  for (std::size_t end = line.find(' '); end != std::string_view::npos; end = line.find(' ', end + 1)) {
    if (end == 0 || line[end - 1] == ' ') continue;
    if (platform::gpi::MeasureText(line.substr(0, end), flags).cx > width) break;
    fit = end;
  }
  if (fit == 0) {  // not even the first word fits: it is drawn all the same
    fit = line.find(' ');
    if (fit == std::string_view::npos || fit == 0) return result;
  }
  std::size_t used = fit;
  while (used < line.size() && line[used] == ' ') ++used;
  return LineBreak{fit, used};
}

}  // namespace

BOOL WinFillRect(HPS hps, const RECTL* prcl, LONG lColor) {
  PresentationSpace* space = Graphics().spaces.find(hps);
  if (!space || !prcl) return FALSE;
  DrawingScope scope(*space);
  space->fillRect(*prcl, lColor);
  return TRUE;
}

BOOL WinDrawBitmap(HPS hpsDst, HBITMAP hbm, const RECTL* pwrcSrc, const POINTL* pptlDst, LONG, LONG, USHORT fs) {
  PresentationSpace* space = Graphics().spaces.find(hpsDst);
  platform::gpi::Bitmap* bitmap = Graphics().bitmaps.find(hbm);
  if (!space || !bitmap || !pptlDst || (fs & ~DBM_IMAGEATTRS) != 0) return FALSE;
  // Colour bitmaps are copied as they are, with or without DBM_IMAGEATTRS.
  const RECTL whole{0, 0, bitmap->width(), bitmap->height()};
  DrawingScope scope(*space);
  platform::gpi::CopyPels(space->canvas(), *pptlDst, bitmap->pixels(), pwrcSrc ? *pwrcSrc : whole,
                          Graphics().overlapPels);
  return TRUE;
}

SHORT WinDrawText(HPS hps, SHORT cchText, PCSZ pchText, RECTL* prcl, LONG clrFore, LONG clrBack, USHORT flCmd) {
  PresentationSpace* space = Graphics().spaces.find(hps);
  if (!space || !pchText || !prcl) return 0;
  const std::size_t length = cchText < 0 ? std::strlen(pchText) : ::strnlen(pchText, static_cast<std::size_t>(cchText));
  std::string_view text(pchText, length);
  std::size_t used = text.size();
  if (flCmd & DT_WORDBREAK) {
    const LineBreak line = BreakLine(text, prcl->xRight - prcl->xLeft, flCmd);
    text = text.substr(0, line.shown);
    used = line.used;
  }
  if (flCmd & DT_QUERYEXTENT) {
    *prcl = platform::gpi::PlaceText(text, *prcl, flCmd);
  } else {
    if (flCmd & DT_ERASERECT) {
      DrawingScope scope(*space);
      space->fillRect(*prcl, clrBack);
    }
    platform::gpi::DrawText(hps, text, *prcl, clrFore, flCmd);
  }
  return static_cast<SHORT>(std::min<std::size_t>(used, 0x7FFF));
}
