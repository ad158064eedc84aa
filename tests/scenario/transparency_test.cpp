// The hidden eyes over other applications' windows: the copy of what lies behind them, when it is
// taken again, and climbing above windows that cover them.
#include <algorithm>
#include <functional>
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

class TransparencyTest : public ProgramTest {
 protected:
  // Starts with the frame hidden and lets the first capture cycle finish.
  void StartHidden(std::vector<std::string> args) {
    args.push_back("-h");
    Start(args);
    RunTicks(3);
    ASSERT_TRUE(fFrameHidden);
    ASSERT_TRUE(fImageValid);
    ASSERT_FALSE(fHiddenForCapture);
  }

  RECTL Eyes() { return ScreenRect(hwndClient); }
  Rect EyesRect() {
    RECTL r = Eyes();
    return {r.xLeft, r.yBottom, r.xRight - r.xLeft, r.yTop - r.yBottom};
  }
  // A window of another application lying below the eyes, over all of them.
  ForeignId OpenBelow(std::uint32_t argb) {
    Rect r = EyesRect();
    ForeignId id = screen().openForeign({r.x - 10, r.y - 10, r.cx + 20, r.cy + 20}, argb);
    screen().lowerForeign(id);
    return id;
  }
  // The top-left corner of the eyes window, outside both eyes, as the window holds it and as the
  // user sees it; 0xFFFFFFFF when the two differ.
  std::uint32_t Corner() {
    RECTL r = Eyes();
    POINTL corner = {r.xLeft + 2, r.yTop - 3};
    std::uint32_t held = SurfaceColor(hwndClient, corner);
    return held == (screen().screenPixel(corner.x, corner.y) & 0xFFFFFF) ? held : 0xFFFFFFFF;
  }
  std::uint32_t DesktopColour() {
    RECTL r = Eyes();
    return screen().screenPixel(r.xRight + 40, r.yTop + 40) & 0xFFFFFF;
  }
  bool EyesOnScreen() {
    auto state = screen().surfaceState(SurfaceOf(hwndClient));
    return state && state->visible;
  }
  int EyesPresents() {
    SurfaceId eyes = SurfaceOf(hwndClient);
    int n = 0;
    for (const Presented& p : host().presents) n += p.surface == eyes;
    return n;
  }
  SurfaceId TopSurface() { return screen().stacking().back().surface; }
  bool EyesAbove(ForeignId theirs) {
    const auto stacking = screen().stacking();
    const SurfaceId eyes = SurfaceOf(hwndClient);
    auto at = [&](auto match) { return std::find_if(stacking.begin(), stacking.end(), match) - stacking.begin(); };
    return EyesOnScreen() && at([&](const StackEntry& e) { return e.ours && e.surface == eyes; }) >
                                 at([&](const StackEntry& e) { return !e.ours && e.foreign == theirs; });
  }
  ForeignId TopForeign() { return screen().stacking().back().foreign; }

  // Runs up to cMax ticks, calling eachTick after every one; the number of the tick on which the
  // eyes were hidden for a capture, or 0.
  int TicksUntilCapture(int cMax, const std::function<void()>& eachTick = {}) {
    for (int tick = 1; tick <= cMax; tick++) {
      RunTicks(1);
      if (fHiddenForCapture) return tick;
      if (eachTick) eachTick();
    }
    return 0;
  }
  // The ticks (counted from 1) on which the eyes were hidden for a capture, in nTicks ticks.
  std::vector<int> CaptureTicks(int nTicks, const std::function<void()>& eachTick = {}) {
    std::vector<int> ticks;
    for (int tick = 1; tick <= nTicks; tick++) {
      BOOL fBefore = fHiddenForCapture;
      RunTicks(1);
      if (!fBefore && fHiddenForCapture) ticks.push_back(tick);
      if (eachTick) eachTick();
    }
    return ticks;
  }
};

TEST_F(TransparencyTest, NeitherOptionActsWhileTheFrameIsShown) {
  Start({"-x", "-t"});
  RunTicks(2);
  ForeignId below = OpenBelow(kRed);
  RECTL r = Eyes();
  ForeignId above = screen().openForeign({r.xLeft - 20, r.yBottom - 20, 40, 40}, kGreen);

  EXPECT_TRUE(CaptureTicks(20).empty());
  EXPECT_EQ(TopForeign(), above) << "no raise";
  EXPECT_FALSE(screen().isWatched(below));
  EXPECT_EQ(ahwndBelow[0], NULLHANDLE);
  EXPECT_EQ(Corner(), DesktopColour()) << "the framed eyes lie on the desktop colour";
}

TEST_F(TransparencyTest, TransparentEyesShowWhatLiesBehindThemAndKeepTheirPlaceInTheZOrder) {
  ForeignId below = screen().openForeign({0, 0, 640, 480}, kRed);
  StartHidden({"-x"});
  EXPECT_EQ(Corner(), kRed & 0xFFFFFF) << "the window behind shows around the eyes";
  EXPECT_TRUE(screen().isWatched(below));
  EXPECT_NE(ahwndBelow[0], NULLHANDLE);
  EXPECT_EQ(ahwndBelow[1], NULLHANDLE);

  // A window over part of the eyes: transparency alone climbs over nothing, and a capture cycle
  // leaves the z-order as it was.
  RECTL r = Eyes();
  ForeignId above = screen().openForeign({r.xRight - 10, r.yTop - 10, 100, 100}, kGreen);
  auto before = screen().stacking();
  InvalidateEyes(hwndClient, FALSE);
  EXPECT_EQ(TicksUntilCapture(1), 1);
  RunTicks(1);
  ASSERT_TRUE(fImageValid);
  auto after = screen().stacking();
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); i++) {
    EXPECT_EQ(after[i].ours, before[i].ours);
    EXPECT_EQ(after[i].foreign, before[i].foreign);
  }
  EXPECT_EQ(TopForeign(), above);
  EXPECT_TRUE(CaptureTicks(20).empty()) << "a window above is no change behind the eyes";
}

// A window manager that frames the eyes window paints its frame where the window shows as it
// comes back, before the window has drawn anything: the copy is the screen while the eyes are away.
TEST_F(TransparencyTest, TheCopyHoldsWhatLiesBehindRatherThanTheFrameOfTheEyesComingBack) {
  constexpr std::uint32_t kFrame = 0xFF101010;
  screen().setFrameColor(kFrame);
  ForeignId below = screen().openForeign({0, 0, 640, 480}, kRed);
  StartHidden({"-x"});
  EXPECT_EQ(Corner(), kRed & 0xFFFFFF) << "the window behind, not the frame";

  screen().moveForeign(below, {0, 0, 5, 5});
  ASSERT_NE(TicksUntilCapture(7), 0) << "no capture within 7 ticks";
  RunTicks(1);
  EXPECT_EQ(Corner(), DesktopColour()) << "the desktop the window left, not the frame";
}

TEST_F(TransparencyTest, RiseAboveAloneFillsTheBackgroundAndRecordsNothing) {
  ForeignId below = screen().openForeign({0, 0, 640, 480}, kRed);
  Start({"-t", "-h"});
  RunTicks(1);
  EXPECT_TRUE(fHiddenForCapture) << "hiding the frame invalidates the image: a capture cycle";
  RunTicks(1);
  EXPECT_TRUE(EyesOnScreen());
  EXPECT_EQ(TopSurface(), SurfaceOf(hwndClient));
  EXPECT_EQ(Corner(), 0x3A6EA5u) << "the desktop colour, not the window behind";
  EXPECT_EQ(ahwndBelow[0], NULLHANDLE);
  EXPECT_FALSE(screen().isWatched(below));

  screen().moveForeign(below, {0, 0, 10, 10});
  EXPECT_TRUE(CaptureTicks(20).empty()) << "the windows below are not watched";
}

// What happens behind the transparent eyes, and how soon the eyes show it.
TEST_F(TransparencyTest, ChangesBehindTheEyesBringAFreshCapture) {
  struct Case {
    const char* what;
    std::function<void(HeadlessHost&, ForeignId green)> change;
    int cMaxTicks;
  };
  const Case cases[] = {
      {"the upper window behind moves off the eyes",
       [](HeadlessHost& s, ForeignId green) {
         s.moveForeign(green, {0, 0, 5, 5});
       },
       7},
      {"the upper window behind closes", [](HeadlessHost& s, ForeignId green) { s.destroyForeign(green); }, 1},
      {"the two windows behind swap places", [](HeadlessHost& s, ForeignId green) { s.lowerForeign(green); }, 7},
  };
  // Each case runs in a program of its own: one scenario per process.
  for (const Case& c : cases) {
    EXPECT_TRUE(RunInChildProcess([&] {
      StartHidden({"-x"});
      ForeignId green = OpenBelow(kGreen);
      OpenBelow(kRed);  // lowest
      RunTicks(10);
      ASSERT_TRUE(fImageValid);
      ASSERT_EQ(Corner(), kGreen & 0xFFFFFF);
      ASSERT_TRUE(CaptureTicks(14).empty()) << "nothing changed: no capture";

      c.change(screen(), green);
      int tick = TicksUntilCapture(c.cMaxTicks);
      ASSERT_NE(tick, 0) << "no capture within " << c.cMaxTicks << " ticks";
      RunTicks(1);
      EXPECT_TRUE(EyesOnScreen());
      EXPECT_EQ(Corner(), kRed & 0xFFFFFF) << "the window now behind the eyes";
    })) << c.what;
  }
}

// The one window behind the eyes moves or changes its size and still lies under them: the same
// windows are listed, but the copy shows it where it was.
TEST_F(TransparencyTest, AWindowBehindThatMovesUnderTheEyesBringsAFreshCapture) {
  struct Case {
    const char* what;
    LONG dx, dcx;  // its left edge moves by dx, its width changes by dcx
  };
  const Case cases[] = {
      {"it moves 40 pels to the right", 40, 0},
      {"its left edge moves 40 pels to the right", 40, -40},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(RunInChildProcess([&] {
      StartHidden({"-x"});
      ForeignId green = OpenBelow(kGreen);
      RunTicks(10);
      ASSERT_EQ(Corner(), kGreen & 0xFFFFFF);
      ASSERT_TRUE(CaptureTicks(14).empty()) << "nothing changed: no capture";

      Rect r = EyesRect();
      screen().moveForeign(green, {r.x - 10 + c.dx, r.y - 10, r.cx + 20 + c.dcx, r.cy + 20});
      ASSERT_NE(TicksUntilCapture(7), 0) << "no capture within 7 ticks";
      RunTicks(1);
      EXPECT_NE(ahwndBelow[0], NULLHANDLE) << "it still lies under the eyes";
      EXPECT_EQ(ahwndBelow[1], NULLHANDLE);
      EXPECT_EQ(Corner(), DesktopColour()) << "the corner it left";
    })) << c.what;
  }
}

// The eyes are hidden while the copy is taken, so a window lying over them then is in it too: when
// that window goes, the copy is taken again.
TEST_F(TransparencyTest, AWindowAboveTheEyesWhenTheyAreCopiedIsWatched) {
  struct Case {
    const char* what;
    std::function<void(HeadlessHost&, ForeignId above)> change;
    int cMaxTicks;
  };
  const Case cases[] = {
      {"it closes", [](HeadlessHost& s, ForeignId above) { s.destroyForeign(above); }, 1},
      {"it moves off the eyes",
       [](HeadlessHost& s, ForeignId above) {
         s.moveForeign(above, {0, 0, 5, 5});
       },
       7},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(RunInChildProcess([&] {
      screen().openForeign({0, 0, 640, 480}, kRed);
      StartHidden({"-x"});
      RECTL r = Eyes();
      POINTL corner = {r.xLeft + 2, r.yTop - 3};
      ForeignId above = screen().openForeign({r.xLeft - 10, r.yTop - 20, 30, 30}, kGreen);
      InvalidateEyes(hwndClient, FALSE);
      ASSERT_EQ(TicksUntilCapture(1), 1);
      RunTicks(1);
      ASSERT_EQ(SurfaceColor(hwndClient, corner), kGreen & 0xFFFFFF) << "the copy holds the window above";

      c.change(screen(), above);
      ASSERT_NE(TicksUntilCapture(c.cMaxTicks), 0) << "no capture within " << c.cMaxTicks << " ticks";
      RunTicks(1);
      EXPECT_EQ(SurfaceColor(hwndClient, corner), kRed & 0xFFFFFF);
    })) << c.what;
  }
}

// A copy that could not be taken leaves no old picture behind the eyes, and a new one is taken
// while windows lie below.
TEST_F(TransparencyTest, AnUnreadableScreenGivesTheDesktopColourThenANewCopy) {
  screen().openForeign({0, 0, 640, 480}, kRed);
  StartHidden({"-x"});
  ASSERT_EQ(Corner(), kRed & 0xFFFFFF);

  host().screenUnreadable = true;
  InvalidateEyes(hwndClient, FALSE);
  ASSERT_EQ(TicksUntilCapture(1), 1);
  RunTicks(1);
  EXPECT_EQ(Corner(), 0x3A6EA5u) << "the desktop colour, not the old copy";

  host().screenUnreadable = false;
  EXPECT_NE(TicksUntilCapture(7), 0) << "the window below was never copied";
  RunTicks(1);
  EXPECT_EQ(Corner(), kRed & 0xFFFFFF);
}

// A window that covers the eyes and keeps itself above them, as an always-on-top window does.
TEST_F(TransparencyTest, ACoveringWindowThatStaysAboveGetsThreeRaisesThenTheEyesRest) {
  StartHidden({"-t"});
  RECTL r = Eyes();
  ForeignId cover =
      screen().openForeign({r.xLeft - 5, r.yBottom - 5, r.xRight - r.xLeft + 10, r.yTop - r.yBottom + 10}, kGreen);
  auto keepAbove = [&] { screen().raiseForeign(cover); };
  std::vector<int> raises = CaptureTicks(40, keepAbove);
  ASSERT_EQ(raises.size(), 3u);
  EXPECT_EQ(raises[0], 1) << "climbed over at once";
  EXPECT_EQ(raises[1] - raises[0], 9) << "2.25 s later";
  EXPECT_EQ(raises[2] - raises[1], 9);

  host().presents.clear();
  EXPECT_TRUE(CaptureTicks(20, keepAbove).empty());
  EXPECT_EQ(EyesPresents(), 0) << "no drawing while the eyes cannot be seen";

  // It moves off: the eyes draw again.
  screen().moveForeign(cover, {0, 0, 10, 10});
  screen().movePointer({600, 450});
  RunTicks(2);
  EXPECT_GT(EyesPresents(), 0);
}

// A panel over part of the eyes that keeps itself above them: three raises, then the eyes rest
// below it; a window that then comes between the panel and the eyes is climbed over at once, and
// the panel is not tried again.
TEST_F(TransparencyTest, APartlyCoveringWindowThatStaysAboveGetsOneSeriesOfRaises) {
  StartHidden({"-t"});
  RECTL r = Eyes();
  ForeignId panel = screen().openForeign({r.xLeft - 5, r.yBottom - 5, 30, 30}, kGreen);
  auto keepAbove = [&] { screen().raiseForeign(panel); };
  std::vector<int> raises = CaptureTicks(60, keepAbove);
  ASSERT_EQ(raises.size(), 3u) << "the raises do not take: three tries, then rest";
  EXPECT_EQ(raises[1] - raises[0], 9);
  EXPECT_EQ(raises[2] - raises[1], 9);
  EXPECT_TRUE(CaptureTicks(40, keepAbove).empty()) << "no new series against the panel";

  // Another window comes directly above the eyes (under the panel): the eyes climb over it.
  ForeignId other = screen().openForeign({r.xRight - 20, r.yTop - 20, 60, 60}, kRed);
  keepAbove();
  EXPECT_EQ(TicksUntilCapture(2, keepAbove), 1);
  RunTicks(1);
  keepAbove();
  auto stacking = screen().stacking();
  ASSERT_GE(stacking.size(), 3u);
  EXPECT_EQ(stacking[stacking.size() - 3].foreign, other);
  EXPECT_EQ(stacking[stacking.size() - 2].surface, SurfaceOf(hwndClient));
  EXPECT_TRUE(CaptureTicks(40, keepAbove).empty()) << "under the panel again, the eyes rest at once";
}

// A panel over part of the eyes that the window manager keeps above them: three raises, then the
// eyes rest below it. Then the reason to rest goes, or a new window comes over the eyes: the eyes
// climb again, once when the panel no longer stays above them, in a series of three (then rest)
// when it, or the new one, still does.
enum class KeptAboveChange {
  kLosesTheAboveState,
  kMovesOffTheEyesAndBack,
  kIsUnmappedAndMappedAgain,
  kClosesAndAnotherKeptAboveOpensThere,
  kTheFrameIsShownAndHiddenAgain,
  kAnotherKeptAboveComesOverThePanelAndTheEyes,
};

struct KeptAboveCase {
  const char* name;
  KeptAboveChange change;
  bool fStaysAbove;  // a window the window manager keeps above the eyes lies over them afterwards
};

void PrintTo(const KeptAboveCase& c, std::ostream* os) { *os << c.name; }

class KeptAboveTest : public TransparencyTest, public testing::WithParamInterface<KeptAboveCase> {
 protected:
  void Change(ForeignId panel, const Rect& at) {
    switch (GetParam().change) {
      case KeptAboveChange::kLosesTheAboveState: screen().keepForeignAbove(panel, false); break;
      case KeptAboveChange::kMovesOffTheEyesAndBack:
        screen().moveForeign(panel, {0, 0, 30, 30});
        RunTicks(2);
        screen().moveForeign(panel, at);
        break;
      case KeptAboveChange::kIsUnmappedAndMappedAgain:
        screen().showForeign(panel, false);
        RunTicks(2);
        screen().showForeign(panel, true);
        break;
      case KeptAboveChange::kClosesAndAnotherKeptAboveOpensThere:
        screen().destroyForeign(panel);
        RunTicks(2);
        screen().keepForeignAbove(screen().openForeign(at, kRed), true);
        break;
      case KeptAboveChange::kTheFrameIsShownAndHiddenAgain:
        // Between two ticks, so that no tick sees the frame shown.
        screen().activateByUser(SurfaceOf(hwndFrame));
        RunUntilIdle();
        ASSERT_FALSE(fFrameHidden);
        WinSendMsg(hwndClient, WM_COMMAND, MPFROMSHORT(301), MPFROM2SHORT(CMDSRC_MENU, FALSE));
        ASSERT_TRUE(fFrameHidden);
        break;
      case KeptAboveChange::kAnotherKeptAboveComesOverThePanelAndTheEyes: {
        ForeignId other = screen().openForeign({at.x + 10, at.y + 10, 40, 40}, kRed);
        screen().keepForeignAbove(other, true);
        screen().raiseForeign(other);
        ASSERT_EQ(TopForeign(), other);
        break;
      }
    }
  }
};

TEST_P(KeptAboveTest, TheEyesClimbAgainWhenTheReasonToRestGoes) {
  StartHidden({"-t"});
  RECTL r = Eyes();
  const Rect panelRect{r.xLeft - 5, r.yBottom - 5, 30, 30};
  ForeignId panel = screen().openForeign(panelRect, kGreen);
  screen().keepForeignAbove(panel, true);
  ASSERT_EQ(CaptureTicks(60).size(), 3u) << "kept above: three tries";
  ASSERT_TRUE(CaptureTicks(40).empty()) << "then rest";
  ASSERT_FALSE(EyesAbove(panel));

  Change(panel, panelRect);
  std::vector<int> raises = CaptureTicks(60);
  ASSERT_FALSE(raises.empty()) << "the eyes never climbed again";
  EXPECT_LE(raises[0], 3) << "climbed again at once";
  if (GetParam().fStaysAbove) {
    ASSERT_EQ(raises.size(), 3u) << "a window that truly stays above: three tries";
    EXPECT_EQ(raises[1] - raises[0], 9);
    EXPECT_EQ(raises[2] - raises[1], 9);
  } else {
    EXPECT_EQ(raises.size(), 1u);
    EXPECT_TRUE(EyesAbove(panel)) << "the panel lies under the eyes now";
  }
  EXPECT_TRUE(CaptureTicks(40).empty()) << "then rest";
}

INSTANTIATE_TEST_SUITE_P(
    Transparency, KeptAboveTest,
    testing::Values(KeptAboveCase{"ItLosesTheAboveState", KeptAboveChange::kLosesTheAboveState, false},
                    KeptAboveCase{"ItMovesOffTheEyesAndBack", KeptAboveChange::kMovesOffTheEyesAndBack, true},
                    KeptAboveCase{"ItIsUnmappedAndMappedAgain", KeptAboveChange::kIsUnmappedAndMappedAgain, true},
                    KeptAboveCase{"ItClosesAndAnotherKeptAboveOpensThere",
                                  KeptAboveChange::kClosesAndAnotherKeptAboveOpensThere, true},
                    KeptAboveCase{"TheFrameIsShownAndHiddenAgain", KeptAboveChange::kTheFrameIsShownAndHiddenAgain,
                                  true},
                    KeptAboveCase{"AnotherKeptAboveComesOverThePanelAndTheEyes",
                                  KeptAboveChange::kAnotherKeptAboveComesOverThePanelAndTheEyes, true}),
    [](const testing::TestParamInfo<KeptAboveCase>& info) { return std::string(info.param.name); });

// The user raises a window over half of the eyes again, some time after the eyes climbed over it:
// each time, the eyes climb over it again within 2.5 s (10 ticks). A window raised again before
// the next tick looks like one the window manager keeps above: the third time in a row it is left
// alone.
struct RaiseAgainCase {
  const char* name;
  int cDelayTicks;  // after the eyes came back on top
  int cRounds;
};

void PrintTo(const RaiseAgainCase& c, std::ostream* os) { *os << c.name; }

class RaiseAgainTest : public TransparencyTest, public testing::WithParamInterface<RaiseAgainCase> {
 protected:
  // The number of ticks until the eyes show above the window, or 0 when they do not within cMax.
  int TicksUntilAbove(ForeignId theirs, int cMax) {
    for (int tick = 1; tick <= cMax; tick++) {
      RunTicks(1);
      if (EyesAbove(theirs)) return tick;
    }
    return 0;
  }
};

TEST_P(RaiseAgainTest, EachRaiseIsClimbedOverWithinTenTicks) {
  StartHidden({"-t"});
  RECTL r = Eyes();
  ForeignId window = screen().openForeign(
      {r.xLeft - 20, r.yBottom - 10, (r.xRight - r.xLeft) / 2 + 20, r.yTop - r.yBottom + 20}, kGreen);
  for (int round = 1; round <= GetParam().cRounds; round++) {
    const int cTicks = TicksUntilAbove(window, 10);
    ASSERT_NE(cTicks, 0) << "round " << round << ": the window stayed over the eyes for 10 ticks";
    RunTicks(GetParam().cDelayTicks);
    ASSERT_TRUE(EyesAbove(window)) << "round " << round << ": nothing moved the window, the eyes stay above";
    screen().raiseForeign(window);
  }
}

INSTANTIATE_TEST_SUITE_P(Transparency, RaiseAgainTest,
                         testing::Values(RaiseAgainCase{"AtOnce", 0, 3}, RaiseAgainCase{"After1s", 4, 6},
                                         RaiseAgainCase{"After2s", 8, 6}, RaiseAgainCase{"After3s", 12, 6}),
                         [](const testing::TestParamInfo<RaiseAgainCase>& info) {
                           return std::string(info.param.name);
                         });

// The frame is brought back (from the task bar) on the very tick the eyes are hidden for a capture.
TEST_F(TransparencyTest, ShowingTheFrameDuringACaptureShowsTheEyesInTheFrame) {
  StartHidden({"-x"});
  InvalidateEyes(hwndClient, FALSE);
  ASSERT_EQ(TicksUntilCapture(1), 1);

  screen().activateByUser(SurfaceOf(hwndFrame));
  RunUntilIdle();
  ASSERT_FALSE(fFrameHidden);
  EXPECT_FALSE(fHiddenForCapture);
  EXPECT_TRUE(WinIsWindowVisible(hwndClient));
  RunTicks(1);
  POINTL eyeball = {aptlEyeCenterScreen[0].x, aptlEyeCenterScreen[0].y + 2 * arcpEye.lQ / 3};
  EXPECT_EQ(screen().screenPixel(eyeball.x, eyeball.y) & 0xFFFFFF, 0xFFFFFFu) << "the eyes show in the frame";

  // Hidden again, the capture cycle runs as before.
  WinSendMsg(hwndClient, WM_COMMAND, MPFROMSHORT(301), MPFROM2SHORT(CMDSRC_MENU, FALSE));
  EXPECT_EQ(TicksUntilCapture(1), 1);
  RunTicks(1);
  EXPECT_TRUE(EyesOnScreen());
  EXPECT_TRUE(fImageValid);
}

// Both options are turned off on the very tick the eyes are hidden for a capture.
TEST_F(TransparencyTest, TheEyesComeBackWhenTheOptionsGoOffDuringACapture) {
  EYEOPTIONS options = DefaultOptions();
  options.fTransparent = 1;
  StoreOptions(options);
  StartHidden({});
  InvalidateEyes(hwndClient, FALSE);
  ASSERT_EQ(TicksUntilCapture(1), 1);

  eyeoptions.fTransparent = 0;
  InvalidateEyes(hwndClient, FALSE);
  RunTicks(1);
  EXPECT_FALSE(fHiddenForCapture);
  EXPECT_TRUE(EyesOnScreen());
  EXPECT_EQ(Corner(), 0x3A6EA5u);
}

}  // namespace
}  // namespace scenario
