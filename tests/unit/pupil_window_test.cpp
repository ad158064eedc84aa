// PlacePupil on an eyes window: the pupil goes to the path or under the pointer, in window
// coordinates, and moves only by 2 pels or more unless forced.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "core_test_support.h"
#include "eyes/layout.h"
#include "eyes/pupil.h"
#include "platform/gpi/ellipse_point.h"
#include "tests/support/geometry_printers.h"

namespace {

// The point of the pupil path as the graphics engine computes it.
POINTL EnginePathPoint(LONG iEye, LONG lDegrees) {
  return platform::gpi::PointOnEllipse(aptlEyeCenter[iEye], arcpPupilPath.lP, arcpPupilPath.lQ, lDegrees);
}

struct PlaceCase {
  const char* name;
  POINTL previous;  // the pupil before, window coordinates
  POINTL pointer;   // screen
  BOOL fForce;
  BOOL redraw;
  POINTL after;
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

// A 200 x 100 eyes window with its lower-left corner at (300, 200) on the screen: the left eye's
// centre is (53, 50), (353, 250) on the screen; its pupil path has radii 24 and 27.
class EyesWindow : public coretest::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    hwnd_ = TopLevel(300, 200, 200, 100);
    RECTL rcl;
    WinQueryWindowRect(hwnd_, &rcl);
    LayoutEyes(&rcl);
    aptlEyeCenterScreen[0] = aptlEyeCenter[0];
    aptlEyeCenterScreen[1] = aptlEyeCenter[1];
    WinMapWindowPoints(hwnd_, HWND_DESKTOP, aptlEyeCenterScreen, 2);
  }
  HWND hwnd_ = NULLHANDLE;
};

class PlacePupilOnWindow : public EyesWindow, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(PlacePupilOnWindow, Case) {
  const PlaceCase& c = GetParam();
  aptlPupil[0] = c.previous;
  POINTL ptlOld{-1, -1};
  EXPECT_EQ(PlacePupil(hwnd_, 0, c.pointer, c.fForce, EnginePathPoint, &ptlOld), c.redraw);
  EXPECT_EQ(aptlPupil[0], c.after);
  EXPECT_EQ(ptlOld, c.previous);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlacePupilOnWindow,
    ::testing::Values(PlaceCase{"PointerAtTheCentre", {0, 0}, {353, 250}, FALSE, TRUE, {53, 50}},
                      PlaceCase{"PointerInsideThePath", {0, 0}, {360, 255}, FALSE, TRUE, {60, 55}},
                      PlaceCase{"LevelToTheLeft", {0, 0}, {100, 250}, FALSE, TRUE, {29, 50}},
                      PlaceCase{"StraightBelow", {0, 0}, {353, 10}, FALSE, TRUE, {53, 23}},
                      PlaceCase{"OnePelMoveIsNotDrawn", {60, 55}, {361, 256}, FALSE, FALSE, {60, 55}},
                      PlaceCase{"OnePelMoveIsDrawnWhenForced", {60, 55}, {361, 256}, TRUE, TRUE, {61, 56}},
                      PlaceCase{"SamePlaceForced", {60, 55}, {360, 255}, TRUE, TRUE, {60, 55}},
                      PlaceCase{"TwoPelMove", {60, 55}, {362, 255}, FALSE, TRUE, {62, 55}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EyesWindow, EyesKeepTheirOwnPupils) {
  POINTL ptlOld;
  ASSERT_TRUE(PlacePupil(hwnd_, 1, POINTL{450, 252}, FALSE, EnginePathPoint, &ptlOld));
  EXPECT_EQ(aptlPupil[1], (POINTL{150, 52}));
  EXPECT_EQ(aptlPupil[0], (POINTL{0, 0}));
}

}  // namespace
