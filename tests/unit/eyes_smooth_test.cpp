// The eyes where pels are small: from one and a half times the base scale their edges are smooth,
// below it the picture is pel for pel the one of 96 dpi; and a pupil moved away leaves no trace.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <set>

#include "tests/unit/eyes_window_fixture.h"

namespace eyes_test {
namespace {

struct ScaleCase {
  double dpi;
  bool smooth;
};
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.dpi << " dpi"; }

class SmoothEyesTest : public EyesWindowTest, public ::testing::WithParamInterface<ScaleCase> {
 protected:
  SmoothEyesTest() { desktopDpi_ = GetParam().dpi; }

  // The colours of the image that are none of the eyes' own.
  std::set<std::uint32_t> MixedColours(const Pels& pels) {
    const std::set<std::uint32_t> own = {ColorOf(eyecolors.clrEyeliner), ColorOf(eyecolors.clrEyeball),
                                         ColorOf(eyecolors.clrIris),     ColorOf(eyecolors.clrPupil),
                                         ColorOf(eyecolors.clrGleam),    ColorOf(eyecolors.clrEyelid),
                                         ColorOf(eyecolors.clrBloodVessels), Background()};
    std::set<std::uint32_t> mixed;
    for (LONG y = 0; y < pels.cy(); ++y)
      for (LONG x = 0; x < pels.cx(); ++x)
        if (!own.contains(pels.at(x, y))) mixed.insert(pels.at(x, y));
    return mixed;
  }
  // What lies behind the eyes: a corner of the window, which they never reach.
  std::uint32_t Background() { return background_; }

  void ComposeAt(POINTL ptlWindow) {
    Compose();
    background_ = Image().at(0, 0);
    DrawBoth(Screen(ptlWindow), TRUE);
  }

  std::uint32_t background_ = 0;
};

TEST_P(SmoothEyesTest, EdgesTakeMixedColoursOnlyFromOneAndAHalfTimesTheBaseScale) {
  SizeWindow(200, 100);
  eyeoptions.bAppearanceLeft = 1;  // a lid on the left eye, over the iris and the outline
  eyeoptions.fBloodshot = TRUE;
  ComposeAt({150, 80});
  const std::set<std::uint32_t> mixed = MixedColours(Image());
  if (GetParam().smooth) {
    EXPECT_GT(mixed.size(), 20u) << "the outlines, whites, irises, pupils and lid have smooth edges";
  } else {
    EXPECT_TRUE(mixed.empty()) << mixed.size() << " colours that are none of the eyes' own, such as "
                               << std::hex << *mixed.begin();
  }
}

// The pupils drawn at one place and then at another give the very picture of pupils drawn at the
// second place at once: the old one's edges leave no trace, neither inside the white nor on its
// smooth edge.
TEST_P(SmoothEyesTest, AMovedPupilLeavesNoTrace) {
  // Plain eyes, where only the iris's box is erased; and bloodshot ones with a lid, redrawn whole.
  for (const bool whole : {false, true}) {
    eyeoptions.fBloodshot = whole;
    eyeoptions.bAppearanceRight = whole ? 2 : 0;
    SizeWindow(200, 100);
    Compose();
    DrawBoth(Screen({-250, 50}), TRUE);
    DrawBoth(Screen({100, 5000}), TRUE);
    DrawBoth(Screen({450, -20}), TRUE);
    const Pels moved = Image();

    SizeWindow(200, 100);
    Compose();
    DrawBoth(Screen({450, -20}), TRUE);
    const Pels direct = Image();
    for (LONG y = 0; y < direct.cy(); ++y)
      for (LONG x = 0; x < direct.cx(); ++x)
        ASSERT_EQ(moved.at(x, y), direct.at(x, y)) << "at (" << x << ", " << y << ")" << (whole ? ", redrawn whole" : "");
  }
}

// Over what the screen shows behind the transparent eyes, the outline's outer edge mixes with it as
// it does with the frame's colour: where the edge slants, pels between the two.
TEST_P(SmoothEyesTest, TheOutlineMeetsTheCapturedBackgroundSmoothly) {
  SizeWindow(200, 100);
  fFrameHidden = TRUE;
  eyeoptions.fTransparent = TRUE;
  HPS hps = WinGetPS(hwnd_);
  RECTL rcl = {0, 0, cx_, cy_};
  WinFillRect(hps, &rcl, CLR_DARKCYAN);
  WinReleasePS(hps);
  Compose();
  const Pels pels = Image();
  const std::uint32_t behind = ColorOf(CLR_DARKCYAN), outline = ColorOf(eyecolors.clrEyeliner);
  ASSERT_EQ(pels.at(3, 80), behind);
  // 30 pels above the left eye's centre (53, 50) its outline starts near x 23, its white near 31.
  int between = 0;
  for (LONG x = 3; x <= 27; ++x) {
    const std::uint32_t pel = pels.at(x, 80);
    if (pel != behind && pel != outline) ++between;
  }
  EXPECT_EQ(between > 0, GetParam().smooth) << between << " pels between the background and the outline";
}

INSTANTIATE_TEST_SUITE_P(Scales, SmoothEyesTest,
                         ::testing::Values(ScaleCase{96, false}, ScaleCase{120, false}, ScaleCase{144, true},
                                           ScaleCase{192, true}));

}  // namespace
}  // namespace eyes_test
