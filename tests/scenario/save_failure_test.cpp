// A profile that cannot be saved: the program starts with its defaults, runs as ever, and says once
// on standard error why the settings cannot be saved, however many saves fail; a save the user
// asked for with OK is also told once in a box on the desktop.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "app/globals.h"
#include "app/profile_access.h"
#include "app/settings.h"
#include "dialogs/colors_dialog.h"
#include "dialogs/options_dialog.h"
#include "dialogs/save_failed_box.h"
#include "platform/window.h"
#include "tests/scenario/dialog_user.h"

namespace scenario {
namespace {

namespace fs = std::filesystem;

class SaveFailureTest : public DialogTest {
 protected:
  fs::path Profile() const { return configHome / "glinter" / "profile"; }

  // Starts, saves three times (twice as the dialogs' OK does, once on closing) and returns what the
  // run said on standard error.
  std::string RunAndSaveThrice() {
    ::testing::internal::CaptureStderr();
    Start();
    RunTicks(2);
    SaveProfile();
    SaveProfile();
    Close();
    return ::testing::internal::GetCapturedStderr();
  }
};

TEST_F(SaveFailureTest, ProfileThatIsAFolderStartsWithDefaultsAndSaysSoOnce) {
  fs::create_directories(Profile() / "something");
  const std::string said = RunAndSaveThrice();
  EXPECT_EQ(said, "scenario_tests: the settings cannot be saved to " + Profile().string() + ": it is a folder\n");
  EXPECT_TRUE(fs::is_directory(Profile() / "something"));
  EXPECT_EQ(eyecolors.clrIris, 9) << "the default colours";
  EXPECT_EQ(eyeoptions.bBlinkSeconds, 30) << "the default options";
}

TEST_F(SaveFailureTest, FolderThatIsAFileSaysSoOnce) {
  fs::create_directories(configHome);
  std::ofstream(configHome / "glinter") << "a file where the folder should be";
  const std::string said = RunAndSaveThrice();
  EXPECT_EQ(said, "scenario_tests: the settings cannot be saved to " + Profile().string() + ": " +
                      (configHome / "glinter").string() + " is not a folder\n");
}

// OK in Options puts the new look in force; the failed save is told in a box owned by the eyes and
// clear of them, once: OK in Colors later fails as well, and says nothing more.
TEST_F(SaveFailureTest, OkWhenTheSaveFailsTellsOnceInABoxClearOfTheEyes) {
  fs::create_directories(Profile() / "something");
  ::testing::internal::CaptureStderr();
  Start();
  RunTicks(2);
  const RECTL rclEyes = ScreenRect(hwndClient);

  std::string told;
  int cSecondLinePels = 0;
  RECTL rclBox{};
  HWND hwndOwner = NULLHANDLE;
  RunDialog(IDD_OPTIONS, {
                             [&](HWND hwndDlg) { Click(hwndDlg, IDO_BLOODSHOT); },
                             [&](HWND hwndDlg) {
                               Click(hwndDlg, IDO_OK);
                               AwaitDialog(IDD_SAVEFAILED);
                             },
                             [&](HWND hwndBox) {
                               CHAR sz[512] = "";
                               WinQueryWindowText(WinWindowFromID(hwndBox, IDC_SAVEFAILEDWHY), sizeof sz, sz);
                               told = sz;
                               // Too long for one line, the reason goes on on the next: the second
                               // of the text's four lines has black pels.
                               HWND hwndWhy = WinWindowFromID(hwndBox, IDC_SAVEFAILEDWHY);
                               RECTL rcl = ScreenRect(hwndWhy);
                               LONG cyLine = (rcl.yTop - rcl.yBottom) / 4;
                               for (LONG y = rcl.yTop - 2 * cyLine; y < rcl.yTop - cyLine; y++) {
                                 for (LONG x = rcl.xLeft; x < rcl.xRight; x++) {
                                   cSecondLinePels += SurfaceColor(hwndWhy, {x, y}) == 0x000000;
                                 }
                               }
                               rclBox = ScreenRect(hwndBox);
                               hwndOwner = WinQueryWindow(hwndBox, QW_OWNER, FALSE);
                               PressKey(VK_ENTER);
                             },
                         });
  EXPECT_EQ(BOOL{eyeoptions.fBloodshot}, 1) << "the new look is in force";
  EXPECT_EQ(told, "The settings cannot be saved to " + Profile().string() + ": it is a folder.");
  EXPECT_GT(cSecondLinePels, 20) << "the reason is not broken into lines";
  EXPECT_EQ(hwndOwner, hwndClient);
  RECTL rclOverlap;
  EXPECT_FALSE(WinIntersectRect(hab, &rclOverlap, &rclBox, &rclEyes)) << "the box covers the eyes";

  RunDialog(IDD_COLORS, {[&](HWND hwndDlg) { Click(hwndDlg, IDC_OK); }});
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "scenario_tests: the settings cannot be saved to " + Profile().string() + ": it is a folder\n");
}

}  // namespace
}  // namespace scenario
