// The clip path: two ellipses as the eyes use them, clipping exact to what filling them colours.
#include <gtest/gtest.h>

#include "gpi_memory_image.h"

namespace {

// The multiplier 1.0 in 16.16 fixed point, so that the radii set with GpiSetArcParams are used as
// they are.
constexpr FIXED kOne = MAKEFIXED(1, 0);

class ClipPath : public ::testing::Test {
 protected:
  // With radii of 34 across, the left ellipse covers x 19 to 87 and the right one 112 to 180 at y
  // 50. The point (100, 50) lies in the gap, which is why the tests look for unpainted pels there.
  static constexpr POINTL kLeft{53, 50}, kRight{146, 50};
  static constexpr ARCPARAMS kEyeball{34, 39, 0, 0};

  // The control decides the use: DRO_OUTLINE while a path is open, to record the figures.
  void eyeballs(LONG control) {
    GpiSetArcParams(image.hps, &kEyeball);
    GpiMove(image.hps, &kLeft);
    GpiFullArc(image.hps, control, kOne);
    GpiMove(image.hps, &kRight);
    GpiFullArc(image.hps, control, kOne);
  }
  // The order is fixed: begin, draw the figures, end, then select the path as the clip. SCP_AND
  // intersects it with the clip already in force. A failing ASSERT leaves only this helper, not
  // the test that called it.
  void clipToEyeballs() {
    ASSERT_TRUE(GpiBeginPath(image.hps, 1));
    eyeballs(DRO_OUTLINE);
    ASSERT_TRUE(GpiEndPath(image.hps));
    ASSERT_TRUE(GpiSetClipPath(image.hps, 1, SCP_AND | SCP_ALTERNATE));
  }
  void boxOverEverything(LONG color) {
    GpiSetColor(image.hps, color);
    // The box includes its far corner, so (199, 99) reaches the last pel of the 200 x 100 image.
    const POINTL from{0, 0}, to{199, 99};
    GpiMove(image.hps, &from);
    GpiBox(image.hps, DRO_FILL, &to, 0, 0);
  }

  MemoryImage image{200, 100};
  MemoryImage reference{200, 100};
};

TEST_F(ClipPath, ColoursExactlyThePelsOfTheFilledEllipses) {
  image.fill(CLR_WHITE);
  clipToEyeballs();
  boxOverEverything(CLR_RED);
  // The same ellipses filled without a clip path.
  reference.fill(CLR_WHITE);
  GpiSetColor(reference.hps, CLR_RED);
  GpiSetArcParams(reference.hps, &kEyeball);
  GpiMove(reference.hps, &kLeft);
  GpiFullArc(reference.hps, DRO_FILL, kOne);
  GpiMove(reference.hps, &kRight);
  GpiFullArc(reference.hps, DRO_FILL, kOne);
  for (LONG y = 0; y < 100; ++y)
    for (LONG x = 0; x < 200; ++x) ASSERT_EQ(image.rgb(x, y), reference.rgb(x, y)) << x << "," << y;
  EXPECT_TRUE(image.is(53, 50, CLR_RED));
  EXPECT_TRUE(image.is(100, 50, CLR_WHITE));
}

TEST_F(ClipPath, DrawingInsideThePathDrawsNothing) {
  image.fill(CLR_WHITE);
  GpiSetColor(image.hps, CLR_RED);
  GpiBeginPath(image.hps, 1);
  eyeballs(DRO_OUTLINE);
  GpiEndPath(image.hps);
  EXPECT_TRUE(image.is(53, 50, CLR_WHITE));
  // This is the left end of the left ellipse, x 19, where an outline would show if it were drawn
  // as well as recorded.
  EXPECT_TRUE(image.is(53 - 34, 50, CLR_WHITE));
}

TEST_F(ClipPath, ResetRemovesIt) {
  image.fill(CLR_WHITE);
  clipToEyeballs();
  ASSERT_TRUE(GpiSetClipPath(image.hps, 0, SCP_RESET));
  boxOverEverything(CLR_BLUE);
  EXPECT_TRUE(image.is(100, 50, CLR_BLUE));
  EXPECT_TRUE(image.is(2, 2, CLR_BLUE));
}

TEST_F(ClipPath, ClipsFillRectAndBitmapCopiesToo) {
  image.fill(CLR_WHITE);
  clipToEyeballs();
  image.fill(CLR_GREEN);
  EXPECT_TRUE(image.is(53, 50, CLR_GREEN));
  EXPECT_TRUE(image.is(100, 50, CLR_WHITE));
  reference.fill(CLR_PINK);
  const POINTL origin{0, 0};
  WinDrawBitmap(image.hps, reference.hbm, nullptr, &origin, 0, 0, DBM_IMAGEATTRS);
  EXPECT_TRUE(image.is(146, 50, CLR_PINK));
  EXPECT_TRUE(image.is(100, 50, CLR_WHITE));
}

TEST_F(ClipPath, ASecondPathNarrowsTheClip) {
  image.fill(CLR_WHITE);
  clipToEyeballs();
  GpiBeginPath(image.hps, 1);
  // The box covers only columns 0 to 99. Together with the first clip that leaves the left
  // ellipse, while the right one is cut off although the first path held it.
  const POINTL from{0, 0}, to{99, 99};
  GpiMove(image.hps, &from);
  GpiBox(image.hps, DRO_OUTLINE, &to, 0, 0);
  GpiEndPath(image.hps);
  GpiSetClipPath(image.hps, 1, SCP_AND | SCP_ALTERNATE);
  boxOverEverything(CLR_RED);
  EXPECT_TRUE(image.is(53, 50, CLR_RED));
  EXPECT_TRUE(image.is(146, 50, CLR_WHITE));
}

TEST_F(ClipPath, AlternateRuleLeavesOverlapsOutWindingKeepsThem) {
  const ARCPARAMS circle{20, 20, 0, 0};
  // The circles cover x 60 to 100 and 80 to 120 at y 50. So 70 and 110 each lie in one circle and
  // 90 in both: an even count, which the alternate rule leaves out, while winding keeps it because
  // both circles run the same way round.
  const POINTL a{80, 50}, b{100, 50};
  for (const LONG rule : {SCP_ALTERNATE, SCP_WINDING}) {
    image.fill(CLR_WHITE);
    // Without this the second pass would be intersected with the clip of the first, and 90 would
    // stay unpainted under SCP_WINDING too. The fill above still runs under the old clip, which is
    // enough, since the red box was held in by the same clip.
    GpiSetClipPath(image.hps, 0, SCP_RESET);
    GpiSetArcParams(image.hps, &circle);
    GpiBeginPath(image.hps, 1);
    GpiMove(image.hps, &a);
    GpiFullArc(image.hps, DRO_OUTLINE, kOne);
    GpiMove(image.hps, &b);
    GpiFullArc(image.hps, DRO_OUTLINE, kOne);
    GpiEndPath(image.hps);
    ASSERT_TRUE(GpiSetClipPath(image.hps, 1, SCP_AND | rule));
    boxOverEverything(CLR_RED);
    EXPECT_TRUE(image.is(70, 50, CLR_RED)) << rule;
    EXPECT_TRUE(image.is(110, 50, CLR_RED)) << rule;
    EXPECT_EQ(image.is(90, 50, CLR_RED), rule == SCP_WINDING) << rule;
  }
}

// The steps build on each other. The refused calls leave the state alone: the path is still open
// after the refused line, and the ended path is still there after SCP_WINDING alone. An empty path
// is accepted as a clip.
TEST_F(ClipPath, MisusedPathsAreRefused) {
  EXPECT_FALSE(GpiEndPath(image.hps));                  // no path begun
  EXPECT_FALSE(GpiSetClipPath(image.hps, 1, SCP_AND));  // no path ended
  EXPECT_FALSE(GpiBeginPath(image.hps, 2));             // only path 1
  ASSERT_TRUE(GpiBeginPath(image.hps, 1));
  EXPECT_FALSE(GpiBeginPath(image.hps, 1));  // already open
  const POINTL to{10, 10};
  EXPECT_EQ(GpiLine(image.hps, &to), GPI_ERROR);        // open figures do not go into paths
  EXPECT_FALSE(GpiSetClipPath(image.hps, 1, SCP_AND));  // still open
  EXPECT_TRUE(GpiEndPath(image.hps));
  EXPECT_FALSE(GpiSetClipPath(image.hps, 1, SCP_WINDING));  // neither AND nor reset
  EXPECT_TRUE(GpiSetClipPath(image.hps, 1, SCP_AND));
  EXPECT_FALSE(GpiSetClipPath(image.hps, 1, SCP_AND));  // the path was used up
}

}  // namespace
