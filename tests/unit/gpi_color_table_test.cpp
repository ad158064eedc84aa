// The default colour table.
#include <gtest/gtest.h>

#include "platform/gpi/color_table.h"
#include "platform/graphics.h"

namespace {

// A colour index and the colour expected for it as 0xRRGGBB, without alpha.
struct ColorCase {
  LONG index;
  std::uint32_t rgb;
};

class ColorTable : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ColorTable, MapsIndexToRgb) {
  EXPECT_EQ(platform::gpi::RgbFromColorIndex(GetParam().index), GetParam().rgb);
  // A pel is the same colour with full alpha, so CLR_RED gives 0xFFFF0000. Bitmaps store this
  // form.
  EXPECT_EQ(platform::gpi::PelFromColorIndex(GetParam().index), 0xFF000000u | GetParam().rgb);
}

// Unknown indexes are tried next to the plain colours, such as 16 after CLR_PALEGRAY, and at both
// ends of the LONG range, where careless index arithmetic would overflow. The cast is needed
// because 0x80000000 does not fit a LONG as a positive number.
INSTANTIATE_TEST_SUITE_P(Gpi, ColorTable,
                         ::testing::Values(ColorCase{CLR_WHITE, 0xFFFFFF}, ColorCase{CLR_BLACK, 0x000000},
                                           ColorCase{CLR_BACKGROUND, 0xFFFFFF}, ColorCase{CLR_BLUE, 0x0000FF},
                                           ColorCase{CLR_RED, 0xFF0000}, ColorCase{CLR_PINK, 0xFF00FF},
                                           ColorCase{CLR_GREEN, 0x00FF00}, ColorCase{CLR_CYAN, 0x00FFFF},
                                           ColorCase{CLR_YELLOW, 0xFFFF00}, ColorCase{CLR_NEUTRAL, 0x000000},
                                           ColorCase{CLR_DARKGRAY, 0x808080}, ColorCase{CLR_DARKBLUE, 0x000080},
                                           ColorCase{CLR_DARKRED, 0x800000}, ColorCase{CLR_DARKPINK, 0x800080},
                                           ColorCase{CLR_DARKGREEN, 0x008000}, ColorCase{CLR_DARKCYAN, 0x008080},
                                           ColorCase{CLR_BROWN, 0x808000}, ColorCase{CLR_PALEGRAY, 0xC0C0C0},
                                           ColorCase{SYSCLR_BACKGROUND, 0x3A6EA5},
                                           // Indexes the table does not hold are black.
                                           ColorCase{16, 0x000000}, ColorCase{-3, 0x000000}, ColorCase{-23, 0x000000},
                                           ColorCase{-46, 0x000000}, ColorCase{0x7FFFFFFF, 0x000000},
                                           ColorCase{static_cast<LONG>(0x80000000), 0x000000}));

TEST(ColorTableSystem, EverySystemColourIsDefinedAndTextContrastsWithItsBackground) {
  using platform::gpi::RgbFromColorIndex;
  // The weights add up to 1000, so the result runs from 0 for black to 255000 for white.
  const auto luminance = [](std::uint32_t rgb) {
    return 299 * ((rgb >> 16) & 0xFF) + 587 * ((rgb >> 8) & 0xFF) + 114 * (rgb & 0xFF);
  };
  // Each pair is the background first and then the text drawn on it. The dialog background is
  // paired with the window text.
  const std::pair<LONG, LONG> pairs[] = {{SYSCLR_WINDOW, SYSCLR_WINDOWTEXT},
                                         {SYSCLR_ACTIVETITLE, SYSCLR_ACTIVETITLETEXT},
                                         {SYSCLR_INACTIVETITLE, SYSCLR_INACTIVETITLETEXT},
                                         {SYSCLR_MENU, SYSCLR_MENUTEXT},
                                         {SYSCLR_MENUHILITEBGND, SYSCLR_MENUHILITE},
                                         {SYSCLR_HILITEBACKGROUND, SYSCLR_HILITEFOREGROUND},
                                         {SYSCLR_DIALOGBACKGROUND, SYSCLR_WINDOWTEXT}};
  for (const auto& [background, text] : pairs) {
    // The luminances are unsigned, so they are converted before subtracting: text lighter than its
    // background would otherwise wrap round to a huge number.
    const int difference = static_cast<int>(luminance(RgbFromColorIndex(background))) -
                           static_cast<int>(luminance(RgbFromColorIndex(text)));
    // The limit is about two fifths of the full range. Two indexes missing from the table would
    // both be black, with a difference of 0, and fail here.
    EXPECT_GT(std::abs(difference), 100000) << background << " / " << text;
  }
}

}  // namespace
