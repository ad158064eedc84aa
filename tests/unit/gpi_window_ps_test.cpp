// Window presentation spaces over a hand-made target: where drawing lands, what clips it, what is
// reported as changed, and reading the screen through them.
#include <gtest/gtest.h>

#include <vector>

#include "gpi_memory_image.h"
#include "platform/gpi/window_target.h"

namespace {

using platform::gpi::WindowTarget;

// The colour of the surface before drawing. A pel that still has it was not touched, so it must
// differ from the colours the tests draw with.
constexpr std::uint32_t kBlank = 0xFF123456;

// The fixture plays the window's owner: it lends its surface to the space, logs each reported
// change and answers requests to read the screen. A test calls open first, then draws in window
// coordinates and checks the surface in surface coordinates.
class WindowSpace : public ::testing::Test {
 protected:
  static constexpr int kWidth = 100, kHeight = 80;

  WindowSpace() : surface(kWidth * kHeight, kBlank) {}
  // The body runs before the members are destroyed, so the space goes while the surface and the
  // logs its callbacks use still exist. Tests that destroy the space themselves reset hps.
  ~WindowSpace() override {
    if (hps) platform::gpi::DestroyWindowPS(hps);
  }

  // The window's lower-left corner at origin of the surface, drawing allowed in visible.
  void open(POINTL origin, std::vector<RECTL> visible) {
    WindowTarget target;
    // The last value is the stride in bytes, 100 * 4 = 400. The space draws straight into this
    // vector, which must therefore not be resized while the space is open.
    target.pixels = {surface.data(), kWidth, kHeight, kWidth * 4};
    target.origin = origin;
    target.visible = std::move(visible);
    target.onChanged = [this](const RECTL& rect) { changed.push_back(rect); };
    // The rectangle arrives in window coordinates. Row 0 of the answer belongs to yBottom, so rows
    // are filled from the bottom up.
    target.readScreen = [this](const RECTL& rect, const platform::host::PixelBuffer& out) {
      reads.push_back(rect);
      // The "screen" shows pels that tell their window coordinates apart.
      for (int row = 0; row < out.height; ++row)
        for (int column = 0; column < out.width; ++column)
          platform::gpi::PelRow(out, row)[column] = Screen(rect.xLeft + column, rect.yBottom + row);
      // Read through this at the time of the call, so a test can switch it after open.
      return readable;
    };
    hps = platform::gpi::CreateWindowPS(std::move(target));
    ASSERT_NE(hps, NULLHANDLE);
  }
  // Each position gets its own value as long as y stays below 256: (5, 6) gives 5 * 256 + 6, or
  // 0xFF000506. A copy shifted by one pel therefore cannot pass.
  static std::uint32_t Screen(LONG x, LONG y) { return 0xFF000000u | static_cast<std::uint32_t>(x * 256 + y); }

  // The surface pel at (x, y), origin bottom-left.
  std::uint32_t at(LONG x, LONG y) const { return surface[static_cast<std::size_t>((kHeight - 1 - y) * kWidth + x)]; }
  // Both corners are included and are in window coordinates. The colour stays set in the space
  // afterwards.
  void box(POINTL from, POINTL to, LONG color) {
    GpiSetColor(hps, color);
    GpiMove(hps, &from);
    GpiBox(hps, DRO_FILL, &to, 0, 0);
  }

  std::vector<std::uint32_t> surface;
  std::vector<RECTL> changed;
  std::vector<RECTL> reads;
  bool readable = true;
  HPS hps = NULLHANDLE;
};

// The pel as the layer stores it, so it can be compared with surface words directly.
const std::uint32_t kRed = platform::gpi::PelFromColorIndex(CLR_RED);

TEST_F(WindowSpace, DrawingLandsAtTheWindowsOrigin) {
  open({30, 20}, {{30, 20, 70, 60}});
  box({0, 0}, {4, 4}, CLR_RED);
  EXPECT_EQ(at(30, 20), kRed);
  // Origin plus the box's far corner: (30 + 4, 20 + 4) is the last pel painted, and x 35 is
  // already outside.
  EXPECT_EQ(at(34, 24), kRed);
  EXPECT_EQ(at(35, 24), kBlank);
  EXPECT_EQ(at(29, 20), kBlank);
  EXPECT_EQ(at(0, 0), kBlank);
}

TEST_F(WindowSpace, DrawingIsClippedToTheVisibleRects) {
  // Two visible strips of a window at (10, 10): a sibling covers the middle.
  open({10, 10}, {{10, 10, 30, 50}, {50, 10, 70, 50}});
  // One box over the whole window, x 10 to 69 and y 10 to 49 on the surface, so a single call has
  // to be split over both strips.
  box({0, 0}, {59, 39}, CLR_RED);
  EXPECT_EQ(at(10, 10), kRed);
  EXPECT_EQ(at(29, 49), kRed);
  EXPECT_EQ(at(50, 10), kRed);
  EXPECT_EQ(at(69, 49), kRed);
  EXPECT_EQ(at(40, 30), kBlank);  // covered
  EXPECT_EQ(at(70, 30), kBlank);  // beyond the window
  EXPECT_EQ(at(20, 50), kBlank);
}

TEST_F(WindowSpace, EveryDrawingReportsTheSurfaceRectItTouched) {
  open({30, 20}, {{30, 20, 70, 60}});
  box({2, 3}, {5, 9}, CLR_RED);
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0].xLeft, 32);
  EXPECT_EQ(changed[0].yBottom, 23);
  // Reports are in surface coordinates with right and top exclusive: the box's last column 5
  // becomes 30 + 5 + 1 = 36, and its last row 9 becomes 20 + 9 + 1 = 30.
  EXPECT_EQ(changed[0].xRight, 36);
  EXPECT_EQ(changed[0].yTop, 30);
  // Cut to the visible part.
  box({-10, -10}, {100, 5}, CLR_BLUE);
  // The box runs past the window on three sides, where the visible rectangle decides; its top is
  // its own, 20 + 5 + 1 = 26.
  ASSERT_EQ(changed.size(), 2u);
  EXPECT_EQ(changed[1].xLeft, 30);
  EXPECT_EQ(changed[1].yBottom, 20);
  EXPECT_EQ(changed[1].xRight, 70);
  EXPECT_EQ(changed[1].yTop, 26);
  // Nothing visible drawn, nothing reported; attributes report nothing either.
  box({200, 200}, {210, 210}, CLR_BLUE);
  GpiSetColor(hps, CLR_GREEN);
  EXPECT_EQ(changed.size(), 2u);
}

TEST_F(WindowSpace, BitmapsAndFillsGoToTheWindowToo) {
  open({20, 10}, {{20, 10, 80, 70}});
  MemoryImage image(10, 10);
  image.fill(CLR_GREEN);
  // Four by three pels, right and top exclusive. Placed at (5, 5) they cover x 25 to 28 and y 15
  // to 17 on the surface.
  const RECTL part{0, 0, 4, 3};
  const POINTL at5{5, 5};
  ASSERT_TRUE(WinDrawBitmap(hps, image.hbm, &part, &at5, 0, 0, DBM_IMAGEATTRS));
  EXPECT_EQ(at(25, 15), platform::gpi::PelFromColorIndex(CLR_GREEN));
  EXPECT_EQ(at(28, 17), platform::gpi::PelFromColorIndex(CLR_GREEN));
  EXPECT_EQ(at(29, 17), kBlank);
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0].xLeft, 25);
  EXPECT_EQ(changed[0].yTop, 18);
  const RECTL rect{0, 0, 2, 2};
  WinFillRect(hps, &rect, SYSCLR_BACKGROUND);
  EXPECT_EQ(at(20, 10), platform::gpi::PelFromColorIndex(SYSCLR_BACKGROUND));
  // WinFillRect leaves out the right edge, so a rectangle of width 2 ends at x 21; a GpiBox to the
  // same corner would include x 22.
  EXPECT_EQ(at(22, 10), kBlank);
}

TEST_F(WindowSpace, CopyingFromTheWindowReadsTheScreen) {
  open({20, 10}, {{20, 10, 80, 70}});
  MemoryImage image(30, 20);
  image.fill(CLR_WHITE);
  // The target's lower left and upper right corners, then the source's lower left. The size comes
  // from the target, so 30 by 20 pels are read from (5, 6) to (35, 26).
  const POINTL points[3] = {{0, 0}, {30, 20}, {5, 6}};
  ASSERT_EQ(GpiBitBlt(image.hps, hps, 3, points, ROP_SRCCOPY, BBO_IGNORE), GPI_OK);
  ASSERT_EQ(reads.size(), 1u);
  // Window coordinates: the origin (20, 10) has not been added.
  EXPECT_EQ(reads[0].xLeft, 5);
  EXPECT_EQ(reads[0].yBottom, 6);
  EXPECT_EQ(reads[0].xRight, 35);
  EXPECT_EQ(reads[0].yTop, 26);
  // The mask drops the alpha byte, which rgb does not return.
  EXPECT_EQ(image.rgb(0, 0), Screen(5, 6) & 0xFFFFFF);
  EXPECT_EQ(image.rgb(29, 19), Screen(34, 25) & 0xFFFFFF);
  EXPECT_EQ(image.rgb(12, 7), Screen(17, 13) & 0xFFFFFF);
}

TEST_F(WindowSpace, AFailedScreenReadLeavesTheImageAlone) {
  open({20, 10}, {{20, 10, 80, 70}});
  // The callback still fills the buffer before it answers false, so the copy must go by the answer
  // and throw those pels away.
  readable = false;
  MemoryImage image(30, 20);
  image.fill(CLR_WHITE);
  const POINTL points[3] = {{0, 0}, {30, 20}, {0, 0}};
  EXPECT_EQ(GpiBitBlt(image.hps, hps, 3, points, ROP_SRCCOPY, BBO_IGNORE), GPI_ERROR);
  EXPECT_TRUE(image.is(10, 10, CLR_WHITE));
}

TEST_F(WindowSpace, CopyingTheImageToTheWindow) {
  open({20, 10}, {{20, 10, 80, 70}});
  MemoryImage image(60, 60);
  image.fill(CLR_CYAN);
  // Image and window are both 60 by 60, so (79, 69) receives the image's last pel and x 80 lies
  // outside the window.
  const POINTL points[3] = {{0, 0}, {60, 60}, {0, 0}};
  ASSERT_EQ(GpiBitBlt(hps, image.hps, 3, points, ROP_SRCCOPY, BBO_IGNORE), GPI_OK);
  EXPECT_EQ(at(20, 10), platform::gpi::PelFromColorIndex(CLR_CYAN));
  EXPECT_EQ(at(79, 69), platform::gpi::PelFromColorIndex(CLR_CYAN));
  EXPECT_EQ(at(80, 69), kBlank);
}

TEST_F(WindowSpace, OnlyReleasedAsAWindowSpace) {
  open({0, 0}, {{0, 0, kWidth, kHeight}});
  // The calls meant for memory spaces refuse this handle, which leaves its release to
  // DestroyWindowPS.
  EXPECT_FALSE(GpiDestroyPS(hps));
  EXPECT_EQ(GpiSetBitmap(hps, NULLHANDLE), HBM_ERROR);
  platform::gpi::DestroyWindowPS(hps);
  EXPECT_FALSE(GpiSetColor(hps, CLR_RED));
  platform::gpi::DestroyWindowPS(hps);  // twice does no harm
  MemoryImage image(4, 4);
  platform::gpi::DestroyWindowPS(image.hps);  // nor does a memory space, which stays
  EXPECT_TRUE(GpiSetColor(image.hps, CLR_RED));
  // Already released, so the destructor has nothing left to do.
  hps = NULLHANDLE;
}

TEST_F(WindowSpace, TextLandsAtTheOriginAndIsReported) {
  open({30, 20}, {{30, 20, 100, 80}});
  RECTL rect{0, 0, 60, 30};
  WinDrawText(hps, -1, "Eyes", &rect, CLR_BLACK, CLR_WHITE, DT_ERASERECT | DT_CENTER | DT_VCENTER);
  EXPECT_EQ(at(30, 20), platform::gpi::PelFromColorIndex(CLR_WHITE));
  EXPECT_EQ(at(89, 49), platform::gpi::PelFromColorIndex(CLR_WHITE));
  EXPECT_EQ(at(90, 49), kBlank);
  // In a grey pel the three channels are equal, so comparing the whole number with 0x404040 is the
  // same as comparing one channel with 0x40.
  int dark = 0;
  for (LONG y = 20; y < 50; ++y)
    for (LONG x = 30; x < 90; ++x) dark += (at(x, y) & 0xFFFFFF) < 0x404040 ? 1 : 0;
  EXPECT_GT(dark, 10);
  // The erased rectangle, then the text's box inside it.
  ASSERT_EQ(changed.size(), 2u);
  // The erased area comes first, 60 by 30 pels from the origin, so its top is 20 + 30 = 50. The
  // text's report must lie strictly inside it from left to right.
  EXPECT_EQ(changed[0].xLeft, 30);
  EXPECT_EQ(changed[0].yTop, 50);
  EXPECT_GT(changed[1].xLeft, 30);
  EXPECT_LT(changed[1].xRight, 90);
}

TEST_F(WindowSpace, EachNewSpaceStartsFromTheDefaults) {
  open({0, 0}, {{0, 0, kWidth, kHeight}});
  // Leave a colour, a position, arc parameters, a line type and a clip path behind.
  GpiSetColor(hps, CLR_RED);
  const ARCPARAMS arc{5, 5, 0, 0};
  GpiSetArcParams(hps, &arc);
  GpiSetLineType(hps, LINETYPE_INVISIBLE);
  const POINTL centre{50, 40};
  GpiMove(hps, &centre);
  // Makes a clip path of the circle of radius 5 around (50, 40). If it outlived the space, drawing
  // outside that circle would be lost.
  GpiBeginPath(hps, 1);
  GpiFullArc(hps, DRO_OUTLINE, MAKEFIXED(1, 0));
  GpiEndPath(hps);
  GpiSetClipPath(hps, 1, SCP_AND);
  // Left open on purpose: lines drawn in a new space must not be collected into this path.
  GpiBeginPath(hps, 1);
  platform::gpi::DestroyWindowPS(hps);
  hps = NULLHANDLE;

  open({0, 0}, {{0, 0, kWidth, kHeight}});
  EXPECT_EQ(GpiQueryColor(hps), CLR_NEUTRAL);
  // Starts at (-1, -1), so the zeros must come from the query.
  POINTL position{-1, -1};
  GpiQueryCurrentPosition(hps, &position);
  EXPECT_EQ(position.x, 0);
  EXPECT_EQ(position.y, 0);
  const POINTL to{90, 70};
  EXPECT_EQ(GpiLine(hps, &to), GPI_OK);  // no path open, lines visible
  // Halfway from the default position (0, 0) to (90, 70). It is about 7 pels from the old circle's
  // centre, so a clip path left behind would have hidden it too.
  EXPECT_EQ(at(45, 35), platform::gpi::PelFromColorIndex(CLR_NEUTRAL));
  box({0, 0}, {10, 10}, CLR_BLUE);  // no clip path
  EXPECT_EQ(at(2, 2), platform::gpi::PelFromColorIndex(CLR_BLUE));
}

TEST_F(WindowSpace, AWindowPartlyOffTheSurfaceDrawsOnlyOnIt) {
  // The visible rectangle reaches past the surface on the left and at the top, so the space itself
  // must also cut to the surface, or it would write outside the buffer. What remains is x 0 to 39
  // and y 70 to 79.
  open({-20, 70}, {{-20, 70, 40, 120}});
  box({0, 0}, {100, 100}, CLR_RED);
  EXPECT_EQ(at(0, 70), kRed);
  EXPECT_EQ(at(39, 79), kRed);
  EXPECT_EQ(at(40, 79), kBlank);
  EXPECT_EQ(at(0, 69), kBlank);
}

}  // namespace
