/*
 * Checks the arithmetic that divides a frame into system menu, title bar, buttons and client, and
 * that finds the edges a press on the border would drag. Sizes and metrics go in as plain numbers
 * and rectangles come out, so no window or host is needed. Coordinates grow to the right and
 * upward, and the right and top edges lie just outside a rectangle. Most tests share one set of
 * metrics, so their expected numbers can be compared with each other.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "platform/controls/frame_layout.h"
#include "platform/window.h"

namespace platform::controls {
namespace {

// Rectangles compared as (left, bottom, right, top), which the test framework can print.
std::tuple<LONG, LONG, LONG, LONG> Edges(const RECTL& r) { return {r.xLeft, r.yBottom, r.xRight, r.yTop}; }

// Accepts an empty rectangle but not one whose edges have crossed. Right and top may equal the
// frame's size because they are exclusive.
bool Inside(const RECTL& r, LONG cx, LONG cy) {
  return r.xLeft >= 0 && r.yBottom >= 0 && r.xLeft <= r.xRight && r.yBottom <= r.yTop && r.xRight <= cx && r.yTop <= cy;
}

// A sizing border of 4, a title row of 20, a square system-menu button and one 18-pel button.
constexpr FrameMetrics kMetrics{4, 4, 20, 20, 18};

TEST(FrameLayout, PlacesTheControlsAlongTheTopAndTheClientBelow) {
  // The border leaves 4 to 136 across and 4 to 96 up. The title row takes the top 20, from 76; the
  // buttons take 20 at its left and 18 at its right, and the title bar gets the rest.
  const FrameLayout layout = LayoutFrame(140, 100, kMetrics);
  EXPECT_EQ(Edges(layout.sysMenu), Edges(RECTL{4, 76, 24, 96}));
  EXPECT_EQ(Edges(layout.titleBar), Edges(RECTL{24, 76, 118, 96}));
  EXPECT_EQ(Edges(layout.minMax), Edges(RECTL{118, 76, 136, 96}));
  EXPECT_EQ(Edges(layout.client), Edges(RECTL{4, 4, 136, 76}));
}

TEST(FrameLayout, EveryControlStaysInsideFramesOfAnySize) {
  // Both buttons and the borders need 46 pels, so the widths up to 30 cannot hold them all and 50
  // just can.
  for (LONG cx : {0, 1, 5, 9, 30, 50, 61, 140}) {
    for (LONG cy : {0, 1, 7, 20, 29, 100}) {
      const FrameLayout l = LayoutFrame(cx, cy, kMetrics);
      for (const RECTL& r : {l.sysMenu, l.titleBar, l.minMax, l.client}) {
        EXPECT_TRUE(Inside(r, cx, cy)) << cx << "x" << cy;
      }
      // The buttons never overlap.
      EXPECT_LE(l.sysMenu.xRight, l.minMax.xLeft == l.minMax.xRight ? cx : l.minMax.xLeft) << cx;
    }
  }
}

TEST(FrameLayout, AFrameWithoutTitleRowIsAllClientInsideTheBorder) {
  const FrameLayout layout = LayoutFrame(50, 40, FrameMetrics{1, 1, 0, 0, 0});
  EXPECT_EQ(Edges(layout.client), Edges(RECTL{1, 1, 49, 39}));
  EXPECT_EQ(layout.titleBar.xRight - layout.titleBar.xLeft, 0);
}

TEST(FrameRect, ClientAndFrameRectanglesConvertBothWays) {
  // The same 140 by 100 size as in the layout test, moved to (460, 350), so subtracting that
  // corner must give the layout's client.
  const RECTL frame{460, 350, 600, 450};
  const RECTL client = ClientRectFromFrame(frame, kMetrics);
  EXPECT_EQ(Edges(client), Edges(RECTL{464, 354, 596, 426}));
  EXPECT_EQ(Edges(FrameRectFromClient(client, kMetrics)), Edges(frame));
  // The client of the layout is the same rectangle, relative to the frame.
  const FrameLayout layout = LayoutFrame(140, 100, kMetrics);
  EXPECT_EQ(Edges(layout.client),
            Edges(RECTL{client.xLeft - 460, client.yBottom - 350, client.xRight - 460, client.yTop - 350}));
}

TEST(FrameRect, ATooSmallFrameHasAnEmptyClientNotAnInsideOutOne) {
  // The frame is 5 wide and the borders take 8: without a limit the left edge would be 14 and the
  // right one 11.
  const RECTL client = ClientRectFromFrame({10, 10, 15, 20}, kMetrics);
  EXPECT_LE(client.xLeft, client.xRight);
  EXPECT_LE(client.yBottom, client.yTop);
}

TEST(FrameRect, MinimumSizeLeavesRoomForTheButtonsAndSomeTitle) {
  const SIZEL minimum = MinimumFrameSize(kMetrics);
  EXPECT_GE(minimum.cx, 2 * 4 + 20 + 18 + 20);
  // The height is exactly borders plus title row, 28, so a frame may shrink until no client is
  // left.
  EXPECT_EQ(minimum.cy, 2 * 4 + 20);
}

TEST(SizingEdges, ThePressedPlaceOfTheBorderNamesTheEdgesDragged) {
  struct Case {
    POINTL pt;
    USHORT edges;
  } const cases[] = {
      {{0, 50}, TF_LEFT},
      {{139, 50}, TF_RIGHT},
      {{70, 0}, TF_BOTTOM},
      {{70, 99}, TF_TOP},
      {{0, 0}, TF_LEFT | TF_BOTTOM},
      {{139, 99}, TF_RIGHT | TF_TOP},
      {{2, 90}, TF_LEFT | TF_TOP},       // on the left side, near the top corner
      {{130, 1}, TF_RIGHT | TF_BOTTOM},  // on the bottom, near the right corner
      {{10, 3}, TF_LEFT | TF_BOTTOM},
      {{70, 50}, 0},   // inside: not the border
      {{140, 50}, 0},  // outside the frame
      {{-1, 50}, 0},
  };
  // The corner zones reach further along a side than the border is thick: (2, 90) is 10 pels below
  // the top and still names TF_TOP.
  for (const Case& c : cases) {
    EXPECT_EQ(SizingEdgesAt(c.pt, 140, 100, kMetrics), c.edges) << c.pt.x << "," << c.pt.y;
  }
}

TEST(SizingEdges, AFrameWithoutBorderCannotBeSized) {
  EXPECT_EQ(SizingEdgesAt({0, 0}, 140, 100, FrameMetrics{0, 0, 20, 20, 18}), 0);
}

TEST(SizingEdges, ATinyFrameNeverNamesOppositeEdges) {
  // At 9 by 9 the two borders leave one pel between them, so the corner zones of opposite sides
  // overlap and one has to win.
  for (LONG x = 0; x < 9; ++x) {
    for (LONG y = 0; y < 9; ++y) {
      const USHORT edges = SizingEdgesAt({x, y}, 9, 9, kMetrics);
      EXPECT_FALSE((edges & TF_LEFT) && (edges & TF_RIGHT));
      EXPECT_FALSE((edges & TF_TOP) && (edges & TF_BOTTOM));
    }
  }
}

}  // namespace
}  // namespace platform::controls
