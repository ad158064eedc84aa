// Where the frame and the dialogs go on desktops of several monitors: the first start's place, a
// stored place whose title bar is out of reach, a frame whose monitor went away, and a dialog
// opening over the eyes; and which monitor the layer takes a window to be on.
#include <gtest/gtest.h>

#include <vector>

#include "app/globals.h"
#include "app/monitor_fit.h"
#include "dialogs/place_dialog.h"
#include "platform/core/monitor_choice.h"
#include "platform/harness/install.h"
#include "platform/host/headless/headless_host.h"
#include "platform/monitors.h"
#include "platform/window.h"
#include "tests/support/geometry_printers.h"

namespace {

using platform::host::Rect;

struct Layout {
  const char* name;
  std::vector<RECTL> monitors;  // the primary first
};

// Screen coordinates: origin at the bottom-left corner, y upwards.
// Two monitors side by side, the right one shorter and bottom-aligned (a 3200 x 1080 screen):
// nothing shows the strip above the right monitor.
const Layout kSideBySide = {"side by side", {{0, 0, 1920, 1080}, {1920, 0, 3200, 1024}}};
// A narrower monitor above a wider one (a 1920 x 2104 screen): nothing shows the right of the top row.
const Layout kStacked = {"stacked", {{0, 0, 1920, 1080}, {0, 1080, 1280, 2104}}};
// The right monitor centred on the left one's height: dead areas above and below it.
const Layout kDeadArea = {"dead area", {{0, 0, 1920, 1080}, {1920, 200, 3200, 1000}}};
// The primary on the right, top-aligned, and the bottom-left corner of the screen on the other one.
const Layout kPrimaryRight = {"primary not at 0,0", {{1920, 56, 3200, 1080}, {0, 0, 1920, 1080}}};
const Layout kOneScreen = {"one 640 x 480 screen", {{0, 0, 640, 480}}};

MONITORS MonitorsOf(const Layout& layout) {
  MONITORS mon{};
  for (const RECTL& rcl : layout.monitors) mon.arclMonitor[mon.cMonitors++] = rcl;
  return mon;
}

bool Within(const RECTL& inner, const RECTL& outer) {
  return inner.xLeft >= outer.xLeft && inner.yBottom >= outer.yBottom && inner.xRight <= outer.xRight &&
         inner.yTop <= outer.yTop;
}

const TITLEBARSIZES kTitleBar = {4, 4, 22, 22};  // sizing border 4, title bar 22 high, square button

TEST(MonitorChoice, TheMonitorShowingTheMostElseTheNearest) {
  // clang-format off
  const struct {
    const char* what;
    const Layout& layout;
    RECTL rcl;
    size_t monitor;
  } cases[] = {
      {"wholly on the right monitor", kSideBySide, {2000, 100, 2140, 200}, 1},
      {"more on the left than the right", kSideBySide, {1840, 100, 1980, 200}, 0},
      {"more on the right than the left", kSideBySide, {1880, 100, 2020, 200}, 1},
      {"in the dead strip above the right monitor: nearest", kSideBySide, {2500, 1030, 2640, 1075}, 1},
      {"off the screen's left edge: nearest", kSideBySide, {-500, 100, -300, 200}, 0},
      {"equal shares: the one listed first", kSideBySide, {1850, 100, 1990, 200}, 0},
      {"right of the top monitor in the dead area", kStacked, {1500, 1500, 1640, 1600}, 1},
      {"below the right monitor, nearer to it than to the left one", kDeadArea, {2500, 50, 2640, 150}, 1},
      {"on the primary, listed first", kPrimaryRight, {2500, 500, 2640, 600}, 0},
      {"straddling, more on the second", kPrimaryRight, {1800, 500, 1940, 600}, 1},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(platform::core::MonitorShowingMost(c.layout.monitors, c.rcl), c.monitor)
        << c.layout.name << ": " << c.what;
  }
}

TEST(MonitorPlacement, FirstStartGoesNearTheTopRightCornerOfThePrimaryMonitor) {
  // clang-format off
  const struct {
    const Layout& layout;
    RECTL frame;
  } cases[] = {
      {kOneScreen, {460, 350, 600, 450}},  // as on a screen of one monitor
      {kSideBySide, {1740, 950, 1880, 1050}},
      {kStacked, {1740, 950, 1880, 1050}},
      {kDeadArea, {1740, 950, 1880, 1050}},
      {kPrimaryRight, {3020, 950, 3160, 1050}},
  };
  // clang-format on
  for (const auto& c : cases) {
    RECTL rcl;
    DefaultFrameRect(&c.layout.monitors[0], &rcl);
    EXPECT_EQ(rcl, c.frame) << c.layout.name;
    EXPECT_TRUE(Within(rcl, c.layout.monitors[0])) << c.layout.name;
  }
}

TEST(MonitorPlacement, StoredPlaceKeepsTheSystemMenuButtonAndAThirdOfTheTitleBarOnAMonitor) {
  // A 140 x 100 frame: its title bar is the row from 4 to 26 pels below its top, the system-menu
  // button the 22 pels from its left edge + 4; a third of the bar is 47 pels.
  // clang-format off
  const struct {
    const char* what;
    const Layout& layout;
    RECTL from;
    RECTL to;
  } cases[] = {
      {"within reach: stays", kSideBySide, {100, 100, 240, 200}, {100, 100, 240, 200}},
      {"on the right monitor: stays", kSideBySide, {2500, 500, 2640, 600}, {2500, 500, 2640, 600}},
      {"title bar in the dead strip: down onto the right monitor", kSideBySide, {3020, 950, 3160, 1050},
       {3020, 928, 3160, 1028}},
      {"title bar 2 pels into the dead strip", kSideBySide, {2500, 930, 2640, 1030}, {2500, 928, 2640, 1028}},
      {"across both in the dead strip: the left monitor is the shorter move", kSideBySide, {1890, 950, 2030, 1050},
       {1873, 950, 2013, 1050}},
      {"button off the left edge, title bar below the bottom", kSideBySide, {-126, -90, 14, 10}, {-4, -74, 136, 26}},
      {"right of the top monitor: left onto it", kStacked, {1500, 1500, 1640, 1600}, {1233, 1500, 1373, 1600}},
      {"title bar above the bottom monitor in the dead area", kStacked, {1500, 1000, 1640, 1100},
       {1500, 984, 1640, 1084}},
      {"across both on the left: the top monitor holds the title bar", kStacked, {100, 1050, 240, 1150},
       {100, 1050, 240, 1150}},
      {"above the right monitor", kDeadArea, {2500, 1010, 2640, 1110}, {2500, 904, 2640, 1004}},
      {"below the right monitor", kDeadArea, {2500, 50, 2640, 150}, {2500, 126, 2640, 226}},
      {"below the primary on the right", kPrimaryRight, {2500, -60, 2640, 40}, {2500, -18, 2640, 82}},
      {"button just right of the primary's right edge", kPrimaryRight, {3180, 500, 3320, 600},
       {3153, 500, 3293, 600}},
      {"one screen: button off the left edge", kOneScreen, {-126, -90, 14, 10}, {-4, -74, 136, 26}},
      {"one screen: two thirds off the right edge", kOneScreen, {600, 200, 740, 300}, {593, 200, 733, 300}},
      {"one screen: within reach", kOneScreen, {-4, 0, 136, 100}, {-4, 0, 136, 100}},
  };
  // clang-format on
  for (const auto& c : cases) {
    const MONITORS mon = MonitorsOf(c.layout);
    RECTL rcl = c.from;
    const BOOL fMoved = KeepTitleBarReachable(&rcl, &mon, &kTitleBar);
    EXPECT_EQ(rcl, c.to) << c.layout.name << ": " << c.what;
    EXPECT_EQ(fMoved, !(c.from == c.to)) << c.layout.name << ": " << c.what;
  }
}

TEST(MonitorPlacement, FrameBroughtWhollyOntoAMonitor) {
  const RECTL rclMonitor = {1920, 0, 3200, 1024};
  // clang-format off
  const struct {
    const char* what;
    RECTL from;
    RECTL to;
  } cases[] = {
      {"already on it", {2000, 100, 2140, 200}, {2000, 100, 2140, 200}},
      {"past its right edge", {3150, 100, 3290, 200}, {3060, 100, 3200, 200}},
      {"left of it, above it", {1000, 1500, 1140, 1600}, {1920, 924, 2060, 1024}},
      {"below it", {2000, -300, 2140, -200}, {2000, 0, 2140, 100}},
      {"larger than it: the top-left corner on it", {1800, -100, 3400, 1200}, {1920, -276, 3520, 1024}},
  };
  // clang-format on
  for (const auto& c : cases) {
    RECTL rcl = c.from;
    MoveOntoMonitor(&rcl, &rclMonitor);
    EXPECT_EQ(rcl, c.to) << c.what;
  }
}

// PlaceDialog on the headless layer with the monitors set: the eyes window and a 300 x 200 dialog
// where the dialog manager opened it (the lower-left corner of the eyes' monitor).
class DialogOnMonitors : public ::testing::Test {
 protected:
  void SetUp() override {
    host_ = &platform::harness::InstallHeadlessHost(SIZEL{3200, 2104});
    hab = WinInitialize(0);
    hmq_ = WinCreateMsgQueue(hab, 0);
    WinRegisterClass(hab, "Plain", WinDefWindowProc, 0, 0);
  }
  void TearDown() override {
    WinDestroyMsgQueue(hmq_);
    WinTerminate(hab);
  }
  void UseMonitors(const Layout& layout) {
    std::vector<Rect> rects;
    for (const RECTL& r : layout.monitors)
      rects.push_back({r.xLeft, r.yBottom, r.xRight - r.xLeft, r.yTop - r.yBottom});
    host_->setMonitors(rects);
  }
  platform::host::headless::HeadlessHost* host_ = nullptr;
  HMQ hmq_ = NULLHANDLE;
};

TEST_F(DialogOnMonitors, DialogOpensWhollyOnTheMonitorThatHoldsTheEyes) {
  // clang-format off
  const struct {
    const char* what;
    const Layout& layout;
    RECTL eyes;
    POINTL dialogTo;
  } cases[] = {
      // Measured against the whole screen, the dialog would go above the eyes, into the dead strip.
      {"no room above on the shorter monitor: left of the eyes", kSideBySide, {2900, 100, 3040, 900}, {2600, 0}},
      {"clear of the eyes: stays", kSideBySide, {2900, 700, 3040, 1000}, {1920, 0}},
      // Against the screen, the room below the eyes would be on the other monitor.
      {"above the eyes on the top monitor", kStacked, {1000, 1100, 1140, 1200}, {0, 1201}},
      {"no room below or above the shorter monitor: beside", kDeadArea, {3000, 250, 3140, 950}, {2700, 200}},
      // Against the screen, left of the eyes would be on the other monitor.
      {"right of the eyes, not left onto the other monitor", kPrimaryRight, {2000, 100, 2140, 1000}, {2141, 56}},
      {"no room either side: the monitor's left edge", kPrimaryRight, {1950, 100, 3150, 1000}, {1920, 56}},
      {"clear of the eyes on the primary: stays", kPrimaryRight, {2000, 300, 2140, 400}, {1920, 56}},
  };
  // clang-format on
  for (const auto& c : cases) {
    UseMonitors(c.layout);
    RECTL rclMonitor;
    ASSERT_TRUE(WinQueryMonitorOf(HWND_DESKTOP, &c.eyes, &rclMonitor));
    hwndClient = WinCreateWindow(HWND_DESKTOP, "Plain", "", WS_VISIBLE, c.eyes.xLeft, c.eyes.yBottom,
                                 c.eyes.xRight - c.eyes.xLeft, c.eyes.yTop - c.eyes.yBottom, NULLHANDLE, HWND_TOP, 1,
                                 nullptr, nullptr);
    const HWND hwndDlg = WinCreateWindow(HWND_DESKTOP, "Plain", "", WS_VISIBLE, rclMonitor.xLeft, rclMonitor.yBottom,
                                         300, 200, NULLHANDLE, HWND_TOP, 2, nullptr, nullptr);
    PlaceDialog(hwndDlg);
    SWP swp{};
    WinQueryWindowPos(hwndDlg, &swp);
    EXPECT_EQ((POINTL{swp.x, swp.y}), c.dialogTo) << c.layout.name << ": " << c.what;
    EXPECT_TRUE(Within({swp.x, swp.y, swp.x + swp.cx, swp.y + swp.cy}, rclMonitor)) << c.layout.name << ": " << c.what;
    WinDestroyWindow(hwndDlg);
    WinDestroyWindow(hwndClient);
  }
}

}  // namespace
