/*
 * Checks how a rectangle being dragged follows the pointer: the flags choose which edges move, the
 * size is held between a minimum and a maximum, and the edge opposite the dragged one stays put.
 * Rectangles are written left, bottom, right, top with y growing upwards, so a positive dy raises
 * an edge.
 */
#include <gtest/gtest.h>

#include "platform/controls/track_rect.h"
#include "platform/window.h"

namespace platform::controls {
namespace {

TRACKINFO Limits(LONG cxMin, LONG cyMin, LONG cxMax, LONG cyMax) {
  TRACKINFO info{};
  info.rclBoundary = {0, 0, 640, 480};
  info.ptlMinTrackSize = {cxMin, cyMin};
  info.ptlMaxTrackSize = {cxMax, cyMax};
  return info;
}

struct Case {
  const char* name;
  USHORT fs;
  LONG dx, dy;
  RECTL expected;
};

TEST(TrackedRect, EdgesFollowThePointerWithinTheLimits) {
  const RECTL start{100, 100, 240, 200};  // 140 x 100
  const TRACKINFO info = Limits(40, 30, 320, 240);
  // Limits act on the size, not on the pointer: 140 + 500 = 640 wide is cut to 320, so the right
  // edge ends at 100 + 320 = 420. The left edge may reach -80 because TF_ALLINBOUNDARY is not set
  // here.
  const Case cases[] = {
      {"move", TF_MOVE, 15, -20, {115, 80, 255, 180}},
      {"right grows", TF_RIGHT, 50, 0, {100, 100, 290, 200}},
      {"right stops at max", TF_RIGHT, 500, 0, {100, 100, 420, 200}},
      {"right stops at min", TF_RIGHT, -500, 0, {100, 100, 140, 200}},
      {"left stops at min, right stays", TF_LEFT, 500, 0, {200, 100, 240, 200}},
      {"left stops at max, right stays", TF_LEFT, -500, 0, {-80, 100, 240, 200}},
      {"top stops at max", TF_TOP, 0, 900, {100, 100, 240, 340}},
      {"bottom stops at min, top stays", TF_BOTTOM, 0, 900, {100, 170, 240, 200}},
      {"corner both ways", TF_LEFT | TF_TOP, -10, 10, {90, 100, 240, 210}},
      {"other axis untouched", TF_RIGHT, 10, 40, {100, 100, 250, 200}},
  };
  for (const Case& c : cases) {
    const RECTL r = TrackedRect(start, c.dx, c.dy, c.fs, info);
    EXPECT_EQ(r.xLeft, c.expected.xLeft) << c.name;
    EXPECT_EQ(r.yBottom, c.expected.yBottom) << c.name;
    EXPECT_EQ(r.xRight, c.expected.xRight) << c.name;
    EXPECT_EQ(r.yTop, c.expected.yTop) << c.name;
  }
}

TEST(TrackedRect, InsideTheBoundaryAMoveStopsAtTheScreenEdges) {
  TRACKINFO info = Limits(40, 30, 640, 480);
  const RECTL start{100, 100, 240, 200};
  // Unchecked, the move would give a left edge of -400 and a top of 1100; the rectangle is held
  // inside 640 x 480 instead, with its size kept.
  const RECTL r = TrackedRect(start, -500, 900, TF_MOVE | TF_ALLINBOUNDARY, info);
  EXPECT_EQ(r.xLeft, 0);
  EXPECT_EQ(r.yTop, 480);
  EXPECT_EQ(r.xRight - r.xLeft, 140);
  EXPECT_EQ(r.yTop - r.yBottom, 100);
}

TEST(TrackedRect, CrossedLimitsKeepTheMinimum) {
  // The minimum exceeds the maximum on both axes; 500 is cut, 5 is raised, and both end at the
  // minimum.
  const SIZEL size = ClampedTrackSize({500, 5}, Limits(60, 30, 50, 20));
  EXPECT_EQ(size.cx, 60);
  EXPECT_EQ(size.cy, 30);
}

}  // namespace
}  // namespace platform::controls
