// The runs of pels of ellipses and boxes, which filling, outlining and clipping share.
#include <gtest/gtest.h>

#include "platform/gpi/row_shape.h"

namespace {

using platform::gpi::EllipseHalfWidth;
using platform::gpi::RowShape;

struct Radii {
  std::int64_t a, b;
};
void PrintTo(const Radii& radii, std::ostream* out) { *out << radii.a << "x" << radii.b; }

class HalfWidth : public ::testing::TestWithParam<Radii> {};

TEST_P(HalfWidth, IsTheWidestRunInsideTheEllipse) {
  const auto [a, b] = GetParam();
  using Wide = __int128;
  const std::int64_t step = std::max<std::int64_t>(1, b / 500);
  for (std::int64_t dy = 0; dy <= b; dy += step) {
    const std::int64_t dx = EllipseHalfWidth(a, b, dy);
    ASSERT_GE(dx, 0) << dy;
    // (dx/(a + 1/2))^2 + (dy/(b + 1/2))^2 <= 1, and not so for dx + 1, in whole numbers.
    const Wide A2 = Wide(2 * a + 1) * (2 * a + 1);
    const Wide B2 = Wide(2 * b + 1) * (2 * b + 1);
    const Wide limit = A2 * (B2 - Wide(2 * dy) * (2 * dy));
    EXPECT_LE(Wide(2 * dx) * (2 * dx) * B2, limit) << dy;
    EXPECT_LE(dx, a);
    if (dx < a) {
      EXPECT_GT(Wide(2 * dx + 2) * (2 * dx + 2) * B2, limit) << dy;
    }
    EXPECT_EQ(EllipseHalfWidth(a, b, -dy), dx);
  }
  EXPECT_EQ(EllipseHalfWidth(a, b, 0), a);
  EXPECT_EQ(EllipseHalfWidth(a, b, b + 1), -1);
}

INSTANTIATE_TEST_SUITE_P(Gpi, HalfWidth,
                         ::testing::Values(Radii{0, 0}, Radii{0, 5}, Radii{5, 0}, Radii{1, 1}, Radii{5, 3}, Radii{3, 5},
                                           Radii{160, 222}, Radii{765, 765}, Radii{32768, 32768}, Radii{40000, 30000},
                                           Radii{1 << 22, 3}, Radii{3, 1 << 22}));

// No pel sticks out alone at the ends of an ellipse's axes: the rows next to the widest reach
// as far, and the top and bottom rows hold more than one pel.
class EllipseEnds : public ::testing::TestWithParam<Radii> {};

TEST_P(EllipseEnds, HaveNoSinglePelSpikes) {
  const auto [a, b] = GetParam();
  EXPECT_EQ(EllipseHalfWidth(a, b, 1), a);
  EXPECT_GE(EllipseHalfWidth(a, b, b), 1);
  EXPECT_LT(EllipseHalfWidth(a, b, b), EllipseHalfWidth(a, b, b - 1)) << "the ends are still round";
}

INSTANTIATE_TEST_SUITE_P(Gpi, EllipseEnds,
                         ::testing::Values(Radii{4, 4}, Radii{35, 22}, Radii{70, 45}, Radii{150, 195}, Radii{300, 200},
                                           Radii{765, 765}));

TEST(RowShapes, RoundedBoxCornersAreQuarterEllipses) {
  // A 41 x 21 box with corners 20 wide and 10 high: radii 10 and 5.
  const RowShape box = RowShape::Box({0, 0}, {40, 20}, 20, 10);
  std::int64_t x0, x1;
  ASSERT_TRUE(box.row(10, x0, x1));  // middle rows are whole
  EXPECT_EQ(x0, 0);
  EXPECT_EQ(x1, 40);
  ASSERT_TRUE(box.row(20, x0, x1));  // the top row is pulled in by the rounded corners
  EXPECT_EQ(x0, 6);
  EXPECT_EQ(x1, 34);
  ASSERT_TRUE(box.row(0, x0, x1));
  EXPECT_EQ(x0, 6);
  EXPECT_EQ(x1, 34);
  ASSERT_TRUE(box.row(15, x0, x1));  // the first row of the corners is whole
  EXPECT_EQ(x0, 0);
  EXPECT_EQ(x1, 40);
  EXPECT_FALSE(box.row(21, x0, x1));
  // Corners larger than the box are limited to half of it.
  const RowShape small = RowShape::Box({0, 0}, {4, 4}, 100, 100);
  ASSERT_TRUE(small.row(2, x0, x1));
  EXPECT_EQ(x0, 0);
  EXPECT_EQ(x1, 4);
}

}  // namespace
