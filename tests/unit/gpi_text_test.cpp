// Text: where it is drawn, mnemonics, greying, measuring and WinDrawText's options.
#include <gtest/gtest.h>

#include <string>

#include "gpi_memory_image.h"
#include "platform/gpi/text.h"

namespace {

using platform::gpi::MeasureText;
using platform::gpi::QueryFontMetrics;

// Tests draw black text on a white image and judge it by counting dark pels, since exact glyph
// shapes depend on the font. Expected boxes come from PlaceText and MeasureText rather than from
// fixed numbers.
class Text : public ::testing::Test {
 protected:
  Text() { image.fill(CLR_WHITE); }

  // Dark pels (every channel below a half) within a rectangle (right/top exclusive).
  int darkPels(RECTL rect, std::uint32_t below = 0x80) const {
    int count = 0;
    // Cut to the image, so a caller may pass a box that reaches past it. A rectangle that is empty
    // after the cut counts 0.
    for (LONG y = std::max<LONG>(rect.yBottom, 0); y < std::min<LONG>(rect.yTop, 60); ++y)
      for (LONG x = std::max<LONG>(rect.xLeft, 0); x < std::min<LONG>(rect.xRight, 200); ++x) {
        const std::uint32_t rgb = image.rgb(x, y);
        // All three channels must be below the limit, so a saturated colour does not count as ink.
        // The comparison is strict: grey 0x80 is not dark by default. Smoothed glyph edges count
        // once they are dark enough.
        if (((rgb >> 16) & 0xFF) < below && ((rgb >> 8) & 0xFF) < below && (rgb & 0xFF) < below) ++count;
      }
    return count;
  }

  // The limits 200 and 60 in darkPels repeat this size and must change with it.
  MemoryImage image{200, 60};
};

TEST_F(Text, FontHasDesktopSizes) {
  const platform::gpi::FontMetrics& metrics = QueryFontMetrics();
  // Ranges rather than exact values, as the font may differ between machines.
  EXPECT_GE(metrics.averageCharWidth, 5);
  EXPECT_LE(metrics.averageCharWidth, 9);
  EXPECT_GE(metrics.height, 12);
  EXPECT_LE(metrics.height, 20);
  // The height has no extra leading. The mnemonic test relies on this when it finds the baseline
  // by adding the descent to the bottom of the box.
  EXPECT_EQ(metrics.height, metrics.ascent + metrics.descent);
}

// The public query tells what the layer's own drawing and the dialog units go by, and writes no
// more than it is asked for.
TEST_F(Text, FontMetricsOfAPresentationSpaceAreTheDesktopFonts) {
  const platform::gpi::FontMetrics& font = QueryFontMetrics();
  FONTMETRICS metrics{};
  ASSERT_TRUE(GpiQueryFontMetrics(image.hps, sizeof metrics, &metrics));
  EXPECT_EQ(metrics.lAveCharWidth, font.averageCharWidth);
  EXPECT_EQ(metrics.lMaxBaselineExt, font.height);
  EXPECT_EQ(metrics.lMaxAscender, font.ascent);
  EXPECT_EQ(metrics.lMaxDescender, font.descent);

  // Each field starts at -1, a value the font would not give, so a field left alone can be told
  // from a written one.
  FONTMETRICS part{-1, -1, -1, -1};
  // Two LONGs take in lMaxAscender but stop short of lMaxBaselineExt.
  ASSERT_TRUE(GpiQueryFontMetrics(image.hps, 2 * sizeof(LONG), &part));
  EXPECT_EQ(part.lMaxAscender, font.ascent);
  EXPECT_EQ(part.lMaxBaselineExt, -1) << "wrote past the length asked for";

  EXPECT_FALSE(GpiQueryFontMetrics(NULLHANDLE, sizeof metrics, &metrics));
  EXPECT_FALSE(GpiQueryFontMetrics(image.hps, sizeof metrics, nullptr));
}

TEST_F(Text, MeasurementGrowsWithTheString) {
  const LONG one = MeasureText("W", 0).cx, two = MeasureText("WW", 0).cx, word = MeasureText("Glinter eyes", 0).cx;
  EXPECT_GT(one, 0);
  EXPECT_GT(two, one);
  EXPECT_GT(word, two);
  EXPECT_EQ(MeasureText("", 0).cx, 0);
  // The height is that of the font's line, whatever letters the string has.
  EXPECT_EQ(MeasureText("Glinter", 0).cy, QueryFontMetrics().height);
  // A mnemonic marker takes no room; without DT_MNEMONIC it is an ordinary character.
  EXPECT_EQ(MeasureText("~Options", DT_MNEMONIC).cx, MeasureText("Options", 0).cx);
  EXPECT_GT(MeasureText("~Options", 0).cx, MeasureText("Options", 0).cx);
}

TEST_F(Text, DrawingPutsDarkPelsWhereTheTextIs) {
  RECTL rect{10, 10, 190, 50};
  // The rectangle is not const because WinDrawText may write the text's box back into it, as it
  // does with DT_QUERYEXTENT.
  WinDrawText(image.hps, -1, "Glinter", &rect, CLR_BLACK, CLR_WHITE, DT_LEFT | DT_VCENTER);
  // Given the same string, rectangle and flags as the drawing, so it predicts where the ink must
  // be.
  const RECTL box = platform::gpi::PlaceText("Glinter", rect, DT_LEFT | DT_VCENTER);
  EXPECT_GT(darkPels(box), 20);
  // The checks around the box leave some slack for smoothing and overhang: one row below and
  // above, two columns on the right. With yBottom 20, for example, rows 0 to 18 must be clear and
  // row 19 is not looked at.
  EXPECT_EQ(darkPels({0, 0, 200, box.yBottom - 1}), 0);
  EXPECT_EQ(darkPels({0, box.yTop + 1, 200, 60}), 0);
  EXPECT_EQ(darkPels({box.xRight + 2, 0, 200, 60}), 0);
}

// The four booleans state the expectation separately from the flags. When left and right are both
// false the text must be centred across, and when top and bottom are both false, centred in
// height.
struct Placement {
  const char* name;
  USHORT flags;
  bool left, right, top, bottom;  // which side of the rect the text hugs
};
void PrintTo(const Placement& placement, std::ostream* out) { *out << placement.name; }

class TextPlacement : public Text, public ::testing::WithParamInterface<Placement> {};

TEST_P(TextPlacement, FollowsTheAlignmentFlags) {
  const Placement& p = GetParam();
  const RECTL rect{20, 5, 180, 55};
  const RECTL box = platform::gpi::PlaceText("Eyes", rect, p.flags);
  const LONG width = MeasureText("Eyes", 0).cx, height = QueryFontMetrics().height;
  EXPECT_EQ(box.xRight - box.xLeft, width);
  EXPECT_EQ(box.yTop - box.yBottom, height);
  if (p.left) {
    EXPECT_EQ(box.xLeft, rect.xLeft);
  }
  if (p.right) {
    EXPECT_EQ(box.xRight, rect.xRight);
  }
  if (!p.left && !p.right) {
    // An odd number of spare pels cannot be split evenly. Text 27 wide in this rectangle of 160
    // leaves 133, so margins of 66 and 67 are accepted.
    EXPECT_LE(std::abs((box.xLeft - rect.xLeft) - (rect.xRight - box.xRight)), 1);
  }
  if (p.top) {
    EXPECT_EQ(box.yTop, rect.yTop);
  }
  if (p.bottom) {
    EXPECT_EQ(box.yBottom, rect.yBottom);
  }
  if (!p.top && !p.bottom) {
    // The same allowance in height: a font 15 high in 50 rows leaves 35, split as 17 and 18.
    EXPECT_LE(std::abs((box.yBottom - rect.yBottom) - (rect.yTop - box.yTop)), 1);
  }
  // Drawn through a copy, so that rect keeps the values which the later checks and the query start
  // from.
  RECTL drawn = rect;
  WinDrawText(image.hps, -1, "Eyes", &drawn, CLR_BLACK, CLR_WHITE, p.flags);
  EXPECT_GT(darkPels(box), 10);
  // DT_QUERYEXTENT draws nothing and answers the box.
  image.fill(CLR_WHITE);
  // The image was just refilled, so a dark pel found below could come from the query call alone.
  RECTL query = rect;
  WinDrawText(image.hps, -1, "Eyes", &query, CLR_BLACK, CLR_WHITE, p.flags | DT_QUERYEXTENT);
  EXPECT_EQ(darkPels(rect), 0);
  EXPECT_EQ(query.xLeft, box.xLeft);
  EXPECT_EQ(query.yBottom, box.yBottom);
  EXPECT_EQ(query.xRight, box.xRight);
  EXPECT_EQ(query.yTop, box.yTop);
}

// CenterVCenter sets no side and so takes both symmetry checks; the other cases each pin one
// horizontal and one vertical edge.
INSTANTIATE_TEST_SUITE_P(Gpi, TextPlacement,
                         ::testing::Values(Placement{"LeftTop", DT_LEFT | DT_TOP, true, false, true, false},
                                           Placement{"CenterVCenter", DT_CENTER | DT_VCENTER, false, false, false,
                                                     false},
                                           Placement{"RightBottom", DT_RIGHT | DT_BOTTOM, false, true, false, true},
                                           Placement{"LeftBottom", DT_LEFT | DT_BOTTOM, true, false, false, true},
                                           Placement{"RightTop", DT_RIGHT | DT_TOP, false, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Text, MnemonicIsUnderlinedAndItsMarkerNotDrawn) {
  const RECTL rect{10, 10, 190, 50};
  // Underlining shows as a row of dark pels just below the baseline, under the 'C' only (the word has no descenders).
  const RECTL box = platform::gpi::PlaceText("~Close", rect, DT_MNEMONIC | DT_VCENTER);
  // yBottom + descent is the first row above the baseline, so this is the second row below it.
  // With yBottom 20 and descent 4 the baseline lies under row 24 and the underline is in row 22.
  const LONG underline = box.yBottom + QueryFontMetrics().descent - 2;
  const LONG cWidth = MeasureText("C", 0).cx;
  RECTL drawn = rect;
  WinDrawText(image.hps, -1, "~Close", &drawn, CLR_BLACK, CLR_WHITE, DT_MNEMONIC | DT_VCENTER);
  // The rectangle is one row high, so the count is a number of columns. Two may be missing, for
  // the ends of the line.
  EXPECT_GE(darkPels({box.xLeft, underline, box.xLeft + cWidth, underline + 1}), cWidth - 2);
  EXPECT_EQ(darkPels({box.xLeft + cWidth + 1, underline, box.xRight, underline + 1}), 0);
  // Apart from the underline, the picture is that of "Close": the marker is not drawn.
  MemoryImage plain(200, 60);
  plain.fill(CLR_WHITE);
  drawn = rect;
  WinDrawText(plain.hps, -1, "Close", &drawn, CLR_BLACK, CLR_WHITE, DT_VCENTER);
  // All other rows must match exactly. That also proves that the marker takes no room, since any
  // shift of the word would show as a difference.
  for (LONG y = 0; y < 60; ++y)
    for (LONG x = 0; x < 200; ++x)
      if (y != underline) {
        ASSERT_EQ(image.rgb(x, y), plain.rgb(x, y)) << x << "," << y;
      }
}

TEST_F(Text, HalftoneIsLighter) {
  RECTL rect{10, 10, 190, 50};
  WinDrawText(image.hps, -1, "Glinter", &rect, CLR_BLACK, CLR_WHITE, DT_CENTER | DT_VCENTER);
  // Taken with the stricter limit 0x40, which only nearly black pels pass.
  const int solid = darkPels(rect, 0x40);
  image.fill(CLR_WHITE);
  rect = {10, 10, 190, 50};
  WinDrawText(image.hps, -1, "Glinter", &rect, CLR_BLACK, CLR_WHITE, DT_CENTER | DT_VCENTER | DT_HALFTONE);
  // Shows that the 0x40 limit does find solid ink; without this the zero for the greyed text would
  // prove nothing.
  EXPECT_GT(solid, 10);
  EXPECT_EQ(darkPels(rect, 0x40), 0);
  // The greyed text must still be there: under the loose limit 0xE0 its lighter pels count.
  EXPECT_GT(darkPels(rect, 0xE0), 10);
}

TEST_F(Text, EraseRectFillsWithTheBackColour) {
  RECTL rect{10, 10, 60, 40};
  WinDrawText(image.hps, -1, "Hi", &rect, CLR_BLACK, CLR_YELLOW, DT_ERASERECT | DT_CENTER | DT_VCENTER);
  EXPECT_TRUE(image.is(10, 10, CLR_YELLOW));
  // Right and top are exclusive, so (59, 39) is the last pel erased and column 60 stays white. The
  // centred text keeps clear of these corners.
  EXPECT_TRUE(image.is(59, 39, CLR_YELLOW));
  EXPECT_TRUE(image.is(60, 39, CLR_WHITE));
  EXPECT_TRUE(image.is(9, 10, CLR_WHITE));
}

TEST_F(Text, CountAndLengthOfTheString) {
  RECTL rect{0, 0, 200, 60};
  // The result is the number of characters taken; a count of -1 means up to the terminating zero.
  EXPECT_EQ(WinDrawText(image.hps, -1, "Glinter", &rect, CLR_BLACK, CLR_WHITE, 0), 7);
  EXPECT_EQ(WinDrawText(image.hps, 3, "Glinter", &rect, CLR_BLACK, CLR_WHITE, 0), 3);
  EXPECT_EQ(WinDrawText(image.hps, 40, "Eyes", &rect, CLR_BLACK, CLR_WHITE, 0), 4);  // stops at the end
  // Without a string or a rectangle there is nothing to draw, and the answer is 0 characters.
  EXPECT_EQ(WinDrawText(image.hps, -1, nullptr, &rect, CLR_BLACK, CLR_WHITE, 0), 0);
  EXPECT_EQ(WinDrawText(image.hps, -1, "x", nullptr, CLR_BLACK, CLR_WHITE, 0), 0);
}

TEST_F(Text, WordBreakTakesTheWordsThatFit) {
  const std::string text = "Rise above other windows";
  const LONG fits = MeasureText("Rise above", 0).cx;
  // Two pels of slack let "Rise above" fit, but not the next word.
  RECTL rect{0, 0, fits + 2, 60};
  // The count includes the space after the last word that fits, 11 characters, so a caller can
  // start the next line at text + 11. The width checked below leaves that space out.
  EXPECT_EQ(WinDrawText(image.hps, -1, text.c_str(), &rect, CLR_BLACK, CLR_WHITE, DT_WORDBREAK | DT_QUERYEXTENT),
            static_cast<SHORT>(std::string("Rise above ").size()));
  EXPECT_EQ(rect.xRight - rect.xLeft, fits);
  // A first word wider than the rectangle is taken all the same.
  RECTL narrow{0, 0, 3, 60};
  // "Rise" and the space after it.
  EXPECT_EQ(WinDrawText(image.hps, -1, text.c_str(), &narrow, CLR_BLACK, CLR_WHITE, DT_WORDBREAK), 5);
  // A line break ends the line.
  RECTL wide{0, 0, 200, 60};
  // The line break itself is counted, "Two" and one more, so the next line starts after it.
  EXPECT_EQ(WinDrawText(image.hps, -1, "Two\nlines", &wide, CLR_BLACK, CLR_WHITE, DT_WORDBREAK), 4);
}

TEST_F(Text, BadTextDoesNotBreakTheFont) {
  RECTL rect{10, 10, 190, 50};
  // The casts are needed where char is signed, as braces do not allow values above 127 to narrow.
  // The closing 0 ends the string for the count of -1.
  const char bad[] = {'A', static_cast<char>(0xC3), static_cast<char>(0x28), static_cast<char>(0xFF), 'B', 0};
  WinDrawText(image.hps, -1, bad, &rect, CLR_BLACK, CLR_WHITE, DT_VCENTER);
  EXPECT_GT(MeasureText(bad, 0).cx, 0);
  EXPECT_EQ(MeasureText("~", DT_MNEMONIC).cx, MeasureText("~", 0).cx);  // a trailing marker is shown
  // Text still measures and draws afterwards.
  image.fill(CLR_WHITE);
  rect = {10, 10, 190, 50};
  // Goes through the same drawing calls as the malformed string, so an error that stuck to shared
  // font state would show here as missing ink.
  WinDrawText(image.hps, -1, "Glinter", &rect, CLR_BLACK, CLR_WHITE, DT_VCENTER);
  EXPECT_GT(darkPels(rect), 20);
  EXPECT_GT(MeasureText("Glinter", 0).cx, MeasureText("Gl", 0).cx);
}

}  // namespace
