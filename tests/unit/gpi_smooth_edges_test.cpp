// Smooth edges, as drawn where pels are small: a filled ellipse gives the pels its edge crosses a
// share of its colour, and a clip path of ellipses keeps its smooth edge however often what lies
// inside it is drawn over and erased.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>

#include "gpi_memory_image.h"

namespace {

constexpr FIXED kOne = MAKEFIXED(1, 0);

class SmoothEdges : public ::testing::Test {
 protected:
  void SetUp() override { platform::gpi::Graphics().setSmoothEdges(true); }
  void TearDown() override { platform::gpi::Graphics().setSmoothEdges(false); }

  void ellipse(POINTL center, LONG p, LONG q, LONG color, LONG control = DRO_FILL) {
    const ARCPARAMS arc{p, q, 0, 0};
    GpiSetArcParams(image.hps, &arc);
    GpiSetColor(image.hps, color);
    GpiMove(image.hps, &center);
    GpiFullArc(image.hps, control, kOne);
  }
  void box(POINTL from, POINTL to, LONG color) {
    GpiSetColor(image.hps, color);
    GpiMove(image.hps, &from);
    GpiBox(image.hps, DRO_FILL, &to, 0, 0);
  }
  // An eye as the program draws it: an outline ring, the white inside it, and a clip path to the
  // white.
  void eyeClippedToTheWhite() {
    image.fill(CLR_PALEGRAY);
    ellipse(kCenter, 40, 30, CLR_BLACK);
    ellipse(kCenter, 34, 25, CLR_WHITE);
    ASSERT_TRUE(GpiBeginPath(image.hps, 1));
    ellipse(kCenter, 34, 25, CLR_WHITE, DRO_OUTLINE);
    ASSERT_TRUE(GpiEndPath(image.hps));
    ASSERT_TRUE(GpiSetClipPath(image.hps, 1, SCP_AND | SCP_ALTERNATE));
  }
  std::vector<std::uint32_t> pels() const {
    std::vector<std::uint32_t> all;
    for (LONG y = 0; y < kHeight; ++y)
      for (LONG x = 0; x < kWidth; ++x) all.push_back(image.rgb(x, y));
    return all;
  }

  static constexpr LONG kWidth = 120, kHeight = 90;
  static constexpr POINTL kCenter{60, 45};
  MemoryImage image{kWidth, kHeight};
};

TEST_F(SmoothEdges, AnEllipsesEdgePelsTakeAShareOfItsColourAndNoOthersDo) {
  image.fill(CLR_WHITE);
  ellipse(kCenter, 30, 20, CLR_BLACK);
  int shared = 0;
  for (LONG y = 0; y < kHeight; ++y) {
    for (LONG x = 0; x < kWidth; ++x) {
      // The edge: where the ellipse through the pel centres (radii 30.5 x 20.5) passes.
      const double dx = (x - kCenter.x) / 30.5, dy = (y - kCenter.y) / 20.5;
      const double reach = std::sqrt(dx * dx + dy * dy);
      const std::uint32_t rgb = image.rgb(x, y);
      const bool grey = rgb != 0x000000 && rgb != 0xFFFFFF;
      shared += grey;
      if (reach < 0.9) {
        EXPECT_EQ(rgb, 0x000000u) << x << ", " << y;
      }
      if (reach > 1.1) {
        EXPECT_EQ(rgb, 0xFFFFFFu) << x << ", " << y;
      }
      if (grey) {
        EXPECT_EQ(rgb & 0xFF, (rgb >> 16) & 0xFF) << "a grey, mixed of black and white";
      }
      // Symmetric about the centre pel, as the pel-by-pel ellipse is.
      const LONG mx = 2 * kCenter.x - x, my = 2 * kCenter.y - y;
      if (mx >= 0 && mx < kWidth && my >= 0 && my < kHeight) {
        EXPECT_EQ(rgb, image.rgb(mx, my)) << x << ", " << y;
      }
    }
  }
  EXPECT_GT(shared, 100) << "the whole edge is smooth";
  // Never beyond the pel-by-pel ellipse's box.
  EXPECT_EQ(image.rgb(kCenter.x + 31, kCenter.y), 0xFFFFFFu);
  EXPECT_EQ(image.rgb(kCenter.x, kCenter.y + 21), 0xFFFFFFu);
}

// A slanting curve, as the blood vessels are drawn: smooth, its pels greys of its black on white.
TEST_F(SmoothEdges, AFilletHasSmoothEdges) {
  image.fill(CLR_WHITE);
  GpiSetColor(image.hps, CLR_BLACK);
  const POINTL start{10, 10};
  const POINTL rest[] = {{40, 70}, {100, 60}, {110, 20}};
  GpiMove(image.hps, &start);
  ASSERT_EQ(GpiPolyFillet(image.hps, 3, rest), GPI_OK);
  std::set<std::uint32_t> greys;
  for (const std::uint32_t rgb : pels())
    if (rgb != 0xFFFFFF) greys.insert(rgb);
  EXPECT_GT(greys.size(), 10u) << "the line's pels take shares of its colour";
  EXPECT_FALSE(greys.contains(0xFFFFFF));
  // Its ends are on the points given.
  EXPECT_EQ(image.rgb(10, 10), 0x000000u);
  EXPECT_EQ(image.rgb(110, 20), 0x000000u);
}

TEST(SmoothEdgesOff, AnEllipseIsPelForPel) {
  MemoryImage image{120, 90};
  image.fill(CLR_WHITE);
  const ARCPARAMS arc{30, 20, 0, 0};
  GpiSetArcParams(image.hps, &arc);
  GpiSetColor(image.hps, CLR_BLACK);
  const POINTL center{60, 45};
  GpiMove(image.hps, &center);
  GpiFullArc(image.hps, DRO_FILL, kOne);
  for (LONG y = 0; y < 90; ++y)
    for (LONG x = 0; x < 120; ++x) {
      const std::uint32_t rgb = image.rgb(x, y);
      ASSERT_TRUE(rgb == 0x000000 || rgb == 0xFFFFFF) << x << ", " << y;
    }
}

// Whatever is drawn inside the clip and erased again, the pels come back as they were: no trace
// of it on the smooth edge, and nothing outside the clip touched.
TEST_F(SmoothEdges, ErasingInsideTheClipGivesBackEveryPel) {
  eyeClippedToTheWhite();
  const std::vector<std::uint32_t> before = pels();
  for (const POINTL at : {POINTL{30, 45}, POINTL{40, 60}, POINTL{85, 30}, POINTL{60, 45}, POINTL{90, 50}}) {
    ellipse(at, 20, 20, CLR_DARKBLUE);
    ellipse(at, 13, 13, CLR_BLACK);
    box({at.x - 21, at.y - 21}, {at.x + 20, at.y + 20}, CLR_WHITE);
  }
  EXPECT_EQ(pels(), before);
}

// Over the edge of the clip, what is drawn inside meets the outline smoothly: the edge pels mix
// the iris with the outline, with no share of the white left between them.
TEST_F(SmoothEdges, DrawnOverTheClipsEdgeItMeetsWhatIsOutside) {
  eyeClippedToTheWhite();
  const std::uint32_t desktop = image.rgb(5, 45);
  ellipse({30, 45}, 20, 20, CLR_DARKBLUE);  // reaches past the white's left edge (x 26)
  std::set<std::uint32_t> mixed;
  for (LONG x = 22; x <= 30; ++x) {
    const std::uint32_t rgb = image.rgb(x, 45);
    EXPECT_EQ(rgb & 0xFFFF00, 0u) << "no white at x " << x << ": " << std::hex << rgb;
    if (rgb != 0x000000 && rgb != 0x000080) mixed.insert(rgb);
  }
  EXPECT_FALSE(mixed.empty()) << "the edge pel mixes the iris and the outline";
  // Outside the white nothing changed.
  EXPECT_EQ(image.rgb(21, 45), 0x000000u);
  EXPECT_EQ(image.rgb(5, 45), desktop);
}

}  // namespace
