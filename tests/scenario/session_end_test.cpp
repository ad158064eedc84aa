// The run ended from outside the program: by a signal, or by the display going away under it.
// Either way the settings are saved whole, as on a close; only a lost display is reported as one.
#include "app/globals.h"
#include "platform/display.h"
#include "platform/window.h"
#include "tests/scenario/program_test.h"
#include "tests/support/geometry_printers.h"

namespace scenario {
namespace {

struct SessionEndCase {
  const char* name;
  bool displayLost;
  bool frameHidden;
};

void PrintTo(const SessionEndCase& c, std::ostream* os) { *os << c.name; }

class SessionEndTest : public ProgramTest, public testing::WithParamInterface<SessionEndCase> {};

TEST_P(SessionEndTest, SavesTheFramesPlaceAsACloseDoes) {
  const SessionEndCase& c = GetParam();
  Start();
  // The user dragged the frame before the end came, and hid it.
  if (!c.frameHidden) screen().configure(SurfaceOf(hwndFrame), {40, 30, 140, 100});
  RunTicks(2);
  if (c.frameHidden) WinPostMsg(hwndClient, WM_COMMAND, MPFROMSHORT(301), MPFROM2SHORT(CMDSRC_MENU, FALSE));
  RunTicks(1);
  ASSERT_EQ(fFrameHidden != 0, c.frameHidden);

  if (c.displayLost) {
    screen().loseDisplay();
  } else {
    screen().endSession("SIGTERM");
  }
  RunMessageLoopToItsEnd();

  EXPECT_EQ(WinQueryDesktopLost(), c.displayLost);
  auto wi = Stored<WINDOWINFO>("Window info");
  ASSERT_TRUE(wi);
  const RECTL expected = c.frameHidden ? RECTL{460, 350, 600, 450} : RECTL{40, 30, 180, 130};
  EXPECT_EQ(wi->rclRestore, expected);
  ASSERT_TRUE(Stored<EYECOLORS>("Colors"));
  auto options = Stored<EYEOPTIONS>("Options");
  ASSERT_TRUE(options);
  EXPECT_EQ(options->fHideAtStartup, c.frameHidden ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Ends, SessionEndTest,
                         testing::Values(SessionEndCase{"Signal", false, false},
                                         SessionEndCase{"DisplayLost", true, false},
                                         SessionEndCase{"DisplayLostWhileHidden", true, true}),
                         [](const testing::TestParamInfo<SessionEndCase>& info) { return info.param.name; });

}  // namespace
}  // namespace scenario
