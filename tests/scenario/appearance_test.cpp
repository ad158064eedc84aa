// The appearance routines: each look shows in the window at once, lids that go up are really
// gone, and an image that a repaint request has thrown away (no tick has drawn it again yet) is
// composed afresh and copied to the window whole.
#include "dialogs/appearance.h"
#include "app/globals.h"
#include "eyes/image.h"
#include "eyes/layout.h"
#include "platform/window.h"
#include "tests/scenario/program_test.h"

namespace scenario {
namespace {

struct AppearanceCase {
  const char* name;
  void (*pfnSet)();
  BYTE bAppearance;
};

class AppearanceTest : public ProgramTest, public testing::WithParamInterface<AppearanceCase> {};

TEST_P(AppearanceTest, OnAnImageNotValidRecomposesAndCopiesAllOfIt) {
  const AppearanceCase& c = GetParam();
  Start();
  RunTicks(2);
  RECTL rclWindow;
  WinQueryWindowRect(hwndClient, &rclWindow);
  POINTL ptlAboveEye = {aptlEyeCenter[0].x, rclWindow.yTop - 2};  // outside the eyeball, inside the window
  WinMapWindowPoints(hwndClient, HWND_DESKTOP, &ptlAboveEye, 1);
  std::uint32_t background = SurfaceColor(hwndClient, ptlAboveEye);

  InvalidateEyes(hwndClient, TRUE);
  host().presents.clear();
  c.pfnSet();

  EXPECT_EQ(eyeoptions.bAppearanceLeft, c.bAppearance);
  EXPECT_EQ(eyeoptions.bAppearanceRight, c.bAppearance);
  EXPECT_TRUE(fImageValid);
  Rect whole = ToSurface(hwndClient, rclWindow);
  bool fWholeShown = false;
  for (const Presented& p : host().presents)
    fWholeShown =
        fWholeShown || (p.rect.x == whole.x && p.rect.y == whole.y && p.rect.cx == whole.cx && p.rect.cy == whole.cy);
  EXPECT_TRUE(fWholeShown);
  EXPECT_EQ(SurfaceColor(hwndClient, ptlAboveEye), background) << "the lid stays inside the eyeball";
}

INSTANTIATE_TEST_SUITE_P(AppearanceTest, AppearanceTest,
                         testing::Values(AppearanceCase{"Alert", SetAppearanceAlert, 0},
                                         AppearanceCase{"Relaxed", [] { SetAppearanceRelaxed(FALSE); }, 1},
                                         AppearanceCase{"Drowsy", SetAppearanceDrowsy, 2}),
                         [](const testing::TestParamInfo<AppearanceCase>& info) {
                           return std::string(info.param.name);
                         });

struct ChangeCase {
  const char* name;
  BYTE bFrom;
  void (*pfnSet)();
  bool fLidOverUpperEyeball;
};

class AppearanceChangeTest : public ProgramTest, public testing::WithParamInterface<ChangeCase> {};

TEST_P(AppearanceChangeTest, ShowsTheNewLidsAtOnce) {
  const ChangeCase& c = GetParam();
  EYEOPTIONS options = DefaultOptions();
  options.bAppearanceLeft = options.bAppearanceRight = c.bFrom;
  StoreOptions(options);
  Start();
  RunTicks(1);
  RECTL rcl = ScreenRect(hwndClient);
  screen().movePointer({(rcl.xLeft + rcl.xRight) / 2, 5});  // the pupils look down
  RunTicks(2);

  c.pfnSet();

  // A sixth of the eye's height above its centre: under a Drowsy lid, clear of a Relaxed one.
  for (LONG iEye = 0; iEye < 2; iEye++) {
    POINTL ptl = {aptlEyeCenter[iEye].x, aptlEyeCenter[iEye].y + arcpEye.lQ / 6};
    WinMapWindowPoints(hwndClient, HWND_DESKTOP, &ptl, 1);
    EXPECT_EQ(SurfaceColor(hwndClient, ptl), c.fLidOverUpperEyeball ? 0x808080u : 0xFFFFFFu) << "eye " << iEye;
  }
}

INSTANTIATE_TEST_SUITE_P(AppearanceTest, AppearanceChangeTest,
                         testing::Values(ChangeCase{"AlertToDrowsy", 0, SetAppearanceDrowsy, true},
                                         ChangeCase{"RelaxedToDrowsy", 1, SetAppearanceDrowsy, true},
                                         ChangeCase{"DrowsyToRelaxed", 2, [] { SetAppearanceRelaxed(FALSE); }, false},
                                         ChangeCase{"DrowsyToAlert", 2, SetAppearanceAlert, false},
                                         ChangeCase{"AlertToRelaxed", 0, [] { SetAppearanceRelaxed(FALSE); }, false}),
                         [](const testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace scenario
