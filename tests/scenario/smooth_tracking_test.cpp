// Smooth following: with the option on, the pupils follow the pointer between ticks, at most once
// per refresh of the monitor that shows the eyes and never for a motion under two pels; with it
// off, only the tick moves them.
#include <cmath>
#include <cstdint>
#include <ostream>
#include <set>
#include <vector>

#include "app/globals.h"
#include "eyes/layout.h"
#include "platform/harness/run_queue.h"
#include "platform/core/layer.h"
#include "platform/profile.h"
#include "platform/window.h"
#include "tests/scenario/program_test.h"

namespace scenario {
namespace {

class SmoothTrackingTest : public ProgramTest {
 protected:
  static void StoreSmoothTracking(BYTE b) {
    ASSERT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, "Glinter", "Smooth tracking", &b, 1));
  }
  // Far to one side of the eyes, level with them: both pupils look that way.
  static POINTL FarLeft() { return {0, aptlEyeCenterScreen[0].y}; }
  static POINTL FarRight() { return {639, aptlEyeCenterScreen[1].y}; }
  // Started, with the pupils settled looking right, and just past a tick.
  void StartLookingRight(std::vector<std::string> args = {}) {
    Start(std::move(args));
    RunTicks(1);
    screen().movePointer(FarRight());
    RunTicks(1);
    host().presents.clear();
  }
  std::int64_t MsUntilTick() { return *platform::core::NextTimerDue() - screen().monotonicMs(); }
  // Runs ms of host time; how many messages were dispatched.
  int RunMs(std::int64_t ms) {
    auto result = platform::harness::RunFor(screen(), hab, ms);
    EXPECT_FALSE(result.quit);
    return result.dispatched;
  }
};

TEST_F(SmoothTrackingTest, OnThePupilsFollowBeforeTheTickOncePerRefreshAndNotForUnderTwoPels) {
  StoreSmoothTracking(0x01);
  StartLookingRight();
  ASSERT_TRUE(screen().watchingPointerMotion());
  const std::int64_t untilTick = MsUntilTick();
  ASSERT_GT(untilTick, 100);
  const POINTL lookingRight[2] = {aptlPupil[0], aptlPupil[1]};

  // The first motion after a still pointer is followed at once.
  const std::int64_t t0 = screen().monotonicMs();
  screen().movePointer(FarLeft());
  RunUntilIdle();
  ASSERT_EQ(host().presents.size(), 2u) << "both eyes redrawn";
  EXPECT_EQ(host().presents[0].ms, t0);
  EXPECT_LT(aptlPupil[0].x, lookingRight[0].x - 2);
  EXPECT_LT(aptlPupil[1].x, lookingRight[1].x - 2);

  // Another motion within the same refresh (60 Hz where the rate is not known: 17 ms) waits for
  // the next one.
  host().presents.clear();
  screen().movePointer(FarRight());
  RunMs(16);
  EXPECT_TRUE(host().presents.empty());
  RunMs(1);
  ASSERT_EQ(host().presents.size(), 2u);
  EXPECT_EQ(host().presents[0].ms, t0 + 17);
  EXPECT_EQ(aptlPupil[0].x, lookingRight[0].x);
  EXPECT_EQ(aptlPupil[1].x, lookingRight[1].x);

  // A pointer that moves one pel is heard, but no pupil moves two: nothing is drawn.
  host().presents.clear();
  RunMs(20);
  screen().movePointer({FarRight().x, FarRight().y + 1});
  RunMs(20);
  EXPECT_TRUE(host().presents.empty());
  EXPECT_EQ(aptlPupil[0].x, lookingRight[0].x);
  EXPECT_EQ(aptlPupil[0].y, lookingRight[0].y);

  // A still pointer costs nothing until the tick.
  EXPECT_EQ(RunMs(MsUntilTick() - 1), 0);
}

TEST_F(SmoothTrackingTest, OffNothingMovesBeforeTheTick) {
  StartLookingRight();
  EXPECT_FALSE(screen().watchingPointerMotion());
  const POINTL lookingRight = aptlPupil[0];

  screen().movePointer(FarLeft());
  RunMs(MsUntilTick() - 1);
  EXPECT_TRUE(host().presents.empty());
  EXPECT_EQ(aptlPupil[0].x, lookingRight.x);

  RunMs(1);
  EXPECT_FALSE(host().presents.empty()) << "the tick moves them";
  EXPECT_LT(aptlPupil[0].x, lookingRight.x - 2);
}

TEST_F(SmoothTrackingTest, WithTheFrameHiddenTheFreeStandingEyesFollowToo) {
  StoreSmoothTracking(0x01);
  StartLookingRight({"-h"});
  ASSERT_TRUE(fFrameHidden);
  const POINTL lookingRight = aptlPupil[0];

  screen().movePointer(FarLeft());
  RunUntilIdle();
  ASSERT_FALSE(host().presents.empty());
  EXPECT_EQ(host().presents[0].surface, SurfaceOf(hwndClient));
  EXPECT_LT(aptlPupil[0].x, lookingRight.x - 2);
}

// The pace is the refresh rate of the monitor that shows most of the eyes.
struct RefreshCase {
  const char* name;
  std::vector<Rect> monitors;
  std::vector<double> hz;
  std::int64_t intervalMs;
};

void PrintTo(const RefreshCase& c, std::ostream* os) { *os << c.name; }

class SmoothTrackingPace : public SmoothTrackingTest, public testing::WithParamInterface<RefreshCase> {};

TEST_P(SmoothTrackingPace, APointerMovingEveryMillisecondIsFollowedOncePerRefresh) {
  StoreSmoothTracking(0x01);
  Start();
  screen().setMonitors(GetParam().monitors);
  screen().setRefreshRates(GetParam().hz);
  // The frame on the right half of the screen, in its upper part.
  WinSetWindowPos(hwndFrame, HWND_TOP, 400, 300, 200, 120, SWP_MOVE | SWP_SIZE);
  RunTicks(1);
  host().presents.clear();

  const std::int64_t span = MsUntilTick() - 1;
  ASSERT_GT(span, 150);
  // Round the eyes, 7 degrees a millisecond: between any two refreshes the pupils move.
  const RECTL rcl = ScreenRect(hwndClient);
  const POINTL centre = {(rcl.xLeft + rcl.xRight) / 2, (rcl.yBottom + rcl.yTop) / 2};
  for (std::int64_t ms = 0; ms < span; ms++) {
    const double angle = static_cast<double>(ms * 7) * 3.141592653589793 / 180;
    screen().movePointer({centre.x + static_cast<LONG>(std::lround(100 * std::cos(angle))),
                          centre.y + static_cast<LONG>(std::lround(100 * std::sin(angle)))});
    RunMs(1);
  }

  std::set<std::int64_t> drawnAt;
  for (const Presented& p : host().presents) drawnAt.insert(p.ms);
  ASSERT_GE(drawnAt.size(), 2u);
  std::int64_t shortest = span;
  for (auto it = std::next(drawnAt.begin()); it != drawnAt.end(); ++it) shortest = std::min(shortest, *it - *std::prev(it));
  EXPECT_EQ(shortest, GetParam().intervalMs);
  EXPECT_GE(static_cast<std::int64_t>(drawnAt.size()), span / GetParam().intervalMs) << "no refresh is left out";
}

const Rect kWholeScreen{0, 0, 640, 480};
const Rect kLeftHalf{0, 0, 320, 480};
const Rect kRightHalf{320, 0, 320, 480};

INSTANTIATE_TEST_SUITE_P(
    Rates, SmoothTrackingPace,
    testing::Values(RefreshCase{"NotKnown", {kWholeScreen}, {}, 17}, RefreshCase{"Sixty", {kWholeScreen}, {60}, 17},
                    RefreshCase{"OneHundredFortyFour", {kWholeScreen}, {144}, 7},
                    RefreshCase{"AHundred", {kWholeScreen}, {100}, 10},
                    RefreshCase{"MadeUp", {kWholeScreen}, {5000}, 17},
                    RefreshCase{"TheMonitorThatShowsTheEyes", {kLeftHalf, kRightHalf}, {60, 144}, 7},
                    RefreshCase{"NotTheOtherMonitor", {kRightHalf, kLeftHalf}, {75, 144}, 14}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace scenario
