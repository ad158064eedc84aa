// The headless host: composition of the screen, reading it back, PNG, the clock, events and other
// applications' windows.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/host/headless/headless_host.h"

using platform::host::EventKind;
using platform::host::headless::HeadlessHost;

namespace {

// Pels are alpha, red, green and blue from the high byte down, all opaque here.
constexpr std::uint32_t kDesk = 0xFF000080, kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kOurs = 0xFF123456;

// Each test has its own 64 by 48 screen with its own clock, event queue and window stack, so times
// and events start from nothing.
class HeadlessHostTest : public ::testing::Test {
 protected:
  HeadlessHost host{SIZEL{64, 48}};
  void SetUp() override { host.setDesktopColor(kDesk); }
  // Paints, shows and then presents. Presenting has to come last, as showing a surface discards
  // what was presented before. The fill runs over the pels as one block, which needs rows without
  // padding between them.
  platform::host::SurfaceId PaintedSurface(platform::host::Rect r) {
    auto s = host.createSurface(r);
    auto px = host.pixels(s);
    std::fill(px.data, px.data + px.width * px.height, kOurs);
    host.setVisible(s, true);
    host.present(s, {0, 0, r.cx, r.cy});
    return s;
  }
};

TEST_F(HeadlessHostTest, ComposesDesktopThenWindowsFromTheBottomUp) {
  auto red = host.openForeign({0, 0, 20, 20}, kRed);
  PaintedSurface({10, 10, 20, 20});
  host.openForeign({25, 25, 10, 10}, kBlue);
  EXPECT_EQ(host.screenPixel(60, 40), kDesk);
  // New windows open on top. The red one covers 0 to 19, ours 10 to 29 and the blue one 25 to 34,
  // so (15, 15) and (27, 27) each lie in two windows and show which is higher.
  EXPECT_EQ(host.screenPixel(5, 5), kRed);
  EXPECT_EQ(host.screenPixel(15, 15), kOurs);
  EXPECT_EQ(host.screenPixel(27, 27), kBlue);
  host.raiseForeign(red);
  EXPECT_EQ(host.screenPixel(15, 15), kRed);
  host.showForeign(red, false);
  EXPECT_EQ(host.screenPixel(15, 15), kOurs);
}

TEST_F(HeadlessHostTest, OnlyPresentedPartsOfOurSurfaceAreOnTheScreen) {
  host.openForeign({0, 0, 64, 48}, kRed);
  auto s = host.createSurface({10, 10, 20, 20});
  auto px = host.pixels(s);
  std::fill(px.data, px.data + px.width * px.height, kOurs);
  host.setVisible(s, true);
  EXPECT_EQ(host.screenPixel(15, 15), kRed);  // shown but never presented: what lies behind
  // The rectangle is relative to the surface, so it covers 10 to 14 on the screen: (12, 12) is in
  // it, (17, 17) is not.
  host.present(s, {0, 0, 5, 5});
  EXPECT_EQ(host.screenPixel(12, 12), kOurs);
  EXPECT_EQ(host.screenPixel(17, 17), kRed);
  host.setVisible(s, false);
  host.setVisible(s, true);  // shown again: its pels must be presented again
  EXPECT_EQ(host.screenPixel(12, 12), kRed);
}

TEST_F(HeadlessHostTest, SurfacePixelsAreRowsFromTheTop) {
  auto s = host.createSurface({0, 0, 4, 3});
  auto px = host.pixels(s);
  // The stride is in bytes: 4 pels of 4 bytes.
  ASSERT_EQ(px.stride, 16);
  px.data[0] = kBlue;  // top-left pel
  host.setVisible(s, true);
  host.present(s, {0, 0, 4, 3});
  // The buffer starts with the top row while screen coordinates start at the bottom, so the first
  // pel of a surface 3 high is at y 2.
  EXPECT_EQ(host.screenPixel(0, 2), kBlue);
  EXPECT_NE(host.screenPixel(0, 0), kBlue);
}

TEST_F(HeadlessHostTest, ReadScreenCopiesTheCompositionAndMarksWhatIsOffScreen) {
  host.openForeign({0, 0, 10, 10}, kRed);
  // Filled with 7, so that the zero expected off the screen must have been written by the call.
  std::vector<std::uint32_t> out(4 * 4, 7);
  platform::host::PixelBuffer buffer{out.data(), 4, 4, 16};
  ASSERT_TRUE(host.readScreen({-2, 8, 4, 4}, buffer));
  // rows from the top: y = 11, 10 are desktop or off-screen, y = 9, 8 red where x >= 0
  EXPECT_EQ(out[0 * 4 + 0], 0u);
  // The area begins at x -2, so index 2 of a row is screen column 0. In the top row, y 11, that is
  // above the red window; in the last row, y 8, it is inside it.
  EXPECT_EQ(out[0 * 4 + 2], kDesk);
  EXPECT_EQ(out[3 * 4 + 2], kRed);
  // An area partly on the screen is read, one wholly outside it is refused.
  EXPECT_FALSE(host.readScreen({100, 100, 4, 4}, buffer));
}

TEST_F(HeadlessHostTest, WritesThePngOfTheScreen) {
  host.openForeign({0, 0, 10, 10}, kRed);
  // The process number keeps test runs at the same time from sharing a file.
  std::string path =
      (std::filesystem::temp_directory_path() / ("headless-" + std::to_string(getpid()) + ".png")).string();
  ASSERT_TRUE(host.writePng(path));
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(png), 64);
  auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(png));
  // Cairo gives the stride in bytes; dividing by 4 turns it into pels for the index below.
  int stride = cairo_image_surface_get_stride(png) / 4;
  // Rows of the picture run from the top, so the bottom row of 48 is number 47.
  EXPECT_EQ(data[47 * stride + 0], kRed);  // bottom-left pel
  EXPECT_EQ(data[0], kDesk);
  cairo_surface_destroy(png);
  std::filesystem::remove(path);
}

TEST_F(HeadlessHostTest, WaitingWithNothingQueuedPassesTheTimeAndWaitingForEverIsAnError) {
  platform::host::Event e;
  EXPECT_FALSE(host.nextEvent(e, 0));
  EXPECT_EQ(host.monotonicMs(), 0);
  // With no event queued, the clock jumps by the timeout instead of really waiting.
  EXPECT_FALSE(host.nextEvent(e, 250));
  EXPECT_EQ(host.monotonicMs(), 250);
  host.advance(59750);
  // 250 + 59750 = 60000 ms, exactly one minute.
  EXPECT_EQ(host.wallClock().minutes, 1);
  EXPECT_EQ(host.wallClock().seconds, 0);
  // A negative timeout waits without limit. With an empty queue no event could ever end that wait,
  // so it throws rather than hangs.
  EXPECT_THROW(host.nextEvent(e, -1), std::logic_error);
  host.requestClose(1);
  ASSERT_TRUE(host.nextEvent(e, -1));
  EXPECT_EQ(e.kind, EventKind::CloseRequested);
  // An event that is already queued is handed over without moving the clock.
  EXPECT_EQ(host.monotonicMs(), 60000);
}

TEST_F(HeadlessHostTest, PointerEventsNameOurSurfaceOnlyWhereItIsOnTop) {
  auto s = PaintedSurface({10, 10, 20, 20});
  host.openForeign({20, 20, 20, 20}, kRed);
  host.movePointer({12, 12});
  host.press(1);
  // Inside both windows, but the foreign one was opened later and is on top, so the surface is
  // reported as 0.
  host.movePointer({25, 25});
  host.press(3);
  platform::host::Event e;
  std::vector<platform::host::SurfaceId> seen;
  while (host.nextEvent(e, 0))
    if (e.kind != EventKind::StackingChanged) seen.push_back(e.surface);
  EXPECT_EQ(seen, (std::vector<platform::host::SurfaceId>{s, s, 0, 0}));
  EXPECT_EQ(host.buttons(), platform::host::kButton1 | platform::host::kButton3);
}

TEST_F(HeadlessHostTest, StackingListsOursAndTheirsAndDestroyReportsOnlyWatched) {
  auto s = host.createSurface({0, 0, 5, 5});
  auto a = host.openForeign({1, 1, 2, 2}, kRed);
  auto b = host.openForeign({1, 1, 2, 2}, kBlue, false);
  auto order = host.stacking();
  // The list runs from the bottom up and includes our surface although it was never shown.
  ASSERT_EQ(order.size(), 3u);
  EXPECT_TRUE(order[0].ours);
  EXPECT_EQ(order[0].surface, s);
  EXPECT_FALSE(order[0].visible);
  EXPECT_EQ(order[2].foreign, b);
  host.lower(s);
  host.raise(s);
  EXPECT_EQ(host.stacking().back().surface, s);
  host.watchDestroy(a, true);
  platform::host::Event e;
  // Empties the queue, so that the list below holds just what the two destructions cause.
  while (host.nextEvent(e, 0)) {
  }
  host.destroyForeign(b);
  host.destroyForeign(a);
  std::vector<EventKind> kinds;
  while (host.nextEvent(e, 0)) kinds.push_back(e.kind);
  // The unwatched window b reports only the changed stacking, while a reports its destruction
  // first and then the stacking.
  EXPECT_EQ(kinds, (std::vector<EventKind>{EventKind::StackingChanged, EventKind::ForeignDestroyed,
                                           EventKind::StackingChanged}));
}

}  // namespace
