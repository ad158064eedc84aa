// The appearance routines on an image that a repaint request has thrown away but no tick has drawn
// again yet: the whole image is composed afresh and all of it is copied to the window.
#include "app/globals.h"
#include "dialogs/appearance.h"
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
    fWholeShown = fWholeShown || (p.rect.x == whole.x && p.rect.y == whole.y && p.rect.cx == whole.cx && p.rect.cy == whole.cy);
  EXPECT_TRUE(fWholeShown);
  EXPECT_EQ(SurfaceColor(hwndClient, ptlAboveEye), background) << "the lid stays inside the eyeball";
}

INSTANTIATE_TEST_SUITE_P(
    AppearanceTest, AppearanceTest,
    testing::Values(AppearanceCase{"Alert", SetAppearanceAlert, 0},
                    AppearanceCase{"Relaxed", [] { SetAppearanceRelaxed(FALSE); }, 1},
                    AppearanceCase{"Drowsy", SetAppearanceDrowsy, 2}),
    [](const testing::TestParamInfo<AppearanceCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace scenario
