// Pels of the filled and outlined shapes, lines and fillets.
#include <gtest/gtest.h>

#include <cstdlib>

#include "gpi_memory_image.h"
#include "platform/gpi/ellipse_point.h"
#include "platform/window.h"

namespace {

// FIXED carries 16 fraction bits, so this is 65536, and as a multiplier it leaves the arc
// parameters at their own size.
constexpr FIXED kOne = MAKEFIXED(1, 0);

// GoogleTest builds a new fixture for each test, so the image and its colour, line type, arc
// parameters and position do not carry over. The image starts white, and a pel that still reads
// CLR_WHITE counts as not drawn. Coordinates start at the bottom left: x runs 0 to 199, y 0 to
// 119.
class Shapes : public ::testing::Test {
 protected:
  Shapes() { image.fill(CLR_WHITE); }

  // GpiFullArc takes its centre from the current position and its radii from the arc parameters,
  // so both are set before the call. Colour and line type are left to the caller, who must set
  // them first.
  void ellipse(POINTL center, LONG p, LONG q, LONG control, FIXED multiplier = kOne) {
    const ARCPARAMS arc{p, q, 0, 0};
    GpiSetArcParams(image.hps, &arc);
    GpiMove(image.hps, &center);
    // An ASSERT in a helper leaves the helper alone: the failure is recorded, but the calling test
    // goes on to its pel checks.
    ASSERT_EQ(GpiFullArc(image.hps, control, multiplier), GPI_OK);
  }

  MemoryImage image{200, 120};
};

// The radii p and q are given before scaling; the drawing call applies the multiplier, and the
// test applies it again to find the expected edge. The name becomes part of the test's name, so it
// must be unique and made of letters, digits or underscores.
struct EllipseCase {
  const char* name;
  POINTL center;
  LONG p, q;
  FIXED multiplier;
};
// GoogleTest finds this through the argument's namespace, so it must stay beside the type. Without
// it a failure would show the parameter as raw bytes.
void PrintTo(const EllipseCase& c, std::ostream* out) { *out << c.name; }

class FilledEllipse : public Shapes, public ::testing::WithParamInterface<EllipseCase> {};

TEST_P(FilledEllipse, CoversCentreAndEdgesButNothingOutside) {
  const EllipseCase& c = GetParam();
  GpiSetColor(image.hps, CLR_RED);
  ellipse(c.center, c.p, c.q, DRO_FILL, c.multiplier);
  // Widened before the multiplication, because a radius of 32768 at multiplier one would already
  // overflow 32 bits. For the "doubled" case 20 * 131072 >> 16 gives 40.
  const LONG p = static_cast<LONG>((static_cast<long long>(c.p) * c.multiplier) >> 16);
  const LONG q = static_cast<LONG>((static_cast<long long>(c.q) * c.multiplier) >> 16);
  const LONG x = c.center.x, y = c.center.y;
  // The centre and the four extreme points of the edge are filled.
  for (const POINTL point : {POINTL{x, y}, POINTL{x - p, y}, POINTL{x + p, y}, POINTL{x, y - q}, POINTL{x, y + q}})
    EXPECT_TRUE(image.is(point.x, point.y, CLR_RED)) << point.x << "," << point.y;
  // Just beyond them, and the corners of the bounding box, are not.
  for (const POINTL point : {POINTL{x - p - 1, y}, POINTL{x + p + 1, y}, POINTL{x, y - q - 1}, POINTL{x, y + q + 1},
                             POINTL{x - p, y - q}, POINTL{x + p, y + q}})
    EXPECT_TRUE(image.is(point.x, point.y, CLR_WHITE)) << point.x << "," << point.y;
  // A point at 45 degrees a little inside the edge is filled, a little outside is not.
  EXPECT_TRUE(image.is(x + p * 6 / 10, y + q * 6 / 10, CLR_RED));
  // On a unit circle (0.6, 0.6) gives 0.72, inside the edge, and (0.8, 0.8) gives 1.28, outside
  // it. Integer division shifts this a little for "small", where the outer point is 8 and 5 pels
  // off the centre: 0.64 + 0.51 is still above 1.
  EXPECT_TRUE(image.is(x + p * 8 / 10, y + q * 8 / 10, CLR_WHITE));
}

// The sizes keep the probes just beyond the edge on the image: "wide" looks at x 9 and 191, "tall"
// at y 4 and 116. A new case must leave that one-pel margin too.
INSTANTIATE_TEST_SUITE_P(Gpi, FilledEllipse,
                         ::testing::Values(EllipseCase{"circle", {100, 60}, 40, 40, kOne},
                                           EllipseCase{"wide", {100, 60}, 90, 30, kOne},
                                           EllipseCase{"tall", {100, 60}, 20, 55, kOne},
                                           EllipseCase{"small", {50, 50}, 10, 7, kOne},
                                           EllipseCase{"doubled", {100, 60}, 20, 25, MAKEFIXED(2, 0)}),
                         [](const auto& info) { return std::string(info.param.name); });

// With both radii zero the shape shrinks to its centre, which must still be painted, without
// spilling to the right or upwards.
TEST_F(Shapes, EllipseOfRadiusZeroIsOnePel) {
  GpiSetColor(image.hps, CLR_BLUE);
  ellipse({30, 30}, 0, 0, DRO_FILL);
  EXPECT_TRUE(image.is(30, 30, CLR_BLUE));
  EXPECT_TRUE(image.is(31, 30, CLR_WHITE));
  EXPECT_TRUE(image.is(30, 31, CLR_WHITE));
}

TEST_F(Shapes, FullArcLeavesTheCurrentPositionAtTheCentre) {
  ellipse({70, 40}, 12, 9, DRO_FILL);
  // Starts at (0, 0), so a query that wrote nothing would fail the checks below.
  POINTL position{};
  GpiQueryCurrentPosition(image.hps, &position);
  EXPECT_EQ(position.x, 70);
  EXPECT_EQ(position.y, 40);
}

TEST_F(Shapes, OutlineIsTheEdgeOnly) {
  GpiSetColor(image.hps, CLR_GREEN);
  ellipse({100, 60}, 50, 40, DRO_OUTLINE);
  EXPECT_TRUE(image.is(50, 60, CLR_GREEN));
  EXPECT_TRUE(image.is(150, 60, CLR_GREEN));
  EXPECT_TRUE(image.is(100, 100, CLR_GREEN));
  EXPECT_TRUE(image.is(100, 20, CLR_GREEN));
  EXPECT_TRUE(image.is(100, 60, CLR_WHITE));
  // Two pels inside the left extreme at x 50, so the outline may be at most two pels thick here.
  EXPECT_TRUE(image.is(52, 60, CLR_WHITE));
  EXPECT_TRUE(image.is(49, 60, CLR_WHITE));
}

TEST_F(Shapes, OutlineFillIsTheWholeEllipse) {
  GpiSetColor(image.hps, CLR_GREEN);
  ellipse({100, 60}, 50, 40, DRO_OUTLINEFILL);
  // The centre tells this control from DRO_OUTLINE, which leaves it white.
  EXPECT_TRUE(image.is(100, 60, CLR_GREEN));
  EXPECT_TRUE(image.is(50, 60, CLR_GREEN));
}

TEST_F(Shapes, InvisibleLinesDrawNoOutlineButFillsStill) {
  GpiSetLineType(image.hps, LINETYPE_INVISIBLE);
  GpiSetColor(image.hps, CLR_GREEN);
  ellipse({60, 60}, 30, 30, DRO_OUTLINE);
  // This check must come before the fill, which paints the same pel: 60 - 30 = 30 is the left
  // extreme of both ellipses.
  EXPECT_TRUE(image.is(30, 60, CLR_WHITE));
  ellipse({60, 60}, 30, 30, DRO_FILL);
  EXPECT_TRUE(image.is(30, 60, CLR_GREEN));
}

TEST_F(Shapes, FilledBoxIncludesBothCorners) {
  GpiSetColor(image.hps, CLR_DARKBLUE);
  // A box includes both corners, so this one is 41 by 21 pels. A RECTL differs: its right and top
  // edges are exclusive.
  const POINTL from{20, 30}, to{60, 50};
  GpiMove(image.hps, &from);
  // The two zeros ask for no rounding; the corner pels checked below depend on square corners.
  ASSERT_EQ(GpiBox(image.hps, DRO_FILL, &to, 0, 0), GPI_OK);
  for (const POINTL inside : {POINTL{20, 30}, POINTL{60, 50}, POINTL{20, 50}, POINTL{60, 30}, POINTL{40, 40}})
    EXPECT_TRUE(image.is(inside.x, inside.y, CLR_DARKBLUE)) << inside.x << "," << inside.y;
  for (const POINTL outside : {POINTL{19, 30}, POINTL{61, 50}, POINTL{40, 29}, POINTL{40, 51}})
    EXPECT_TRUE(image.is(outside.x, outside.y, CLR_WHITE)) << outside.x << "," << outside.y;
}

TEST_F(Shapes, BoxCornersMayComeInAnyOrder) {
  GpiSetColor(image.hps, CLR_DARKBLUE);
  // Starts at the upper right and ends at the lower left, so both coordinates run downwards and
  // have to be put in order before the box is filled.
  const POINTL from{60, 50}, to{20, 30};
  GpiMove(image.hps, &from);
  GpiBox(image.hps, DRO_FILL, &to, 0, 0);
  EXPECT_TRUE(image.is(20, 30, CLR_DARKBLUE));
  EXPECT_TRUE(image.is(60, 50, CLR_DARKBLUE));
}

TEST_F(Shapes, OutlinedBoxIsItsBorder) {
  GpiSetColor(image.hps, CLR_BROWN);
  const POINTL from{20, 30}, to{60, 50};
  GpiMove(image.hps, &from);
  GpiBox(image.hps, DRO_OUTLINE, &to, 0, 0);
  EXPECT_TRUE(image.is(20, 40, CLR_BROWN));
  EXPECT_TRUE(image.is(60, 40, CLR_BROWN));
  EXPECT_TRUE(image.is(40, 30, CLR_BROWN));
  EXPECT_TRUE(image.is(40, 50, CLR_BROWN));
  EXPECT_TRUE(image.is(40, 40, CLR_WHITE));
  // Directly beside the left border at x 20, so that border is one pel wide in this row.
  EXPECT_TRUE(image.is(21, 40, CLR_WHITE));
}

TEST_F(Shapes, LineRunsFromTheCurrentPositionToItsEnd) {
  GpiSetColor(image.hps, CLR_BLACK);
  const POINTL from{10, 10}, to{50, 30};
  GpiMove(image.hps, &from);
  ASSERT_EQ(GpiLine(image.hps, &to), GPI_OK);
  EXPECT_TRUE(image.is(10, 10, CLR_BLACK));
  EXPECT_TRUE(image.is(50, 30, CLR_BLACK));
  // The exact midpoint: the line rises 20 over 40 columns, so 20 columns along it is 10 pels up.
  EXPECT_TRUE(image.is(30, 20, CLR_BLACK));
  EXPECT_TRUE(image.is(30, 25, CLR_WHITE));
  // The line's end becomes the current position, which lets successive lines join without a
  // GpiMove between them.
  POINTL position{};
  GpiQueryCurrentPosition(image.hps, &position);
  EXPECT_EQ(position.x, 50);
  EXPECT_EQ(position.y, 30);
}

TEST_F(Shapes, FilletPassesThroughItsEndsOnePelWide) {
  GpiSetColor(image.hps, CLR_RED);
  // A gentle wave from x 10 to x 190, always less than 45 degrees steep.
  const POINTL start{10, 60};
  // The steepest sides of this polygon rise or fall 20 over 30 columns, and the curve's slope
  // stays between those of neighbouring sides. It therefore moves on by columns, which is what
  // makes one pel per column the right count.
  const POINTL points[] = {{40, 50}, {70, 70}, {100, 50}, {130, 70}, {160, 50}, {190, 60}};
  GpiMove(image.hps, &start);
  ASSERT_EQ(GpiPolyFillet(image.hps, 6, points), GPI_OK);
  EXPECT_TRUE(image.is(10, 60, CLR_RED));
  EXPECT_TRUE(image.is(190, 60, CLR_RED));
  // Every column between the ends has exactly one pel of the curve.
  for (LONG x = 10; x <= 190; ++x) {
    // Scans the full height of the image: 0 means a gap in the curve, 2 or more a doubled or
    // thickened step.
    int count = 0;
    for (LONG y = 0; y < 120; ++y) count += image.is(x, y, CLR_RED) ? 1 : 0;
    EXPECT_EQ(count, 1) << "column " << x;
  }
  EXPECT_TRUE(image.is(9, 60, CLR_WHITE));
  EXPECT_TRUE(image.is(191, 60, CLR_WHITE));
  POINTL position{};
  GpiQueryCurrentPosition(image.hps, &position);
  EXPECT_EQ(position.x, 190);
  EXPECT_EQ(position.y, 60);
}

TEST_F(Shapes, FilletFollowsItsControlPolygonSmoothly) {
  GpiSetColor(image.hps, CLR_RED);
  // One arc from (20, 20) to the midpoint (60, 60) of the control points (60, 20) and (60, 100),
  // then to (100, 100). The arcs' middles are at (50, 30) and (70, 90); edges are free, so a pel
  // next to them will do.
  const POINTL start{20, 20};
  // The middle of an arc is (start + 2 * control + end) / 4. For the first that is (20 + 120 + 60)
  // / 4 = 50 and (20 + 40 + 60) / 4 = 30, for the second (60 + 120 + 100) / 4 = 70 and (60 + 200 +
  // 100) / 4 = 90.
  const POINTL points[] = {{60, 20}, {60, 100}, {100, 100}};
  GpiMove(image.hps, &start);
  GpiPolyFillet(image.hps, 3, points);
  // Searches the nine pels around a point, allowing for a curve that rounds one pel to either
  // side.
  const auto near = [&](LONG x, LONG y) {
    for (LONG dx = -1; dx <= 1; ++dx)
      for (LONG dy = -1; dy <= 1; ++dy)
        if (image.is(x + dx, y + dy, CLR_RED)) return true;
    return false;
  };
  EXPECT_TRUE(near(50, 30));
  EXPECT_TRUE(near(70, 90));
  // (40, 40) lies on the straight line from (20, 20) to (60, 60), and (80, 80) on the one from
  // there to (100, 100), so a fillet drawn as chords would fail here.
  EXPECT_FALSE(near(40, 40));  // inside the bend
  EXPECT_FALSE(near(80, 80));
  EXPECT_TRUE(image.is(100, 100, CLR_RED));
  EXPECT_TRUE(image.is(60, 20, CLR_WHITE));  // control points are not on the curve
  EXPECT_TRUE(image.is(60, 100, CLR_WHITE));
}

TEST_F(Shapes, InvisibleFilletDrawsNothingButMoves) {
  GpiSetLineType(image.hps, LINETYPE_INVISIBLE);
  GpiSetColor(image.hps, CLR_RED);
  const POINTL start{10, 10};
  const POINTL points[] = {{40, 20}, {80, 10}};
  GpiMove(image.hps, &start);
  GpiPolyFillet(image.hps, 2, points);
  EXPECT_TRUE(image.is(10, 10, CLR_WHITE));
  // The position must reach the last point even though no pel is painted on the way.
  POINTL position{};
  GpiQueryCurrentPosition(image.hps, &position);
  EXPECT_EQ(position.x, 80);
}

TEST_F(Shapes, PartialArcWithNoSweepEndsOnTheEllipse) {
  const ARCPARAMS arc{24, 27, 0, 0};
  GpiSetArcParams(image.hps, &arc);
  // Invisible lines turn a partial arc without sweep into a plain move to the point at that angle,
  // a way to get a point of the ellipse from GPI itself.
  GpiSetLineType(image.hps, LINETYPE_INVISIBLE);
  GpiSetColor(image.hps, CLR_RED);
  const POINTL center{53, 50};
  for (LONG degrees : {0, 1, 45, 90, 135, 180, 200, 270, 300, 359}) {
    ASSERT_EQ(GpiPartialArc(image.hps, &center, kOne, MAKEFIXED(degrees, 0), 0), GPI_OK);
    POINTL position{};
    GpiQueryCurrentPosition(image.hps, &position);
    // The two results are compared exactly, so PointOnEllipse and GpiPartialArc have to round
    // alike at each of these angles.
    const POINTL expected = platform::gpi::PointOnEllipse(center, 24, 27, degrees);
    EXPECT_EQ(position.x, expected.x) << degrees;
    EXPECT_EQ(position.y, expected.y) << degrees;
  }
  // Samples every third column and row, 67 by 40 pels, to show that none of the ten calls painted.
  // ASSERT stops at the first hit instead of reporting each one.
  for (LONG x = 0; x < 200; x += 3)
    for (LONG y = 0; y < 120; y += 3) ASSERT_TRUE(image.is(x, y, CLR_WHITE));
}

TEST_F(Shapes, PartialArcDrawsTheJoiningLineAndTheArc) {
  const ARCPARAMS arc{40, 40, 0, 0};
  GpiSetArcParams(image.hps, &arc);
  GpiSetColor(image.hps, CLR_BLACK);
  const POINTL center{100, 60}, start{100, 60};
  // The joining line starts at the current position, so this move to the centre is what makes it a
  // radius.
  GpiMove(image.hps, &start);
  ASSERT_EQ(GpiPartialArc(image.hps, &center, kOne, MAKEFIXED(0, 0), MAKEFIXED(90, 0)), GPI_OK);
  EXPECT_TRUE(image.is(120, 60, CLR_BLACK));  // the line from the centre to (140, 60)
  EXPECT_TRUE(image.is(140, 60, CLR_BLACK));
  EXPECT_TRUE(image.is(100, 100, CLR_BLACK));  // the arc's end
  // At 45 degrees the offset is 40 * 0.707 both ways, about (128, 88).
  const POINTL mid = platform::gpi::PointOnEllipse(center, 40, 40, 45);
  EXPECT_TRUE(image.is(mid.x, mid.y, CLR_BLACK));
  EXPECT_TRUE(image.is(60, 60, CLR_WHITE));  // the other half is not drawn
  // A partial arc leaves the position at the arc's end, unlike a full arc, which leaves it at the
  // centre.
  POINTL position{};
  GpiQueryCurrentPosition(image.hps, &position);
  EXPECT_EQ(position.x, 100);
  EXPECT_EQ(position.y, 100);
}

TEST_F(Shapes, DrawingBeyondTheImageIsCutOff) {
  GpiSetColor(image.hps, CLR_RED);
  // This fill alone reaches both corners checked at the end: at (199, 119) the sum is 0.16 + 0.16,
  // well below 1.
  ellipse({0, 0}, 500, 300, DRO_FILL);
  // The radius fits in 32 bits, but its square needs 61, so the edge has to be worked out in wider
  // arithmetic.
  ellipse({199, 119}, 1 << 30, 1 << 30, DRO_OUTLINE);
  // The ends are 4000000000 apart on each axis, more than a signed 32-bit difference can hold.
  const POINTL far{-2000000000, 2000000000}, back{2000000000, -2000000000};
  GpiMove(image.hps, &far);
  GpiLine(image.hps, &back);
  EXPECT_TRUE(image.is(0, 0, CLR_RED));
  EXPECT_TRUE(image.is(199, 119, CLR_RED));
}

TEST_F(Shapes, UnsupportedRequestsAreRefused) {
  EXPECT_EQ(GpiFullArc(image.hps, 0, kOne), GPI_ERROR);
  const POINTL corner{5, 5};
  EXPECT_EQ(GpiBox(image.hps, 9, &corner, 0, 0), GPI_ERROR);
  // Setting an attribute answers a BOOL, so refusal is FALSE here and not GPI_ERROR.
  EXPECT_FALSE(GpiSetLineType(image.hps, 3));
  // A nonzero third parameter shears the ellipse. The refusal is expected from the arc that would
  // use it, not from setting it.
  const ARCPARAMS sheared{10, 10, 3, 0};
  GpiSetArcParams(image.hps, &sheared);
  EXPECT_EQ(GpiFullArc(image.hps, DRO_FILL, kOne), GPI_ERROR);
  EXPECT_EQ(GpiPolyFillet(image.hps, 0, &corner), GPI_ERROR);
}

}  // namespace
