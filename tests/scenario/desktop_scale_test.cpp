// The program on a desktop that asks for larger sizes (Xft.dpi above 96): a first start looks as
// it does at 96 dpi, only larger; what the program stores stays in pels.
#include <ostream>
#include <string>

#include "app/globals.h"
#include "platform/window.h"
#include "tests/scenario/program_test.h"
#include "tests/support/geometry_printers.h"

namespace scenario {
namespace {

constexpr SIZEL kLargeScreen = {2560, 1600};

struct DpiCase {
  const char* xftDpi;
  LONG border, title;  // the frame's sizing border and title bar
  RECTL frame;         // where a first start puts it
};

void PrintTo(const DpiCase& c, std::ostream* os) { *os << "Xft.dpi " << c.xftDpi; }

class ScaledProgramTest : public ProgramTest {
 protected:
  ScaledProgramTest() { screenSize = kLargeScreen; }
  void StartAt(const char* xftDpi) {
    screen().setResourceDatabase(std::string("Xft.antialias:\t1\nXft.dpi:\t") + xftDpi + "\n");
    Start();
  }
};

class DesktopScaleTest : public ScaledProgramTest, public testing::WithParamInterface<DpiCase> {};

TEST_P(DesktopScaleTest, FirstStartIsTheUsualWindowAtTheDesktopsScaleAndIsStoredInPels) {
  const DpiCase& c = GetParam();
  StartAt(c.xftDpi);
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
                         testing::Values(DpiCase{"96", 4, 22, {2380, 1470, 2520, 1570}},
                                         DpiCase{"120", 5, 28, {2335, 1438, 2510, 1563}},
                                         DpiCase{"144", 6, 33, {2290, 1405, 2500, 1555}},
                                         DpiCase{"192", 8, 44, {2200, 1340, 2480, 1540}}));

using StoredPlaceTest = ScaledProgramTest;

TEST_F(StoredPlaceTest, StoredRectangleIsTakenInPelsWhateverTheScale) {
  StoreWindowInfo({{300, 200, 580, 400}, -1, -1, 0});
  StartAt("192");
  ExpectRect(ScreenRect(hwndFrame), {300, 200, 580, 400});
  Close();
  const auto stored = Stored<WINDOWINFO>("Window info");
  ASSERT_TRUE(stored.has_value());
  ExpectRect(stored->rclRestore, {300, 200, 580, 400});
}

}  // namespace
}  // namespace scenario
