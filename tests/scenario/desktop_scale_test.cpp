// The program on a desktop that asks for larger sizes (Xft.dpi above 96): a first start looks as
// it does at 96 dpi, only larger; what the program stores stays in pels.
#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/globals.h"
#include "platform/window.h"
#include "tests/scenario/program_test.h"
#include "tests/support/geometry_printers.h"

namespace scenario {
namespace {

constexpr SIZEL kLargeScreen = {2560, 1600};

struct DpiCase {
  double dpi;
  LONG border, title;  // the frame's sizing border and title bar
  RECTL frame;         // where a first start puts it
};

void PrintTo(const DpiCase& c, std::ostream* os) { *os << c.dpi << " dpi"; }

class ScaledProgramTest : public ProgramTest {
 protected:
  ScaledProgramTest() { screenSize = kLargeScreen; }
  void StartAt(double dpi, std::vector<std::string> args = {}) {
    screen().setDesktopDpi(dpi);
    Start(std::move(args));
  }
};

class DesktopScaleTest : public ScaledProgramTest, public testing::WithParamInterface<DpiCase> {};

TEST_P(DesktopScaleTest, FirstStartIsTheUsualWindowAtTheDesktopsScaleAndIsStoredInPels) {
  const DpiCase& c = GetParam();
  StartAt(c.dpi);
  ExpectRect(ScreenRect(hwndFrame), c.frame);
  const RECTL title = ScreenRect(WinWindowFromID(hwndFrame, FID_TITLEBAR));
  EXPECT_EQ(title.yTop - title.yBottom, c.title);
  EXPECT_EQ(title.yTop, c.frame.yTop - c.border);
  // The eyes fill what the border and the title bar leave.
  ExpectRect(ScreenRect(hwndClient), {c.frame.xLeft + c.border, c.frame.yBottom + c.border, c.frame.xRight - c.border,
                                      c.frame.yTop - c.border - c.title});
  Close();
  const auto stored = Stored<WINDOWINFO>("Window info");
  ASSERT_TRUE(stored.has_value());
  ExpectRect(stored->rclRestore, c.frame);
}

// 96 dpi: 140 x 100, 40 pels from the right and 30 from the top; the others grow by dpi / 96
// (truncated, as the program's geometry is).
INSTANTIATE_TEST_SUITE_P(Dpis, DesktopScaleTest,
                         testing::Values(DpiCase{96, 4, 22, {2380, 1470, 2520, 1570}},
                                         DpiCase{120, 5, 28, {2335, 1438, 2510, 1563}},
                                         DpiCase{144, 6, 33, {2290, 1405, 2500, 1555}},
                                         DpiCase{192, 8, 44, {2200, 1340, 2480, 1540}}));

using StoredPlaceTest = ScaledProgramTest;

TEST_F(StoredPlaceTest, StoredRectangleIsTakenInPelsWhateverTheScale) {
  StoreWindowInfo({{300, 200, 580, 400}, -1, -1, 0});
  StartAt(192);
  ExpectRect(ScreenRect(hwndFrame), {300, 200, 580, 400});
  Close();
  const auto stored = Stored<WINDOWINFO>("Window info");
  ASSERT_TRUE(stored.has_value());
  ExpectRect(stored->rclRestore, {300, 200, 580, 400});
}

// ---- The desktop's scale changed while the program runs.

struct ChangeCase {
  const char* what;
  double dpiAtStart;
  RECTL stored;  // the frame's stored place, or none for a first start
  double dpiNow;
  RECTL frame;  // where the frame goes
  LONG title;   // its title bar's height then
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.what; }

class ScaleChangeTest : public ScaledProgramTest, public testing::WithParamInterface<ChangeCase> {};

// The frame keeps its top-left corner; its size changes by new / old within the tracking limits
// (at most half the screen, 1280 x 800 here); its title bar and eyes are laid out at once; and the
// place stored at the close is the frame's, in pels.
TEST_P(ScaleChangeTest, TheFrameKeepsItsCornerAndGrowsByTheChange) {
  const ChangeCase& c = GetParam();
  if (c.stored.xRight != 0) StoreWindowInfo({c.stored, -1, -1, 0});
  StartAt(c.dpiAtStart);
  screen().setDesktopDpi(c.dpiNow);
  RunUntilIdle();
  EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_DESKTOPDPI), std::lround(c.dpiNow));
  ExpectRect(ScreenRect(hwndFrame), c.frame);
  const LONG border = WinQuerySysValue(HWND_DESKTOP, SV_CYSIZEBORDER);
  const RECTL title = ScreenRect(WinWindowFromID(hwndFrame, FID_TITLEBAR));
  EXPECT_EQ(title.yTop - title.yBottom, c.title);
  EXPECT_EQ(title.yTop, c.frame.yTop - border);
  ExpectRect(ScreenRect(hwndClient),
             {c.frame.xLeft + border, c.frame.yBottom + border, c.frame.xRight - border, c.frame.yTop - border - c.title});
  Close();
  const auto stored = Stored<WINDOWINFO>("Window info");
  ASSERT_TRUE(stored.has_value());
  ExpectRect(stored->rclRestore, c.frame);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ScaleChangeTest,
    testing::Values(ChangeCase{"first start, 96 to 192", 96, {}, 192, {2380, 1370, 2660, 1570}, 44},
                    ChangeCase{"first start at 192, back to 96", 192, {}, 96, {2200, 1440, 2340, 1540}, 22},
                    ChangeCase{"96 to 120", 96, {300, 200, 440, 300}, 120, {300, 175, 475, 300}, 28},
                    ChangeCase{"held to half the screen", 96, {100, 500, 1000, 1100}, 192, {100, 300, 1380, 1100}, 44},
                    ChangeCase{"no narrower than its buttons", 96, {100, 500, 144, 700}, 120, {100, 450, 156, 700}, 28}));

// There and back: the frame is where and as large as it was, and the program still follows the
// pointer at the new scale.
TEST_F(ScaledProgramTest, TwiceAsLargeAndBackIsTheSameFrame) {
  StartAt(96);
  const RECTL before = ScreenRect(hwndFrame);
  screen().setDesktopDpi(192);
  RunUntilIdle();
  screen().setDesktopDpi(96);
  RunUntilIdle();
  ExpectRect(ScreenRect(hwndFrame), before);
  RunTicks(2);
  EXPECT_TRUE(running());
}

// The hidden frame follows the change as a shown one does, and its eyes stand where its client
// area is then: under a title bar twice as high, twice as large.
TEST_F(ScaledProgramTest, TheHiddenFramesEyesFollowTheChange) {
  StartAt(96, {"-h"});
  ASSERT_TRUE(fFrameHidden);
  screen().setDesktopDpi(192);
  RunUntilIdle();
  const RECTL frame = ScreenRect(hwndFrame);
  ExpectRect(frame, {2380, 1370, 2660, 1570});
  ExpectRect(ScreenRect(hwndClient), {frame.xLeft + 8, frame.yBottom + 8, frame.xRight - 8, frame.yTop - 8 - 44});
  EXPECT_TRUE(WinIsWindowVisible(hwndClient));
  EXPECT_FALSE(WinIsWindowVisible(hwndFrame));
}

}  // namespace
}  // namespace scenario
