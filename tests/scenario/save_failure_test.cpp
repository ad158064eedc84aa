// A profile that cannot be saved: the program starts with its defaults, runs as ever, and says once
// on standard error why the settings cannot be saved, however many saves fail.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "app/profile_access.h"
#include "app/settings.h"
#include "tests/scenario/program_test.h"

namespace scenario {
namespace {

namespace fs = std::filesystem;

class SaveFailureTest : public ProgramTest {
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

}  // namespace
}  // namespace scenario
