// The hidden, transparent eyes on a desktop that cuts windows to an outline: only the two eyes
// show, what lies behind shows around them as it is, and no copy of the screen is taken.
#include <algorithm>
#include <string>
#include <vector>

#include "app/globals.h"
#include "app/settings.h"
#include "eyes/image.h"
#include "eyes/layout.h"
#include "frame/background_capture.h"
#include "platform/window.h"
#include "tests/scenario/program_test.h"

namespace scenario {
namespace {

constexpr std::uint32_t kRed = 0xFFCC2222;
constexpr std::uint32_t kGreen = 0xFF22CC22;

class TransparencyOutlineTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    screen().setCanOutline(true);
  }

  void StartHidden(std::vector<std::string> args) {
    args.push_back("-h");
    Start(args);
    RunTicks(3);
    ASSERT_TRUE(fFrameHidden);
    ASSERT_TRUE(fImageValid);
  }

  RECTL Eyes() { return ScreenRect(hwndClient); }
  // A window of another application below the eyes, over the whole screen.
  ForeignId OpenBelow(std::uint32_t argb) {
    ForeignId id = screen().openForeign({0, 0, screenSize.cx, screenSize.cy}, argb);
    screen().lowerForeign(id);
    return id;
  }
  std::vector<Rect> Outline() {
    auto state = screen().surfaceState(SurfaceOf(hwndClient));
    return state ? state->outline : std::vector<Rect>{};
  }
  // The pel (window coordinates) lies on or inside an eye's eyeliner, as the graphics engine fills
  // an ellipse: within radii half a pel beyond the extreme pels.
  static bool InAnEye(LONG x, LONG y) {
    for (int i = 0; i < 2; i++) {
      const double dx = x - aptlEyeCenter[i].x, dy = y - aptlEyeCenter[i].y;
      const double a = arcpEye.lP + 0.5, b = arcpEye.lQ + 0.5;
      if (dx * dx / (a * a) + dy * dy / (b * b) <= 1.0) return true;
    }
    return false;
  }
  // Every pel of the eyes' place shows the colour behind them exactly where it lies outside both
  // eyes; the first pel that does not, or an empty string.
  std::string MisplacedPel(std::uint32_t behind) {
    RECTL r = Eyes();
    const std::vector<std::uint32_t> pels = screen().composeScreen();
    const LONG cx = static_cast<LONG>(screenSize.cx), cy = static_cast<LONG>(screenSize.cy);
    for (LONG y = std::max<LONG>(r.yBottom, 0); y < std::min(r.yTop, cy); y++) {
      for (LONG x = std::max<LONG>(r.xLeft, 0); x < std::min(r.xRight, cx); x++) {
        const std::uint32_t pel = pels[static_cast<std::size_t>((cy - 1 - y) * cx + x)];
        const bool showsBehind = (pel & 0xFFFFFF) == (behind & 0xFFFFFF);
        if (showsBehind == InAnEye(x - r.xLeft, y - r.yBottom)) {
          return "pel (" + std::to_string(x - r.xLeft) + ", " + std::to_string(y - r.yBottom) + ") of the eyes " +
                 (showsBehind ? "shows the window behind" : "hides the window behind");
        }
      }
    }
    return "";
  }
  bool EyesShown() {
    auto state = screen().surfaceState(SurfaceOf(hwndClient));
    return state && state->visible;
  }
};

TEST_F(TransparencyOutlineTest, OnlyTheEyesShowAndWhatChangesBehindShowsWithoutACopy) {
  StartHidden({"-x"});
  ForeignId below = OpenBelow(kRed);
  EXPECT_FALSE(Outline().empty());
  EXPECT_EQ(MisplacedPel(kRed), "");

  // Windows open, move and close behind the eyes: they show at once, and the eyes stay.
  RECTL r = Eyes();
  const int presentsBefore = static_cast<int>(host().presents.size());
  ForeignId moving = screen().openForeign({r.xLeft - 30, r.yBottom, 40, 40}, kGreen);
  for (int tick = 0; tick < 30; tick++) {
    if (tick == 5) {
      screen().lowerForeign(moving);
      screen().lowerForeign(below);
    }
    if (tick == 10) screen().moveForeign(moving, {r.xLeft + 2, r.yTop - 30, 20, 20});
    if (tick == 20) screen().destroyForeign(moving);
    RunTicks(1);
    ASSERT_FALSE(fHiddenForCapture) << "tick " << tick;
    ASSERT_TRUE(EyesShown()) << "tick " << tick;
    if (tick == 10) {
      EXPECT_EQ(screen().screenPixel(r.xLeft + 3, r.yTop - 12) & 0xFFFFFF, kGreen & 0xFFFFFF) << "in the margin";
    }
  }
  EXPECT_EQ(MisplacedPel(kRed), "");
  EXPECT_EQ(ahwndBelow[0], NULLHANDLE) << "no windows on record for a copy";
  EXPECT_EQ(static_cast<int>(host().presents.size()), presentsBefore) << "nothing redrawn for the windows behind";
}

// What changes the eyes' layout changes the outline with it.
enum class Change { kSize, kAppearance };

class OutlineFollowsTest : public TransparencyOutlineTest, public testing::WithParamInterface<Change> {};

TEST_P(OutlineFollowsTest, TheOutlineIsTheEyesAsTheyAreNowDrawn) {
  StartHidden({"-x"});
  OpenBelow(kRed);
  const std::vector<Rect> before = Outline();
  switch (GetParam()) {
    case Change::kSize: WinSetWindowPos(hwndClient, NULLHANDLE, 0, 0, 160, 60, SWP_SIZE); break;
    case Change::kAppearance:
      // As the Options dialog does: a drowsy right eye, bloodshot.
      eyeoptions.bAppearanceRight = 2;
      eyeoptions.fBloodshot = 1;
      InvalidateEyes(hwndClient, FALSE);
      break;
  }
  RunTicks(4);
  ASSERT_TRUE(fImageValid);
  if (GetParam() == Change::kSize) {
    EXPECT_NE(Outline().size(), 0u);
    const std::vector<Rect> after = Outline();
    EXPECT_FALSE(std::equal(after.begin(), after.end(), before.begin(), before.end(), [](const Rect& a, const Rect& b) {
      return a.x == b.x && a.y == b.y && a.cx == b.cx && a.cy == b.cy;
    })) << "the outline of the old size";
  }
  EXPECT_EQ(MisplacedPel(kRed), "");
}

INSTANTIATE_TEST_SUITE_P(Changes, OutlineFollowsTest,
                         testing::Values(Change::kSize, Change::kAppearance),
                         [](const testing::TestParamInfo<Change>& info) {
                           switch (info.param) {
                             case Change::kSize: return std::string("Size");
                             case Change::kAppearance: return std::string("Appearance");
                           }
                           return std::string();
                         });

TEST_F(TransparencyOutlineTest, TheOutlineGoesWithTheOptionAndWithTheFrameShown) {
  EYEOPTIONS options = DefaultOptions();
  options.fTransparent = 1;
  StoreOptions(options);
  StartHidden({});
  OpenBelow(kRed);
  ASSERT_FALSE(Outline().empty());

  // The option off (as the Options dialog turns it off): the whole eyes window, on the desktop
  // colour, as hidden eyes without transparency are.
  eyeoptions.fTransparent = 0;
  InvalidateEyes(hwndClient, FALSE);
  RunTicks(1);
  EXPECT_TRUE(Outline().empty());
  RECTL r = Eyes();
  EXPECT_EQ(screen().screenPixel(r.xLeft + 2, r.yTop - 3) & 0xFFFFFF, 0x3A6EA5u);

  // On again, then the frame shown: the framed eyes show whole, on the desktop colour.
  eyeoptions.fTransparent = 1;
  InvalidateEyes(hwndClient, FALSE);
  RunTicks(1);
  ASSERT_FALSE(Outline().empty());
  screen().movePointer(aptlEyeCenterScreen[0]);
  screen().press(1);
  screen().release(1);
  RunTicks(2);
  ASSERT_FALSE(fFrameHidden);
  EXPECT_TRUE(Outline().empty()) << "the frame's surface";
  r = Eyes();
  EXPECT_EQ(screen().screenPixel(r.xLeft + 2, r.yTop - 3) & 0xFFFFFF, 0x3A6EA5u);
}

// The outline is only what shows: the pointer is the eyes window's on all of its rectangle, as
// the X host has it with a stand-in beside the outline. A click on the margin shows the frame as
// one on an eye does.
struct ClickPlace {
  const char* name;
  bool onAnEye;
};

class OutlineClickTest : public TransparencyOutlineTest, public testing::WithParamInterface<ClickPlace> {};

TEST_P(OutlineClickTest, AClickShowsTheFrameAndAnotherHidesItAgain) {
  StartHidden({"-x"});
  OpenBelow(kRed);
  const RECTL r = Eyes();
  const POINTL at = GetParam().onAnEye ? aptlEyeCenterScreen[1] : POINTL{r.xLeft + 2, r.yTop - 3};
  ASSERT_EQ(InAnEye(at.x - r.xLeft, at.y - r.yBottom), GetParam().onAnEye);
  EXPECT_EQ(screen().surfaceAt(at), SurfaceOf(hwndClient));
  screen().movePointer(at);
  screen().press(1);
  screen().release(1);
  RunTicks(2);
  ASSERT_FALSE(fFrameHidden);

  screen().movePointer(aptlEyeCenterScreen[0]);
  screen().press(1);
  screen().release(1);
  RunTicks(2);
  EXPECT_TRUE(fFrameHidden);
  EXPECT_FALSE(Outline().empty()) << "cut to the eyes again";
}

INSTANTIATE_TEST_SUITE_P(Places, OutlineClickTest,
                         testing::Values(ClickPlace{"OnTheMargin", false}, ClickPlace{"OnAnEye", true}),
                         [](const testing::TestParamInfo<ClickPlace>& info) { return std::string(info.param.name); });

TEST_F(TransparencyOutlineTest, RiseAboveStillClimbsOverAWindowOpenedOverTheEyes) {
  StartHidden({"-x", "-t"});
  RECTL r = Eyes();
  ForeignId over = screen().openForeign({r.xLeft - 20, r.yBottom - 20, 60, 60}, kGreen);
  RunTicks(12);
  const auto stacking = screen().stacking();
  EXPECT_TRUE(stacking.back().ours) << "the eyes on top";
  EXPECT_NE(stacking.back().foreign, over);
  EXPECT_FALSE(Outline().empty());
}

}  // namespace
}  // namespace scenario
