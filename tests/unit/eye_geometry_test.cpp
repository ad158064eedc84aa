// The eyes' layout, the pupil rules, the lifted eyelid and the blood-vessel points.
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "app/settings.h"
#include "eyes/blink.h"
#include "eyes/eyelid.h"
#include "eyes/layout.h"
#include "eyes/pupil.h"
#include "eyes/vessels.h"
#include "platform/gpi/ellipse_point.h"
#include "tests/support/geometry_printers.h"

namespace {

// Checks the integer geometry behind the eyes: their layout, the pointer's angle and the pupil's
// path, the eyelid, the blood vessels and the choice of the winking eye. LayoutEyes leaves its
// results in globals that the other calculations read, so most tests call this helper first, for a
// client area with its origin at (0, 0), and then set pupils or options by hand. Eye centres on
// the screen are kept apart from those in the window, and the tests that need them fill them in
// themselves. The y axis points up, and expected values include the truncation of whole-number
// division.
void Layout(LONG cx, LONG cy) {
  const RECTL rcl{0, 0, cx, cy};
  LayoutEyes(&rcl);
}

// ---- Layout ---------------------------------------------------------------------------------------

struct LayoutCase {
  LONG cx, cy;
  // Index 0 is the left eye and index 1 the right one, here and in the other pairs.
  POINTL center[2];
  // P and Q are compared with arcpEye, Pt and Qt with arcpPupilPath, and u with lIrisRadius. For
  // 200 x 100, Q is 100/2 - 4 = 46, the path takes three fifths of each half-axis (40 gives 24, 46
  // gives 27), and u is 4 * 40 / 5 = 32.
  LONG P, Q, Pt, Qt, u;
  // The centre plus and minus the half-axes: 53 - 40 = 13 and 53 + 40 = 93.
  RECTL eye[2];
  LONG eyeballLeft[2], eyeballRight[2];
  // Lid centres lie five iris radii above the lid's lowest point. For 200 x 100 the relaxed one is
  // 50 + 46/3 + 5 * 32 = 225 and the drowsy one 50 - 46/4 + 5 * 32 = 199.
  LONG relaxedY, drowsyY;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.cx << " x " << c.cy; }

class EyeLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(EyeLayout, Values) {
  const LayoutCase& c = GetParam();
  // A value other than zero, so that the last check of the loop proves that the layout itself
  // clears the pupils.
  aptlPupil[0] = aptlPupil[1] = POINTL{7, 7};
  Layout(c.cx, c.cy);
  EXPECT_EQ(arcpEye.lP, c.P);
  EXPECT_EQ(arcpEye.lQ, c.Q);
  // The OR is zero only if all four are, which means both ellipses lie upright, with no shear or
  // rotation.
  EXPECT_EQ(arcpEye.lR | arcpEye.lS | arcpPupilPath.lR | arcpPupilPath.lS, 0);
  EXPECT_EQ(arcpPupilPath.lP, c.Pt);
  EXPECT_EQ(arcpPupilPath.lQ, c.Qt);
  EXPECT_EQ(lIrisRadius, c.u);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i == 0 ? "left eye" : "right eye");
    EXPECT_EQ(aptlEyeCenter[i], c.center[i]);
    EXPECT_EQ(arclEye[i].xLeft, c.eye[i].xLeft);
    EXPECT_EQ(arclEye[i].yBottom, c.eye[i].yBottom);
    EXPECT_EQ(arclEye[i].xRight, c.eye[i].xRight);
    EXPECT_EQ(arclEye[i].yTop, c.eye[i].yTop);
    EXPECT_EQ(xEyeballLeft[i], c.eyeballLeft[i]);
    EXPECT_EQ(xEyeballRight[i], c.eyeballRight[i]);
    EXPECT_EQ(aptlRelaxedLid[i], (POINTL{c.center[i].x, c.relaxedY}));
    EXPECT_EQ(aptlDrowsyLid[i], (POINTL{c.center[i].x, c.drowsyY}));
    EXPECT_EQ(aptlPupil[i], (POINTL{0, 0})) << "no pupil placed after a layout";
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, EyeLayout,
    ::testing::Values(
        // The full worked example.
        LayoutCase{200, 100, {{53, 50}, {146, 50}}, 40, 46, 24, 27, 32, {{13, 4, 93, 96}, {106, 4, 186, 96}},
                   {18, 111}, {88, 181}, 225, 199},
        // Wide and flat: 3Q < P, so u = P/3.
        LayoutCase{400, 60, {{106, 30}, {292, 30}}, 80, 26, 48, 15, 26, {{26, 4, 186, 56}, {212, 4, 372, 56}},
                   {38, 224}, {174, 360}, 168, 154},
        // Height 9: H/2 = 4 keeps no margin; height 10: H/2 = 5 leaves Q = 1.
        LayoutCase{200, 9, {{53, 4}, {146, 4}}, 40, 4, 24, 2, 13, {{13, 0, 93, 8}, {106, 0, 186, 8}}, {18, 111},
                   {88, 181}, 4 + 1 + 65, 4 - 1 + 65},
        LayoutCase{200, 10, {{53, 5}, {146, 5}}, 40, 1, 24, 0, 13, {{13, 4, 93, 6}, {106, 4, 186, 6}}, {18, 111},
                   {88, 181}, 5 + 0 + 65, 5 - 0 + 65},
        // Tall and narrow: u from the smaller of 4P/5 and 4Q/5.
        LayoutCase{100, 200, {{26, 100}, {72, 100}}, 20, 96, 12, 57, 16, {{6, 4, 46, 196}, {52, 4, 92, 196}},
                   {8, 54}, {44, 90}, 100 + 32 + 80, 100 - 24 + 80},
        // The smallest window.
        LayoutCase{1, 1, {{0, 0}, {0, 0}}, 0, 0, 0, 0, 0, {{0, 0, 0, 0}, {0, 0, 0, 0}}, {-1, -1}, {1, 1}, 0, 0}));
// clang-format on

// ---- Pupil rules ----------------------------------------------------------------------------------

struct AngleCase {
  // The pointer's offset from the eye's centre, with degrees counted anticlockwise from the right.
  LONG dx, dy, degrees;
};

void PrintTo(const AngleCase& c, std::ostream* os) { *os << "(" << c.dx << ", " << c.dy << ")"; }

class PointerAngle : public ::testing::TestWithParam<AngleCase> {};

// The fraction is cut off towards zero before a negative angle is brought into the range 0 to 359.
// So (1, -1) goes from -45 to 315, and (7, 5), at about 35.5 degrees, gives 35.
TEST_P(PointerAngle, WholeDegreesTruncated) {
  EXPECT_EQ(PointerDegrees(GetParam().dx, GetParam().dy), GetParam().degrees);
}

INSTANTIATE_TEST_SUITE_P(Cases, PointerAngle,
                         ::testing::Values(AngleCase{0, 0, 0}, AngleCase{100, 0, 0}, AngleCase{0, 100, 90},
                                           AngleCase{-100, 0, 180}, AngleCase{0, -100, 270}, AngleCase{100, 100, 45},
                                           AngleCase{1, -1, 315},
                                           AngleCase{1000, -9, 0},    // -0.52 degrees truncates to 0, not 359
                                           AngleCase{-100, -1, 181},  // -179.4 truncates to -179
                                           AngleCase{7, 5, 35}));

// The eyes window of a 200 x 100 layout lies with its lower-left corner at (300, 200) on the screen.
class PupilPath : public ::testing::Test {
 protected:
  void SetUp() override {
    Layout(200, 100);
    // Moves the centres by the window's corner, so the left eye at (53, 50) in the window is at
    // (353, 250) on the screen.
    for (int i = 0; i < 2; ++i) aptlEyeCenterScreen[i] = POINTL{aptlEyeCenter[i].x + 300, aptlEyeCenter[i].y + 200};
  }
  // The path's point at the pointer's angle, as the graphics engine gives it.
  static POINTL PathPoint(LONG iEye, POINTL ptlPointer) {
    // The angle comes from screen coordinates while the point returned is in window coordinates.
    // That works because an angle depends on the difference of two points, and both are taken on
    // the screen.
    const LONG deg =
        PointerDegrees(ptlPointer.x - aptlEyeCenterScreen[iEye].x, ptlPointer.y - aptlEyeCenterScreen[iEye].y);
    return platform::gpi::PointOnEllipse(aptlEyeCenter[iEye], arcpPupilPath.lP, arcpPupilPath.lQ, deg);
  }
};

// Both pointers are far outside the path, so the pupil stops on it: 24 left of the centre, or 27
// below it.
TEST_F(PupilPath, LevelToTheLeftAndStraightBelowGiveTheEndsOfTheAxes) {
  const POINTL left{353 - 100, 250};
  EXPECT_EQ(PathPoint(0, left), (POINTL{53 - 24, 50}));
  EXPECT_FALSE(PointerInPupilPath(0, left, PathPoint(0, left)));

  const POINTL below{353, 250 - 150};
  EXPECT_EQ(PathPoint(0, below), (POINTL{53, 50 - 27}));
  EXPECT_FALSE(PointerInPupilPath(0, below, PathPoint(0, below)));
}

struct InsideCase {
  const char* name;
  LONG iEye;
  POINTL pointer;  // screen
  bool inside;
};

void PrintTo(const InsideCase& c, std::ostream* os) { *os << c.name; }

class PupilPathInside : public PupilPath, public ::testing::WithParamInterface<InsideCase> {};

TEST_P(PupilPathInside, Rule) {
  const InsideCase& c = GetParam();
  // The function returns a BOOL, so the expected bool is turned into TRUE or FALSE to compare like
  // with like.
  EXPECT_EQ(PointerInPupilPath(c.iEye, c.pointer, PathPoint(c.iEye, c.pointer)), c.inside ? TRUE : FALSE);
}

// The path itself counts as outside. Its half-axes are 24 and 27, so 23 to the right and 26 above
// are still inside while 24 and 27 are not. The left eye's centre lies 93 pels from the right
// eye's, well outside that eye's path.
INSTANTIATE_TEST_SUITE_P(Cases, PupilPathInside,
                         ::testing::Values(InsideCase{"AtTheCentre", 0, {353, 250}, true},
                                           InsideCase{"AtTheRightEyesCentre", 1, {446, 250}, true},
                                           InsideCase{"Inside", 0, {360, 255}, true},
                                           InsideCase{"JustInsideToTheRight", 0, {353 + 23, 250}, true},
                                           InsideCase{"OnThePathToTheRight", 0, {353 + 24, 250}, false},
                                           InsideCase{"JustInsideAbove", 0, {353, 250 + 26}, true},
                                           InsideCase{"OnThePathAbove", 0, {353, 250 + 27}, false},
                                           InsideCase{"LeftEyeSeenFromTheRightEye", 1, {353, 250}, false},
                                           InsideCase{"FarAway", 0, {-30000, 30000}, false},
                                           // dx² + dy² beyond 32 bits must not wrap round to a small distance.
                                           InsideCase{"FarBelowBeyondThirtyTwoBits", 0, {353, 250 - 50000}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PupilPathTall, NearerThanThePathButBesideItIsOutside) {
  Layout(100, 200);  // Pt 12, Qt 57
  // Puts the window's corner at the screen's origin, so screen and window coordinates agree in
  // this test.
  aptlEyeCenterScreen[0] = aptlEyeCenter[0];
  const POINTL pointer{aptlEyeCenter[0].x + 12, aptlEyeCenter[0].y + 40};
  const POINTL onPath = platform::gpi::PointOnEllipse(aptlEyeCenter[0], 12, 57, PointerDegrees(12, 40));
  // Makes sure the case is the intended one: the pointer's squared distance, 144 + 1600 = 1744, is
  // below that of the path's point, so distance alone would call it inside.
  ASSERT_LT(12 * 12 + 40 * 40, (onPath.x - aptlEyeCenter[0].x) * (onPath.x - aptlEyeCenter[0].x) +
                                   (onPath.y - aptlEyeCenter[0].y) * (onPath.y - aptlEyeCenter[0].y));
  // A horizontal offset of 12 reaches the path's half-axis and is outside; one pel less, with the
  // same path point, is inside.
  EXPECT_FALSE(PointerInPupilPath(0, pointer, onPath));
  EXPECT_TRUE(PointerInPupilPath(0, POINTL{pointer.x - 1, pointer.y}, onPath));
}

struct MoveCase {
  POINTL before, after;
  bool enough;
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.before << " -> " << c.after; }

class PupilMove : public ::testing::TestWithParam<MoveCase> {};

// Two pels along either axis are enough, and the axes are not added up: one pel in both x and y
// does not count as a move.
TEST_P(PupilMove, TwoPelThreshold) {
  EXPECT_EQ(PupilMovedEnough(GetParam().before, GetParam().after), GetParam().enough ? TRUE : FALSE);
}

INSTANTIATE_TEST_SUITE_P(Cases, PupilMove,
                         ::testing::Values(MoveCase{{50, 50}, {50, 50}, false}, MoveCase{{50, 50}, {51, 51}, false},
                                           MoveCase{{50, 50}, {49, 49}, false}, MoveCase{{50, 50}, {52, 50}, true},
                                           MoveCase{{50, 50}, {50, 48}, true}, MoveCase{{0, 0}, {77, 50}, true},
                                           MoveCase{{0, 0}, {65536, 1}, false}));  // low 16 bits only

// ---- Eyelid ---------------------------------------------------------------------------------------

struct LidCase {
  const char* name;
  LONG cx, cy;  // client size
  // As the cases show, 1 selects the relaxed lid, and both 2 and 3 the drowsy one.
  BYTE appearanceLeft, appearanceRight;
  LONG iEye;
  LONG pupilY;
  LONG lidY;
};

void PrintTo(const LidCase& c, std::ostream* os) { *os << c.name; }

class EyelidCenter : public ::testing::TestWithParam<LidCase> {};

TEST_P(EyelidCenter, LiftedAbovePupil) {
  const LidCase& c = GetParam();
  Layout(c.cx, c.cy);
  eyeoptions.bAppearanceLeft = c.appearanceLeft;
  eyeoptions.bAppearanceRight = c.appearanceRight;
  // The pupil is set 3 pels off the centre to show that the lid's x comes from the eye and not
  // from the pupil.
  aptlPupil[c.iEye] = POINTL{aptlEyeCenter[c.iEye].x + 3, c.pupilY};
  POINTL ptl{-1, -1};
  ASSERT_TRUE(QueryEyelidCenter(c.iEye, &ptl));
  EXPECT_EQ(ptl, (POINTL{aptlEyeCenter[c.iEye].x, c.lidY}));
}

// A pupil below the lid's lowest point leaves the lid at rest. From that point up, the lid's
// centre becomes pupil y + 5u + u/12: with u = 32, a pupil at 70 gives 70 + 160 + 2 = 232. At
// exactly 65 the lift already applies, giving 227 instead of 225.
INSTANTIATE_TEST_SUITE_P(Cases, EyelidCenter,
                         ::testing::Values(
                             // 200 x 100: u 32, Relaxed lid centre 225 (lowest point 65), Drowsy 199 (lowest point 39).
                             LidCase{"RelaxedAbovePupil", 200, 100, 1, 1, 0, 64, 225},
                             LidCase{"RelaxedLiftedByThePupil", 200, 100, 1, 1, 0, 70, 232},
                             LidCase{"RelaxedLowestPointAtThePupil", 200, 100, 1, 1, 0, 65, 227},
                             LidCase{"DrowsyAbovePupil", 200, 100, 2, 2, 0, 30, 199},
                             LidCase{"DrowsyLifted", 200, 100, 2, 2, 0, 50, 212},
                             LidCase{"AppearanceThreeIsDrowsy", 200, 100, 3, 3, 0, 30, 199},
                             LidCase{"RightEyeUsesItsOwnAppearance", 200, 100, 2, 1, 1, 30, 225},
                             LidCase{"LeftEyeUsesItsOwnAppearance", 200, 100, 2, 1, 0, 30, 199},
                             // 300 x 150: u 48, lifted by u/12 = 4.
                             LidCase{"LargeIrisLiftsByATwelfth", 300, 150, 1, 1, 0, 150, 150 + 240 + 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// A layout clears the pupils, so until one is placed there is nothing to lift the lid above and
// the query returns FALSE.
TEST(EyelidCenterNone, RightAfterALayout) {
  Layout(200, 100);
  eyeoptions.bAppearanceLeft = eyeoptions.bAppearanceRight = 1;
  POINTL ptl{};
  EXPECT_FALSE(QueryEyelidCenter(0, &ptl));
  EXPECT_FALSE(QueryEyelidCenter(1, &ptl));
  // The x is set and the y is not, which shows that y alone decides.
  aptlPupil[1] = POINTL{140, 0};
  EXPECT_FALSE(QueryEyelidCenter(1, &ptl)) << "a pupil y of 0 means none";
}

// ---- Blood vessels --------------------------------------------------------------------------------

using Offsets = std::vector<POINTL>;

// Lists the points group after group, relative to the pupil, so the expected values do not depend
// on where the pupil is. The pupil must be set before the call.
Offsets VesselOffsets(LONG iEye) {
  POINTL aptl[cVesselGroups][cVesselPoints];
  ComputeVesselPoints(iEye, aptl);
  Offsets offsets;
  for (auto& group : aptl)
    for (const POINTL& p : group) offsets.push_back(POINTL{p.x - aptlPupil[iEye].x, p.y - aptlPupil[iEye].y});
  return offsets;
}

TEST(BloodVessels, WorkedExampleBeforeThePull) {
  Layout(200, 100);  // u 32
  ASSERT_EQ(lIrisRadius, 32);
  // Moves the eyeball's limits so far out that no point is pulled in, which leaves the raw offsets
  // to compare.
  xEyeballLeft[1] = -100000;
  xEyeballRight[1] = 100000;
  aptlPupil[1] = POINTL{150, 60};
  // Three groups of seven points, one group to a row. The first offset, -128, is four iris radii
  // of 32.
  const Offsets expected{{-128, 0},  {-118, -10}, {-97, 16},  {42, -10}, {52, 8},   {73, -10}, {137, 8},
                         {-96, 42},  {-86, 42},   {-86, 25},  {0, 0},    {86, -21}, {86, -38}, {118, -38},
                         {-96, -42}, {-86, -42},  {-86, -25}, {0, 0},    {86, 21},  {86, -4},  {118, -4}};
  EXPECT_EQ(VesselOffsets(1), expected);
}

TEST(BloodVessels, EndsArePulledToTheEyeball) {
  Layout(200, 100);  // left eyeball limits 18 and 88
  // With the pupil at the eye's centre, the raw points are 53 plus the x offsets of the worked
  // example. 53 - 128 = -75 lies left of the limit 18 and becomes 17; 53 + 42 = 95 lies right of
  // 88 and becomes 89.
  aptlPupil[0] = POINTL{53, 50};
  POINTL aptl[cVesselGroups][cVesselPoints];
  ComputeVesselPoints(0, aptl);
  EXPECT_EQ(aptl[0][0], (POINTL{17, 50}));  // 53 - 128, pulled to one pel left of the eyeball
  EXPECT_EQ(aptl[0][2], (POINTL{17, 66}));  // 53 - 97
  EXPECT_EQ(aptl[0][3], (POINTL{89, 40}));  // 53 + 42, one pel right of the eyeball
  EXPECT_EQ(aptl[1][2], (POINTL{17, 75}));  // 53 - 86
  EXPECT_EQ(aptl[1][3], (POINTL{53, 50}));  // inside: as computed
  EXPECT_EQ(aptl[2][5], (POINTL{89, 46}));  // y values are never changed
}

// ---- The winking eye ---------------------------------------------------------------------------

struct WinkChoice {
  POINTL left, right;  // eye centres on the screen
  POINTL pointer;
  USHORT eye;
};

class WinkingEye : public testing::TestWithParam<WinkChoice> {};

// The smaller squared distance wins. For the pointer (120, 0) that is 400 + 10000 for the left eye
// against 6400 + 10000 for the right; (150, 40) gives 6100 for both, and the left eye is taken.
TEST_P(WinkingEye, NearerEyeLeftOnATie) {
  aptlEyeCenterScreen[0] = GetParam().left;
  aptlEyeCenterScreen[1] = GetParam().right;
  EXPECT_EQ(ChooseWinkingEye(&GetParam().pointer), GetParam().eye);
}

// In the last case both squared distances are about 2.25e18 and differ by just 8000 (10 against 90
// pels across), so the sum needs 64 bits and enough precision to keep that difference.
INSTANTIATE_TEST_SUITE_P(Cases, WinkingEye,
                         testing::Values(WinkChoice{{100, 100}, {200, 100}, {120, 0}, EYE_LEFT},
                                         WinkChoice{{100, 100}, {200, 100}, {180, 300}, EYE_RIGHT},
                                         WinkChoice{{100, 100}, {200, 100}, {150, 40}, EYE_LEFT},  // as far from both
                                         // Eyes far off the screen: squares past 32 bits still pick the nearer eye.
                                         WinkChoice{{-60000, 0}, {-50000, 0}, {0, 0}, EYE_RIGHT},
                                         WinkChoice{{-2000000000, 0}, {-1999999000, 0}, {600, 400}, EYE_RIGHT},
                                         WinkChoice{{0, -1500000000}, {100, -1500000000}, {10, 479}, EYE_LEFT}));

}  // namespace
