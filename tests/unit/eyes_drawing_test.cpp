// The eyes as drawn into the off-screen image, checked pel by pel at chosen points away from edges.
//
// The window is 200 x 100: eye centres (53, 50) and (146, 50), outline radii 40 x 46, eyeball radii
// 34 x 39, iris radius 32, pupil radius 22, gleam radius 2, pupil path 24 x 27.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/geometry_printers.h"
#include "tests/unit/eyes_window_fixture.h"

namespace eyes_test {
namespace {

// Draws the eyes into the off-screen image with chosen options and pointer positions, then reads
// single pels back and compares them with colours worked out from the radii above. A test sets the
// shared option and colour globals, composes the layout, draws the eyes for a pointer and takes a
// snapshot with Image(). That order matters, because composing paints the eyeballs afresh and so
// wipes any iris drawn earlier. Some tests scan the whole snapshot instead, to prove that nothing
// landed outside the eyeballs, and others check the update rectangle and the remembered pupil
// position.
constexpr POINTL kCenter[2] = {{53, 50}, {146, 50}};
// Pels between these eyeball radii and the outline radii 40 x 46 are eyeliner, so a point 37
// beside or 43 above a centre lies in the ring, a few pels from either edge.
constexpr LONG kEyeballP = 34;
constexpr LONG kEyeballQ = 39;
constexpr LONG kPathP = 24;

// Far to the left or right of both eyes, on the row of their centres (window coordinates).
constexpr POINTL kFarLeft = {-250, 50};
constexpr POINTL kFarRight = {450, 50};
// Window coordinates grow upwards, so y = 5000 is far above the eyes. An x of 100 is only 47 and
// 46 pels from the two centres, so both pupils go almost straight up, to about 27 above their
// centres.
constexpr POINTL kFarUp = {100, 5000};
constexpr POINTL kFarDown = {100, -5000};

// True if the point lies in either eyeball. The two never meet: the left one ends at x = 53 + 34 =
// 87 and the right one begins at 146 - 34 = 112.
bool InEyeball(POINTL ptl, LONG margin) {
  return InEllipse(ptl, kCenter[0], kEyeballP, kEyeballQ, margin) ||
         InEllipse(ptl, kCenter[1], kEyeballP, kEyeballQ, margin);
}

std::string At(POINTL ptl) { return "at (" + std::to_string(ptl.x) + ", " + std::to_string(ptl.y) + ")"; }

class EyesDrawingTest : public EyesWindowTest {
 protected:
  void SetUp() override {
    EyesWindowTest::SetUp();
    // The fixed coordinates in these tests hold for this size only, so a test that resized the
    // window would have to work out its own.
    SizeWindow(200, 100);
  }

  // ColorOf turns the CLR_ or SYSCLR_ index into the value a pel holds. A mismatch doesn't stop
  // the test, so one run reports every wrong point with its part and position.
  void ExpectColor(const Pels& pels, POINTL ptl, LONG clr, const std::string& what) {
    EXPECT_EQ(pels.at(ptl.x, ptl.y), ColorOf(clr)) << what << " " << At(ptl);
  }
};

// ---- The parts of the eye, for a pointer on either side ------------------------------------------

struct SideCase {
  const char* name;
  POINTL ptlPointer;  // window coordinates
  // Used as a factor on horizontal offsets, so one set of points serves both directions: +side is
  // towards the pointer, -side is back across the eyeball.
  LONG side;          // -1: the pupils go left, +1: right
};
// GoogleTest finds this overload by the argument's namespace and prints the case name in place of
// the raw bytes, so it has to stay in the same namespace as the struct.
void PrintTo(const SideCase& c, std::ostream* os) { *os << c.name; }

// The fixture is already a GoogleTest test class, so the parameter comes from WithParamInterface;
// TestWithParam would bring in the Test base a second time.
class EyePartsTest : public EyesDrawingTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(EyePartsTest, EachPartShowsItsColour) {
  const SideCase& c = GetParam();
  Compose();
  DrawBoth(Screen(c.ptlPointer));
  const Pels pels = Image();

  for (LONG iEye = 0; iEye < 2; iEye++) {
    const LONG cx = kCenter[iEye].x;
    // A pointer this far away on the row of the centres puts the pupil at the end of its path. For
    // the left eye and a pointer on the left that is 53 - 24 = 29.
    const POINTL pupil = {cx + c.side * kPathP, 50};
    ExpectColor(pels, pupil, CLR_WHITE, "gleam");
    ExpectColor(pels, {pupil.x, pupil.y + 12}, CLR_BLACK, "pupil");
    // The points are taken from the pupil back towards the eye's centre, since on the far side the
    // eyeball's edge is only 34 - 24 = 10 pels away and cuts off the discs.
    ExpectColor(pels, {pupil.x - c.side * 12, pupil.y}, CLR_BLACK, "pupil");
    ExpectColor(pels, {pupil.x - c.side * 27, pupil.y}, CLR_DARKBLUE, "iris");
    // A diagonal check of roundness: 20 across and 20 up is about 28 from the pupil centre,
    // between the pupil radius 22 and the iris radius 32.
    ExpectColor(pels, {pupil.x - c.side * 20, pupil.y + 20}, CLR_DARKBLUE, "iris");
    ExpectColor(pels, {cx - c.side * 25, 50}, CLR_WHITE, "eyeball");
    // This point is 24 across and 35 up from the pupil centre, about 42 away, so the iris with its
    // radius of 32 doesn't reach it.
    ExpectColor(pels, {cx, 50 + 35}, CLR_WHITE, "eyeball");
    ExpectColor(pels, {cx - 37, 50}, CLR_BLACK, "eyeliner");
    ExpectColor(pels, {cx + 37, 50}, CLR_BLACK, "eyeliner");
    ExpectColor(pels, {cx, 50 + 43}, CLR_BLACK, "eyeliner");
    ExpectColor(pels, {cx, 50 - 43}, CLR_BLACK, "eyeliner");
  }
  // All of these are outside both outlines. The tightest is x = 99, which is 46 from the left
  // centre and 47 from the right one, against an outline radius of 40.
  for (POINTL ptl : {POINTL{3, 50}, POINTL{99, 50}, POINTL{196, 50}, POINTL{3, 3}, POINTL{196, 96}}) {
    ExpectColor(pels, ptl, SYSCLR_BACKGROUND, "background");
  }
}

// The last argument makes each case name part of the test name, so the names must be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Sides, EyePartsTest,
                         ::testing::Values(SideCase{"PointerLeft", kFarLeft, -1},
                                           SideCase{"PointerRight", kFarRight, +1}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Eyelids ---------------------------------------------------------------------------------------

struct LidCase {
  const char* name;
  BYTE bAppearance;
  POINTL ptlPointer;
  std::vector<LONG> ayLid;    // heights above the centre where each eye shows its lid
  // Negative heights lie below the centre, in this list and the one before.
  std::vector<LONG> ayClear;  // heights where it does not (pupil or eyeball)
};
void PrintTo(const LidCase& c, std::ostream* os) { *os << c.name; }

class EyelidTest : public EyesDrawingTest, public ::testing::WithParamInterface<LidCase> {};

TEST_P(EyelidTest, LidCoversTheTopOfEachEyeballAndNothingElse) {
  const LidCase& c = GetParam();
  // Both eyes get the same appearance, so one list of heights serves both.
  eyeoptions.bAppearanceLeft = c.bAppearance;
  eyeoptions.bAppearanceRight = c.bAppearance;
  Compose();
  DrawBoth(Screen(c.ptlPointer));
  const Pels pels = Image();

  for (LONG iEye = 0; iEye < 2; iEye++) {
    const LONG cx = kCenter[iEye].x;
    for (LONG dy : c.ayLid) {
      ExpectColor(pels, {cx, 50 + dy}, CLR_DARKGRAY, "lid");
    }
    for (LONG dy : c.ayClear) {
      // Only the lid colour is ruled out, because what shows on this column instead depends on
      // where the pupil went.
      EXPECT_NE(pels.at(cx, 50 + dy), ColorOf(CLR_DARKGRAY)) << "no lid " << At({cx, 50 + dy});
    }
    // Height 36 is just under the eyeball's 39, so a lid of any length in these cases has to cover
    // it.
    ExpectColor(pels, {cx, 50 + 36}, CLR_DARKGRAY, "top of the eyeball");
    ExpectColor(pels, {cx, 50 + 43}, CLR_BLACK, "eyeliner above the lid");
    // At 30 across and 25 up the point is outside the 34 x 39 eyeball but inside the 40 x 46
    // outline. A lid filled as a plain rectangle would spill onto it.
    ExpectColor(pels, {cx - 30, 50 + 25}, CLR_BLACK, "eyeliner beside the lid");
  }
  for (POINTL ptl : {POINTL{99, 90}, POINTL{3, 96}, POINTL{196, 96}, POINTL{99, 50}}) {
    ExpectColor(pels, ptl, SYSCLR_BACKGROUND, "background");
  }
}

// In DrowsyPointerUp the pupil centre is 27 above the eye's centre, so the lid ends at 29: 33 is
// covered, 27 and 20 are clear. In DrowsyPointerDown the pupil is at -27, but the lid stops at
// -11, so -6 is covered and the pupil itself stays visible.
INSTANTIATE_TEST_SUITE_P(Appearances, EyelidTest,
                         ::testing::Values(
                             // The Relaxed lid ends Q/3 = 15 above the centre, above a pupil on the centre line.
                             LidCase{"RelaxedPointerLeft", 1, kFarLeft, {22, 30}, {0, 8}},
                             // The Drowsy lid would end below the centre; it rises to 2 pels above the pupil centre.
                             LidCase{"DrowsyPointerLeft", 2, kFarLeft, {12, 25}, {0, -8}},
                             // With the pupil at the bottom, the Drowsy lid ends Q/4 = 11 below the centre.
                             LidCase{"DrowsyPointerDown", 2, kFarDown, {-6, 5, 20}, {-27}},
                             // With the pupil at the top, the lid rises above it.
                             LidCase{"DrowsyPointerUp", 2, kFarUp, {33}, {27, 20}},
                             LidCase{"AppearanceThreeIsDrowsy", 3, kFarLeft, {12, 25}, {0, -8}}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Blood vessels -----------------------------------------------------------------------------------

struct BloodshotCase {
  const char* name;
  BOOL fOption;
  // The option and this switch are separate globals, and either one alone is expected to bring out
  // the vessels.
  BOOL fArg;
  POINTL ptlPointer;
};
void PrintTo(const BloodshotCase& c, std::ostream* os) { *os << c.name; }

class BloodshotTest : public EyesDrawingTest, public ::testing::WithParamInterface<BloodshotCase> {};

TEST_P(BloodshotTest, VesselPelsLieInsideTheEyeballsOnly) {
  const BloodshotCase& c = GetParam();
  eyeoptions.fBloodshot = c.fOption;
  fArgBloodshot = c.fArg;
  Compose();
  DrawBoth(Screen(c.ptlPointer));
  const Pels pels = Image();

  // Red serves as the mark of a vessel. NotBloodshotDrawsNoVessels backs this up by finding no red
  // pel in the picture drawn without them.
  const std::uint32_t red = ColorOf(CLR_RED);
  int aInside[2] = {0, 0};
  int outside = 0;
  for (LONG y = 0; y < pels.cy(); y++) {
    for (LONG x = 0; x < pels.cx(); x++) {
      if (pels.at(x, y) != red) {
        continue;
      }
      if (InEllipse({x, y}, kCenter[0], kEyeballP, kEyeballQ, 1)) {
        aInside[0]++;
      } else if (InEllipse({x, y}, kCenter[1], kEyeballP, kEyeballQ, 1)) {
        aInside[1]++;
      } else {
        outside++;
      }
    }
  }
  // The exact course of the vessels is left open; more than 20 pels in each eye shows that they
  // were drawn and not wholly hidden by the iris.
  EXPECT_GT(aInside[0], 20) << "left eye";
  EXPECT_GT(aInside[1], 20) << "right eye";
  EXPECT_EQ(outside, 0);
}

INSTANTIATE_TEST_SUITE_P(Sources, BloodshotTest,
                         ::testing::Values(BloodshotCase{"OptionPointerLeft", TRUE, FALSE, kFarLeft},
                                           BloodshotCase{"SwitchPointerRight", FALSE, TRUE, kFarRight},
                                           BloodshotCase{"BothPointerBetween", TRUE, TRUE, {99, 50}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EyesDrawingTest, NotBloodshotDrawsNoVessels) {
  Compose();
  DrawBoth(Screen(kFarLeft));
  const Pels pels = Image();
  const std::uint32_t red = ColorOf(CLR_RED);
  for (LONG y = 0; y < pels.cy(); y++) {
    for (LONG x = 0; x < pels.cx(); x++) {
      // Stops at the first red pel, since going on could report thousands of them.
      ASSERT_NE(pels.at(x, y), red) << At({x, y});
    }
  }
}

// ---- Pupil and gleam colours ---------------------------------------------------------------------

struct DiscColorCase {
  const char* name;
  LONG clrIris, clrPupil, clrGleam;
  // The expected colours run from the centre outwards, the reverse of the iris, pupil, gleam order
  // in which the discs' colours are given.
  LONG clrAtCentre, clrInPupil, clrInIris;
};
void PrintTo(const DiscColorCase& c, std::ostream* os) { *os << c.name; }

class DiscColorTest : public EyesDrawingTest, public ::testing::WithParamInterface<DiscColorCase> {};

TEST_P(DiscColorTest, DiscsShowOrAreSkipped) {
  const DiscColorCase& c = GetParam();
  eyecolors.clrIris = c.clrIris;
  eyecolors.clrPupil = c.clrPupil;
  eyecolors.clrGleam = c.clrGleam;
  Compose();
  DrawBoth(Screen(kFarLeft));
  const Pels pels = Image();
  for (LONG iEye = 0; iEye < 2; iEye++) {
    // The pointer is far left, so +12 and +27 lead back towards the eye's centre, to pupil (radius
    // 22) and iris (radius 32).
    const POINTL pupil = {kCenter[iEye].x - kPathP, 50};
    ExpectColor(pels, pupil, c.clrAtCentre, "centre");
    ExpectColor(pels, {pupil.x + 12, pupil.y}, c.clrInPupil, "pupil");
    ExpectColor(pels, {pupil.x + 27, pupil.y}, c.clrInIris, "iris");
  }
}

// A disc may go undrawn only if it matches the one directly beneath it. GleamAsIris guards this:
// its dark blue gleam equals the iris but lies on a black pupil, so it must show.
// PupilAsIrisBlackGleam does the same for a black gleam on a green pupil.
INSTANTIATE_TEST_SUITE_P(
    Colours, DiscColorTest,
    ::testing::Values(
        DiscColorCase{"Defaults", CLR_DARKBLUE, CLR_BLACK, CLR_WHITE, CLR_WHITE, CLR_BLACK, CLR_DARKBLUE},
        DiscColorCase{"PupilAsIrisGleamShows", CLR_DARKBLUE, CLR_DARKBLUE, CLR_WHITE, CLR_WHITE, CLR_DARKBLUE,
                      CLR_DARKBLUE},
        DiscColorCase{"PupilAsIrisBlackGleam", CLR_GREEN, CLR_GREEN, CLR_BLACK, CLR_BLACK, CLR_GREEN, CLR_GREEN},
        DiscColorCase{"GleamAsPupil", CLR_DARKBLUE, CLR_BLACK, CLR_BLACK, CLR_BLACK, CLR_BLACK, CLR_DARKBLUE},
        DiscColorCase{"GleamAsIris", CLR_DARKBLUE, CLR_BLACK, CLR_DARKBLUE, CLR_DARKBLUE, CLR_BLACK, CLR_DARKBLUE},
        DiscColorCase{"AllThree", CLR_PINK, CLR_PINK, CLR_PINK, CLR_PINK, CLR_PINK, CLR_PINK},
        DiscColorCase{"AllDifferent", CLR_YELLOW, CLR_DARKGREEN, CLR_CYAN, CLR_CYAN, CLR_DARKGREEN, CLR_YELLOW}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Clipping to the eyeballs ----------------------------------------------------------------------

struct ClipCase {
  const char* name;
  BYTE bAppearance;
  BOOL fBloodshot;
};
void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }

class ClipTest : public EyesDrawingTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(ClipTest, NothingAfterTheLayoutLandsOutsideTheEyeballs) {
  const ClipCase& c = GetParam();
  eyeoptions.bAppearanceLeft = c.bAppearance;
  eyeoptions.bAppearanceRight = c.bAppearance;
  eyeoptions.fBloodshot = c.fBloodshot;
  Compose();
  // Taken after the layout but before any pupil is drawn, so background and eyeliner form the
  // baseline that later drawing must not alter.
  const Pels before = Image();

  // The pointers cover all four directions, the left eye's own centre, a point between the eyes
  // and the window's corner.
  for (POINTL ptl : {kFarLeft, kFarRight, kFarUp, kFarDown, POINTL{53, 50}, POINTL{99, 95}, POINTL{0, 0}}) {
    DrawBoth(Screen(ptl));
  }
  DrawBoth(Screen(kFarDown), TRUE);
  Compose();  // the image is valid: repaints the eyeballs and lids only
  DrawBoth(Screen(kFarUp), TRUE);
  const Pels after = Image();

  int changedOutside = 0;
  for (LONG y = 0; y < after.cy(); y++) {
    for (LONG x = 0; x < after.cx(); x++) {
      if (!InEyeball({x, y}, 2) && after.at(x, y) != before.at(x, y)) {
        changedOutside++;
      }
    }
  }
  EXPECT_EQ(changedOutside, 0);
}

INSTANTIATE_TEST_SUITE_P(Appearances, ClipTest,
                         ::testing::Values(ClipCase{"Alert", 0, FALSE}, ClipCase{"RelaxedBloodshot", 1, TRUE},
                                           ClipCase{"Drowsy", 2, FALSE}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EyesDrawingTest, RecomposeOfAValidImageLeavesTheEyelinerRing) {
  Compose();
  DrawBoth(Screen(kFarLeft));
  // InvalidateEyes is deliberately not called after the colour changes. The image still counts as
  // valid, so the next Compose paints the new eyeball colour but not the new eyeliner colour.
  eyecolors.clrEyeliner = CLR_GREEN;
  eyecolors.clrEyeball = CLR_YELLOW;
  Compose();
  const Pels pels = Image();
  for (LONG iEye = 0; iEye < 2; iEye++) {
    const LONG cx = kCenter[iEye].x;
    ExpectColor(pels, {cx - 37, 50}, CLR_BLACK, "eyeliner ring kept");
    ExpectColor(pels, {cx, 50 + 43}, CLR_BLACK, "eyeliner ring kept");
    ExpectColor(pels, {cx, 50}, CLR_YELLOW, "eyeball repainted");
    // This was the centre of the drawn pupil, so yellow here shows that composing wipes the old
    // discs.
    ExpectColor(pels, {cx - kPathP, 50}, CLR_YELLOW, "old iris wiped");
  }
  ExpectColor(pels, {99, 50}, SYSCLR_BACKGROUND, "background kept");
}

// ---- The rectangle that changed ------------------------------------------------------------------

struct UpdateCase {
  const char* name;
  BYTE bAppearance;
  BOOL fBloodshot;
  RECTL rclFirst;   // after the first DrawEye since the layout, pupil at (60, 55)
  RECTL rclSecond;  // after the pupil moved to (70, 60)
};
void PrintTo(const UpdateCase& c, std::ostream* os) { *os << c.name; }

class UpdateRectTest : public EyesDrawingTest, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(UpdateRectTest, CoversWhatTheRedrawChanged) {
  const UpdateCase& c = GetParam();
  eyeoptions.bAppearanceLeft = c.bAppearance;
  eyeoptions.bAppearanceRight = c.bAppearance;
  eyeoptions.fBloodshot = c.fBloodshot;

  // Twice: a new layout forgets the pupils, so its first redraw again erases nothing.
  for (int pass = 0; pass < 2; pass++) {
    SCOPED_TRACE(pass);
    // TRUE leaves the window unmarked for repainting, but the image still becomes invalid, which
    // makes Compose lay it out anew.
    InvalidateEyes(hwnd_, TRUE);
    Compose();
    // Both pointers lie inside the 24 x 27 path, so the pupil sits exactly at the pointer.
    ASSERT_TRUE(Draw(0, Screen({60, 55})));
    ExpectRect(arclUpdate[0], c.rclFirst);
    ASSERT_TRUE(Draw(0, Screen({70, 60})));
    ExpectRect(arclUpdate[0], c.rclSecond);
  }
}

// Right and top are exclusive. For Alert the first rectangle is the iris box: 60 - 32 = 28 to 60 +
// 32 + 1 = 93. The second joins the old box, one pel larger (28 - 1 = 27), to the new one, which
// ends at 70 + 32 + 1 = 103. With a lid or vessels both redraws report the same area, enclosing
// the whole eyeball.
INSTANTIATE_TEST_SUITE_P(Cases, UpdateRectTest,
                         ::testing::Values(UpdateCase{"Alert", 0, FALSE, {28, 23, 93, 88}, {27, 22, 103, 93}},
                                           UpdateCase{"Relaxed", 1, FALSE, {18, 3, 89, 98}, {18, 3, 89, 98}},
                                           UpdateCase{"Bloodshot", 0, TRUE, {18, 3, 89, 98}, {18, 3, 89, 98}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EyesDrawingTest, SmallMoveDrawsNothingUnlessForced) {
  Compose();
  ASSERT_TRUE(Draw(0, Screen({60, 55})));
  const RECTL rclBefore = arclUpdate[0];
  const Pels before = Image();

  // One pel each way is too little for a redraw. The remembered pupil must stay at (60, 55), the
  // place where the iris really is in the image, as later erasing depends on it.
  EXPECT_FALSE(Draw(0, Screen({61, 56})));
  ExpectRect(arclUpdate[0], rclBefore);
  EXPECT_EQ(aptlPupil[0].x, 60);
  EXPECT_EQ(aptlPupil[0].y, 55);
  const Pels after = Image();
  for (LONG y = 0; y < after.cy(); y++) {
    for (LONG x = 0; x < after.cx(); x++) {
      ASSERT_EQ(after.at(x, y), before.at(x, y)) << At({x, y});
    }
  }

  EXPECT_TRUE(Draw(0, Screen({61, 56}), TRUE));
  EXPECT_EQ(aptlPupil[0].x, 61);
  EXPECT_EQ(aptlPupil[0].y, 56);
}

TEST_F(EyesDrawingTest, MovedPupilLeavesNoTraceOfTheOldIris) {
  Compose();
  DrawBoth(Screen(kFarLeft));
  DrawBoth(Screen(kFarRight));
  const Pels pels = Image();
  for (LONG iEye = 0; iEye < 2; iEye++) {
    const LONG cx = kCenter[iEye].x;
    ExpectColor(pels, {cx - kPathP, 50}, CLR_WHITE, "old gleam erased");
    ExpectColor(pels, {cx - kPathP, 65}, CLR_WHITE, "old pupil erased");
    // 10 across and 25 up from the old pupil centre is about 27 away, so this was iris. The new
    // pupil centre is 38 across from it, beyond the iris radius.
    ExpectColor(pels, {cx - 14, 75}, CLR_WHITE, "old iris erased");
    ExpectColor(pels, {cx + kPathP - 12, 50}, CLR_BLACK, "new pupil");
  }
}

// ---- Background --------------------------------------------------------------------------------------

struct BackgroundCase {
  const char* name;
  BOOL fFrameHidden;
  BOOL fTransparent;
  BOOL fArgTransparent;
  bool fFromScreen;
};
void PrintTo(const BackgroundCase& c, std::ostream* os) { *os << c.name; }

class BackgroundTest : public EyesDrawingTest, public ::testing::WithParamInterface<BackgroundCase> {};

TEST_P(BackgroundTest, DesktopColourOrWhatTheScreenShows) {
  const BackgroundCase& c = GetParam();
  fFrameHidden = c.fFrameHidden;
  eyeoptions.fTransparent = c.fTransparent;
  fArgTransparent = c.fArgTransparent;

  // What the screen shows at the window's place before the composition.
  HPS hps = WinGetPS(hwnd_);
  RECTL rcl = {0, 0, cx_, cy_};
  WinFillRect(hps, &rcl, CLR_DARKCYAN);
  WinReleasePS(hps);

  Compose();
  const Pels pels = Image();
  const LONG clr = c.fFromScreen ? CLR_DARKCYAN : SYSCLR_BACKGROUND;
  for (POINTL ptl : {POINTL{3, 50}, POINTL{99, 50}, POINTL{196, 96}}) {
    ExpectColor(pels, ptl, clr, "background");
  }
}

// Transparency needs a hidden frame plus either the option or the switch. With the frame shown,
// both together still give the desktop colour.
INSTANTIATE_TEST_SUITE_P(States, BackgroundTest,
                         ::testing::Values(BackgroundCase{"FrameShown", FALSE, FALSE, FALSE, false},
                                           BackgroundCase{"FrameShownTransparent", FALSE, TRUE, TRUE, false},
                                           BackgroundCase{"HiddenOpaque", TRUE, FALSE, FALSE, false},
                                           BackgroundCase{"HiddenTransparentOption", TRUE, TRUE, FALSE, true},
                                           BackgroundCase{"HiddenTransparentSwitch", TRUE, FALSE, TRUE, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eyes_test
