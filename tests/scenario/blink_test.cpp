// Blinking and winking, seen as the user sees it: the eyes the host was asked to show.
//
// A closed eye is detected at a point of the upper eyeball, two thirds of the way up from the eye's
// centre. The pointer is kept below the eyes' centres, so the iris never reaches that point and it
// shows the eyeball (white) whenever the eye is open; any other colour there is the closing lid.
#include <cstdlib>
#include <vector>

#include "app/globals.h"
#include "eyes/blink.h"
#include "eyes/image.h"
#include "eyes/layout.h"
#include "platform/window.h"
#include "tests/scenario/program_test.h"

namespace scenario {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

struct Closing {
  std::int64_t ms;
  int eye;
};

class BlinkTest : public ProgramTest {
 protected:
  // Starts with the options given and the pointer under the eyes, inside the eyes window (so that
  // button presses reach it), and composes the eyes.
  void StartWith(BYTE bBlinkSeconds, BOOL fWink = FALSE) {
    EYEOPTIONS options = DefaultOptions();
    options.bBlinkSeconds = bBlinkSeconds;
    options.fWink = fWink;
    StoreOptions(options);
    Start();
    RunTicks(1);
    RECTL eyes = ScreenRect(hwndClient);
    PointAt({(aptlEyeCenterScreen[0].x + aptlEyeCenterScreen[1].x) / 2, eyes.yBottom + 2});
  }

  // Moves the pointer, lets the pupils follow, and watches the eyes from then on.
  void PointAt(POINTL ptl) {
    screen().movePointer(ptl);
    RunTicks(1);
    for (int eye = 0; eye < 2; eye++) {
      ASSERT_LT(aptlPupil[eye].y + lIrisRadius, aptlEyeCenter[eye].y + 2 * arcpEye.lQ / 3)
          << "the iris must stay clear of the watched point";
    }
    Watch();
  }

  void Watch() {
    surface_ = SurfaceOf(hwndClient);
    auto state = screen().surfaceState(surface_);
    for (int eye = 0; eye < 2; eye++) {
      POINTL sample = {aptlEyeCenterScreen[eye].x, aptlEyeCenterScreen[eye].y + 2 * arcpEye.lQ / 3};
      x_[eye] = sample.x - state->rect.x;
      y_[eye] = sample.y - state->rect.y;
      closed_[eye] = ColorAt(eye) != kWhite;
      ASSERT_FALSE(closed_[eye]) << "eye " << eye << " must be open when the watch starts";
    }
    host().onPresent = [this](const Presented& p) {
      if (p.surface != surface_) return;
      for (int eye = 0; eye < 2; eye++) {
        bool closed = ColorAt(eye) != kWhite;
        if (closed && !closed_[eye]) closings.push_back({p.ms, eye});
        if (!closed && closed_[eye]) openings.push_back({p.ms, eye});
        closed_[eye] = closed;
      }
    };
  }

  std::uint32_t ColorAt(int eye) {
    PixelBuffer pixels = screen().pixels(surface_);
    LONG row = pixels.height - 1 - y_[eye];
    return pixels
               .data[static_cast<size_t>(row) * static_cast<size_t>(pixels.stride / 4) + static_cast<size_t>(x_[eye])] &
           0xFFFFFF;
  }

  int Blinks() const {
    int both = 0;
    for (size_t i = 0; i + 1 < closings.size(); i++) {
      if (closings[i].eye == 0 && closings[i + 1].eye == 1 && closings[i].ms == closings[i + 1].ms) both++;
    }
    return both;
  }
  int Closings(int eye) const {
    int n = 0;
    for (const Closing& c : closings) n += c.eye == eye;
    return n;
  }
  // The clock seconds (counted from the start of the run) at which the left eye closed.
  std::vector<std::int64_t> ClosingSeconds() const {
    std::vector<std::int64_t> seconds;
    for (const Closing& c : closings) {
      if (c.eye == 0) seconds.push_back(c.ms / 1000);
    }
    return seconds;
  }

  std::vector<Closing> closings;
  std::vector<Closing> openings;

 private:
  SurfaceId surface_ = 0;
  LONG x_[2] = {};
  LONG y_[2] = {};
  bool closed_[2] = {};
};

// The headless clock starts at a full minute: second s of the run is clock second s mod 60.

TEST_F(BlinkTest, IntervalSixtyBlinksOnceAMinuteNotOncePerTickOfThatSecond) {
  StartWith(60);
  RunTicks(4 * 130);
  EXPECT_EQ(ClosingSeconds(), (std::vector<std::int64_t>{0, 60, 120}));
  EXPECT_EQ(Blinks(), 3);
}

TEST_F(BlinkTest, IntervalFortyBlinksFortySecondsApartRoundTheClock) {
  StartWith(40);
  RunTicks(4 * 130);
  // Clock seconds 0, 40, 20, 0.
  EXPECT_EQ(ClosingSeconds(), (std::vector<std::int64_t>{0, 40, 80, 120}));
}

TEST_F(BlinkTest, RandomBlinksAtTheSecondsThatRandDraws) {
  // rand() is never seeded by the program: it starts from the default seed, which is srand(1).
  // The expected schedule: the first blink at second 0, then each at the next second (after the
  // blink's own) that rand() % 60 names; naming the blink's own second means a minute later.
  std::srand(1);
  std::vector<std::int64_t> expected = {0};
  const std::int64_t kRunSeconds = 240;
  for (;;) {
    std::int64_t due = std::rand() % 60;
    std::int64_t last = expected.back();
    std::int64_t next = last + 1;
    while (next % 60 != due) next++;
    if (next >= kRunSeconds) break;
    expected.push_back(next);
  }
  std::srand(1);

  StartWith(255);
  RunTicks(4 * kRunSeconds);
  EXPECT_EQ(ClosingSeconds(), expected);
}

TEST_F(BlinkTest, NeverHasNoTimedBlinksButButtonTwoStillBlinks) {
  StartWith(0);
  RunTicks(4 * 70);
  EXPECT_TRUE(closings.empty());

  screen().press(2);
  screen().release(2);
  RunTicks(2);
  EXPECT_EQ(Blinks(), 1);
}

// Button 2 reaches the eyes as a message (press), as a key state that the tick polls, or both.
struct ButtonStory {
  const char* name;
  bool message;   // the press arrives as WM_BUTTON2DOWN
  int ticksHeld;  // ticks the button stays down after the press
  int blinks;
};

class ButtonTwoTest : public BlinkTest, public testing::WithParamInterface<ButtonStory> {};

TEST_P(ButtonTwoTest, BlinksOncePerPress) {
  StartWith(0);
  const ButtonStory& story = GetParam();
  if (story.message) {
    screen().press(2);
  } else {
    screen().setButtons(platform::host::kButton2);
  }
  RunTicks(story.ticksHeld);
  if (story.message) {
    screen().release(2);
  } else {
    screen().setButtons(0);
  }
  RunTicks(3);
  EXPECT_EQ(Blinks(), story.blinks);
  EXPECT_EQ(closings.size(), 2u * story.blinks);
}

INSTANTIATE_TEST_SUITE_P(BlinkTest, ButtonTwoTest,
                         testing::Values(ButtonStory{"ClickSeenByMessageAndPoll", true, 1, 1},
                                         ButtonStory{"HeldDown", true, 12, 1},
                                         ButtonStory{"SeenOnlyByThePoll", false, 1, 1},
                                         ButtonStory{"HeldDownSeenOnlyByThePoll", false, 12, 1}),
                         [](const testing::TestParamInfo<ButtonStory>& info) { return std::string(info.param.name); });

TEST_F(BlinkTest, PressWhileARepaintIsPendingIsDropped) {
  StartWith(0);
  WinInvalidateRect(hwndClient, nullptr, FALSE);
  ASSERT_TRUE(static_cast<USHORT>(WinQueryQueueStatus(HWND_DESKTOP)) & QS_PAINT);
  WinSendMsg(hwndClient, WM_BUTTON2DOWN, MPVOID, MPVOID);
  RunTicks(3);
  EXPECT_TRUE(closings.empty());
}

// While a dialog of the eyes window is open (fHookActive), a press of button 2 anywhere in the
// program's windows reaches the eyes too; otherwise only a press on the eyes does.
class InputHookTest : public BlinkTest, public testing::WithParamInterface<bool> {};

TEST_P(InputHookTest, PressOnTheFrameBorderBlinksOnlyWhileADialogIsOpen) {
  StartWith(0);
  RECTL frame = ScreenRect(hwndFrame);
  POINTL border = {frame.xLeft + 1, frame.yBottom + 1};
  PointAt(border);
  ASSERT_EQ(WinWindowFromPoint(HWND_DESKTOP, &border, TRUE, FALSE), hwndFrame);
  fHookActive = GetParam();
  screen().press(2);
  screen().release(2);
  RunUntilIdle();
  fHookActive = FALSE;
  EXPECT_EQ(Blinks(), GetParam() ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(BlinkTest, InputHookTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "DialogOpen" : "NoDialog");
                         });

// After the repaint the image waits for the next tick to be composed and shown whole; a blink in
// between would show only the eyes of the new image and leave the rest of the window as it was.
TEST_F(BlinkTest, PressBetweenARepaintAndTheNextTickIsDropped) {
  StartWith(0);
  WinInvalidateRect(hwndClient, nullptr, FALSE);
  RunUntilIdle();
  ASSERT_FALSE(fImageValid);
  host().presents.clear();
  screen().press(2);
  screen().release(2);
  RunUntilIdle();
  EXPECT_TRUE(closings.empty());

  RunTicks(1);
  RECTL rcl{};
  WinQueryWindowRect(hwndClient, &rcl);
  Rect whole = ToSurface(hwndClient, rcl);
  ASSERT_FALSE(host().presents.empty());
  EXPECT_EQ(host().presents[0].rect.cx, whole.cx);
  EXPECT_EQ(host().presents[0].rect.cy, whole.cy);
  EXPECT_TRUE(closings.empty());
}

// Each frame of a blink or a wink stays on the screen for its time, in the clock of the window
// system: the lids close a third at a time from the top, the shut eyes stay, and then they open.
struct FrameTimes {
  const char* name;
  BYTE bBlinkSeconds;  // 0: pressed with button 2
  BOOL fWink;
};

class FrameTimesTest : public BlinkTest, public testing::WithParamInterface<FrameTimes> {};

TEST_P(FrameTimesTest, EachFrameStaysOnTheScreenForItsTime) {
  const FrameTimes& c = GetParam();
  StartWith(c.bBlinkSeconds, c.fWink);
  host().presents.clear();
  if (c.bBlinkSeconds == 0) {
    screen().press(2);
    screen().release(2);
    RunUntilIdle();
  } else {
    for (int tick = 0; tick < 4 * 70 && closings.empty(); tick++) RunTicks(1);
  }
  ASSERT_FALSE(closings.empty()) << "no blink";
  ASSERT_FALSE(openings.empty()) << "the eyes did not open again";
  const int eye = closings[0].eye;
  // The presents of the animation, grouped by the time they came at.
  std::vector<std::int64_t> times;
  std::vector<LONG> bottoms;
  for (const Presented& p : host().presents) {
    if (p.ms < closings[0].ms) continue;
    if (times.empty() || p.ms != times.back()) {
      times.push_back(p.ms);
      bottoms.push_back(p.rect.y);
    }
  }
  ASSERT_GE(times.size(), 4u);
  EXPECT_GT(bottoms[0], bottoms[1]) << "the lids close from the top";
  EXPECT_GT(bottoms[1], bottoms[2]);
  EXPECT_GE(times[1] - times[0], 40);
  EXPECT_GE(times[2] - times[1], 40);
  EXPECT_GE(times[3] - times[2], 60) << "the shut eyes must stay long enough to be seen";
  EXPECT_EQ(openings[0].eye, eye);
  EXPECT_EQ(openings[0].ms, times[3]);

  // The eyes go on following the pointer afterwards.
  const POINTL before = aptlPupil[eye];
  screen().movePointer({aptlEyeCenterScreen[eye].x - 200, aptlEyeCenterScreen[eye].y - 100});
  RunTicks(2);
  EXPECT_NE(aptlPupil[eye].x, before.x);
}

INSTANTIATE_TEST_SUITE_P(BlinkTest, FrameTimesTest,
                         testing::Values(FrameTimes{"PressedBlink", 0, FALSE}, FrameTimes{"PressedWink", 0, TRUE},
                                         FrameTimes{"TimedBlink", 10, FALSE}),
                         [](const testing::TestParamInfo<FrameTimes>& info) { return std::string(info.param.name); });

// The wink closes the eye whose centre is nearer the pointer, the left one on a tie, and leaves the
// other eye on the screen as it was.
struct WinkCase {
  const char* name;
  int pointerEye;  // 0 or 1: under that eye's centre; -1: half way between the centres
  int winking;
};

class WinkTest : public BlinkTest, public testing::WithParamInterface<WinkCase> {};

TEST_P(WinkTest, WinksTheNearerEyeAndLeavesTheOtherAlone) {
  StartWith(0, TRUE);
  const WinkCase& wink = GetParam();
  RECTL eyes = ScreenRect(hwndClient);
  LONG x = wink.pointerEye < 0 ? (aptlEyeCenterScreen[0].x + aptlEyeCenterScreen[1].x) / 2
                               : aptlEyeCenterScreen[wink.pointerEye].x;
  if (wink.pointerEye < 0) {
    ASSERT_EQ((aptlEyeCenterScreen[0].x + aptlEyeCenterScreen[1].x) % 2, 0) << "the half way point must be a pel";
  }
  PointAt({x, eyes.yBottom + 2});

  int other = 1 - wink.winking;
  Rect otherEye = ToSurface(hwndClient, arclEye[other]);
  host().presents.clear();
  screen().press(2);
  screen().release(2);
  RunUntilIdle();

  EXPECT_EQ(Closings(wink.winking), 1);
  EXPECT_EQ(Closings(other), 0);
  for (const Presented& p : host().presents) {
    bool overlaps = p.rect.x < otherEye.x + otherEye.cx && otherEye.x < p.rect.x + p.rect.cx &&
                    p.rect.y < otherEye.y + otherEye.cy && otherEye.y < p.rect.y + p.rect.cy;
    EXPECT_FALSE(overlaps) << "nothing of the other eye is shown again";
  }
}

INSTANTIATE_TEST_SUITE_P(BlinkTest, WinkTest,
                         testing::Values(WinkCase{"PointerUnderTheLeftEye", 0, 0},
                                         WinkCase{"PointerUnderTheRightEye", 1, 1},
                                         WinkCase{"TieGoesToTheLeftEye", -1, 0}),
                         [](const testing::TestParamInfo<WinkCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace scenario
