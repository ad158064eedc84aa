// The rectangle helpers: right and top edges are exclusive; empty rectangles add nothing.
#include <gtest/gtest.h>

#include "platform/window.h"

namespace {

// Runs WinUnionRect and WinIntersectRect over a table of rectangle pairs and compares both
// results, then checks points on the edges and an empty rectangle. Each row holds the two inputs,
// their expected union and intersection, and whether they overlap.
struct RectCase {
  const char* name;
  RECTL a, b;
  RECTL unite;
  RECTL meet;
  bool overlap;
};

class RectTest : public ::testing::TestWithParam<RectCase> {};

// Compares edges, not areas, so two empty rectangles with different edges count as different.
bool Same(const RECTL& a, const RECTL& b) {
  return a.xLeft == b.xLeft && a.yBottom == b.yBottom && a.xRight == b.xRight && a.yTop == b.yTop;
}

TEST_P(RectTest, UnionAndIntersection) {
  const RectCase& c = GetParam();
  RECTL u, i;
  ASSERT_TRUE(WinUnionRect(0, &u, &c.a, &c.b));
  EXPECT_TRUE(Same(u, c.unite));
  EXPECT_EQ(WinIntersectRect(0, &i, &c.a, &c.b), c.overlap);
  // Checked without overlap too: the call must then still write the all-zero rectangle.
  EXPECT_TRUE(Same(i, c.meet));
}

// In Touching, x runs 0 to 10 and 10 to 20; the shared edge belongs to the second only, so nothing
// overlaps.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectTest,
    ::testing::Values(RectCase{"Overlapping", {0, 0, 10, 10}, {5, 5, 15, 15}, {0, 0, 15, 15}, {5, 5, 10, 10}, true},
                      RectCase{"Touching", {0, 0, 10, 10}, {10, 0, 20, 10}, {0, 0, 20, 10}, {0, 0, 0, 0}, false},
                      RectCase{"Apart", {0, 0, 1, 1}, {5, 5, 6, 6}, {0, 0, 6, 6}, {0, 0, 0, 0}, false},
                      RectCase{"EmptyFirst", {3, 3, 3, 9}, {5, 5, 6, 6}, {5, 5, 6, 6}, {0, 0, 0, 0}, false},
                      RectCase{"EmptySecond", {1, 2, 3, 4}, {0, 0, 0, 0}, {1, 2, 3, 4}, {0, 0, 0, 0}, false},
                      RectCase{"Inside", {0, 0, 10, 10}, {2, 2, 3, 3}, {0, 0, 10, 10}, {2, 2, 3, 3}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RectHelpers, PointsOnTheRightOrTopEdgeAreOutside) {
  RECTL r{0, 0, 10, 10};
  POINTL in{9, 9}, right{10, 5}, top{5, 10};
  EXPECT_TRUE(WinPtInRect(0, &r, &in));
  EXPECT_FALSE(WinPtInRect(0, &r, &right));
  EXPECT_FALSE(WinPtInRect(0, &r, &top));
  RECTL empty{5, 5, 5, 6};
  EXPECT_TRUE(WinIsRectEmpty(0, &empty));
}

}  // namespace
