// Loading and saving the settings with a window system: the tracking limits from the screen, and
// the placement, colours and options a save stores from a frame, in one replacement of the file.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/globals.h"
#include "app/profile_access.h"
#include "app/settings.h"
#include "core_test_support.h"
#include "platform/host/headless/headless_host.h"
#include "platform/core/layer.h"
#include "platform/profile.h"
#include "profile_replacements.h"
#include "temporary_profile.h"

namespace {

// The records are packed, so their fields are compared as values (unary +), never bound to a
// reference that could be misaligned.

std::string FileText(const std::filesystem::path& file) {
  // Binary mode keeps line ends as they are, since callers compare the text exactly. A file that
  // cannot be opened gives an empty string, not an error.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Reads the value straight from the profile, past the loading rules, so the tests see what the
// save wrote. The function returns a value, which rules out the ASSERT macros; after a failed read
// it goes on and returns what the buffer holds, initially 0x5A bytes.
template <typename Record>
Record Stored(PCSZ key) {
  Record record;
  std::memset(&record, 0x5A, sizeof record);
  // The size goes in as the room in the buffer and comes back as the length read, so the check
  // below notices a value shorter than the record.
  ULONG cb = sizeof record;
  EXPECT_TRUE(PrfQueryProfileData(HINI_USERPROFILE, "Glinter", key, &record, &cb));
  EXPECT_EQ(cb, sizeof record);
  return record;
}

// The limits on screens of even and odd sizes.
class TrackingLimits : public ::testing::TestWithParam<SIZEL> {
 protected:
  // The test builds the window system itself because the screen size is its parameter. The host
  // with that size is installed before WinInitialize, and the queue needs the anchor block that
  // call returns.
  void SetUp() override {
    ASSERT_TRUE(platform::core::InstallHost(std::make_unique<platform::host::headless::HeadlessHost>(GetParam())));
    hab_ = WinInitialize(0);
    hmq_ = WinCreateMsgQueue(hab_, 0);
  }
  void TearDown() override {
    WinDestroyMsgQueue(hmq_);
    WinTerminate(hab_);
  }
  HAB hab_ = NULLHANDLE;
  HMQ hmq_ = NULLHANDLE;
  TemporaryProfile profile_;
};

// Halving is integer division: 1025 x 769 gives limits of 512 and 384. The lower limit is also
// checked against 0, because a button width of 0 would satisfy the comparison with twice itself.
TEST_P(TrackingLimits, HalfTheScreenAndTwoButtons) {
  LoadProfile();
  EXPECT_EQ(cxMaxTrack, GetParam().cx / 2);
  EXPECT_EQ(cyMaxTrack, GetParam().cy / 2);
  EXPECT_EQ(cxMinTrack, 2 * WinQuerySysValue(HWND_DESKTOP, SV_CXMINMAXBUTTON));
  EXPECT_GT(cxMinTrack, 0);
  EXPECT_EQ(+eyeoptions.bBlinkSeconds, 30) << "the records are loaded in the same step";
}

INSTANTIATE_TEST_SUITE_P(Screens, TrackingLimits, ::testing::Values(SIZEL{640, 480}, SIZEL{1025, 769}));

class SaveSettings : public coretest::CoreTest {
 protected:
  // SaveProfile takes its input from globals, so they are set to known values here; a test then
  // changes just the ones it is about.
  void SetUp() override {
    CoreTest::SetUp();
    SetDefaultColors();
    SetDefaultOptions();
    fSmoothTracking = 0;
    fFrameHidden = 0;
  }
  // The handle is cleared before the base class ends the window system, so no later test finds a
  // frame handle from this one.
  void TearDown() override {
    fFrameHidden = 0;
    hwndFrame = NULLHANDLE;
    CoreTest::TearDown();
  }
  // A frame placed at (x, y) with its icon position at (7, 9).
  void Frame(LONG x, LONG y, LONG cx, LONG cy, USHORT fsState = 0) {
    hwndFrame = TopLevel(0, 0, 0, 0, 0);
    // The icon position lives in the frame's window words, from where a save copies it into the
    // record; the tests look for 7 and 9 there.
    WinSetWindowUShort(hwndFrame, QWS_XMINIMIZE, 7);
    WinSetWindowUShort(hwndFrame, QWS_YMINIMIZE, 9);
    // Place, size and state go into one call. For a minimized or maximized frame, x, y, cx and cy
    // thereby become the restore rectangle, which is what the save has to store.
    WinSetWindowPos(hwndFrame, HWND_TOP, x, y, cx, cy, fsState | SWP_SIZE | SWP_MOVE | SWP_ZORDER | SWP_SHOW);
  }

  TemporaryProfile profile_;
};

// The record holds edges, not a size: 100 + 140 = 240 on the right and 50 + 100 = 150 at the top.
// A visible frame in its normal state stores state 0.
TEST_F(SaveSettings, NormalFrameStoresItsRectangleOnTheScreen) {
  Frame(100, 50, 140, 100);
  SaveProfile();
  const auto wi = Stored<WINDOWINFO>("Window info");
  EXPECT_EQ(+wi.rclRestore.xLeft, 100);
  EXPECT_EQ(+wi.rclRestore.yBottom, 50);
  EXPECT_EQ(+wi.rclRestore.xRight, 240);
  EXPECT_EQ(+wi.rclRestore.yTop, 150);
  EXPECT_EQ(+wi.flState, 0u);
  EXPECT_EQ(+wi.xMinimize, 7);
  EXPECT_EQ(+wi.yMinimize, 9);
}

struct StateCase {
  const char* name;
  LONG x;
  USHORT fs;
  // Differs from x when x is negative: -100 is kept as the 16-bit word 65436, and the save widens
  // that word without its sign.
  LONG xLeftStored;
  ULONG flState;
};

void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

class SaveSettingsState : public SaveSettings, public ::testing::WithParamInterface<StateCase> {};

TEST_P(SaveSettingsState, StoresTheRestoreRectangle) {
  const StateCase& c = GetParam();
  Frame(c.x, 200, 140, 100, c.fs);
  SaveProfile();
  const auto wi = Stored<WINDOWINFO>("Window info");
  EXPECT_EQ(+wi.rclRestore.xLeft, c.xLeftStored);
  EXPECT_EQ(+wi.rclRestore.yBottom, 200);
  // The right edge is computed after the widening, so for the frame at -100 it is 65436 + 140 =
  // 65576 and the width stays 140.
  EXPECT_EQ(+wi.rclRestore.xRight, c.xLeftStored + 140);
  EXPECT_EQ(+wi.rclRestore.yTop, 300);
  EXPECT_EQ(+wi.flState, c.flState);
  // Cutting the stored edge to 16 bits gives the real position again: 65436 becomes -100.
  EXPECT_EQ(static_cast<SHORT>(wi.rclRestore.xLeft), static_cast<SHORT>(c.x));
}

INSTANTIATE_TEST_SUITE_P(States, SaveSettingsState,
                         ::testing::Values(StateCase{"Minimized", 300, SWP_MINIMIZE, 300, 0x01000000},
                                           StateCase{"Maximized", 300, SWP_MAXIMIZE, 300, 0x00800000},
                                           // The restore position is widened without sign.
                                           StateCase{"MinimizedLeftOfTheScreen", -100, SWP_MINIMIZE, 65436,
                                                     0x01000000}),
                         [](const auto& info) { return std::string(info.param.name); });

// The stored flag is 1 when the frame is hidden at the save or the live option is set. The three
// saves cover hidden with the option off, shown with it off, and shown with it on.
TEST_F(SaveSettings, HiddenFrameStoresHideAtStartupWhileTheLiveOptionKeepsItsValue) {
  Frame(100, 50, 140, 100);
  eyeoptions.fWink = 1;
  eyecolors.clrIris = 4;

  fFrameHidden = 1;
  SaveProfile();
  EXPECT_EQ(+Stored<EYEOPTIONS>("Options").fHideAtStartup, 1);
  EXPECT_EQ(+Stored<EYEOPTIONS>("Options").fWink, 1);
  EXPECT_EQ(+Stored<EYECOLORS>("Colors").clrIris, 4);
  // The save must put the flag into a copy. Were the live option changed, the next save, with the
  // frame shown, would still store 1.
  EXPECT_EQ(+eyeoptions.fHideAtStartup, 0);

  fFrameHidden = 0;
  SaveProfile();
  EXPECT_EQ(+Stored<EYEOPTIONS>("Options").fHideAtStartup, 0);

  eyeoptions.fHideAtStartup = 1;
  SaveProfile();
  EXPECT_EQ(+Stored<EYEOPTIONS>("Options").fHideAtStartup, 1);
  EXPECT_EQ(+eyeoptions.fHideAtStartup, 1);
}

TEST_F(SaveSettings, WhatIsSavedLoadsBack) {
  Frame(120, 80, 160, 90);
  eyeoptions.bAppearanceLeft = 1;
  eyeoptions.bAppearanceRight = 2;
  eyecolors.clrPupil = 1;  // blue
  SaveProfile();

  // The copies hold what was saved and the live records are then zeroed, so a match after the load
  // can come from the file alone. Comparing with memcmp is exact because the packed records have
  // no padding.
  const EYECOLORS colors = eyecolors;
  const EYEOPTIONS options = eyeoptions;
  std::memset(&eyecolors, 0, sizeof eyecolors);
  std::memset(&eyeoptions, 0, sizeof eyeoptions);
  LoadProfile();
  EXPECT_EQ(std::memcmp(&eyecolors, &colors, sizeof colors), 0);
  EXPECT_EQ(std::memcmp(&eyeoptions, &options, sizeof options), 0);
  EXPECT_EQ(+windowinfo.rclRestore.xLeft, 120);
  // The top edge is 80 + 90 = 170.
  EXPECT_EQ(+windowinfo.rclRestore.yTop, 170);
}

// A save stores the three records and the smooth-following byte in one replacement of the profile
// (one temporary file, one rename), and leaves the text that writing them one by one leaves.
TEST_F(SaveSettings, OneSaveIsOneReplacementWithTheTextOfWritesOneByOne) {
  // The starting text mixes what a save must cope with: a comment, an options value of the wrong
  // length, a line that is no entry, another section, and no newline at the end.
  const std::string before = "# mine\n[Glinter]\nOptions=00\nunknown line\n\n[Other]\nx=01";
  std::filesystem::create_directories(profile_.File().parent_path());
  // The stream is a temporary, closed at the end of the statement, so the text is in the file
  // before anything reads it.
  std::ofstream(profile_.File(), std::ios::binary) << before;
  Frame(100, 50, 140, 100);
  eyeoptions.bBlinkSeconds = 10;
  eyecolors.clrIris = 4;
  fSaveFailed = FALSE;

  ProfileReplacements watch(profile_.File());
  SaveProfile();
  EXPECT_EQ(watch.Take(), (ProfileReplacements::Counts{1, 1}));
  EXPECT_FALSE(fSaveFailed);
  const std::string saved = FileText(profile_.File());
  // The second half writes these stored values again, so both ways put the same bytes under the
  // same keys and the two texts can be compared.
  const WINDOWINFO windowinfoSaved = Stored<WINDOWINFO>("Window info");
  const EYECOLORS eyecolorsSaved = Stored<EYECOLORS>("Colors");
  const EYEOPTIONS eyeoptionsSaved = Stored<EYEOPTIONS>("Options");
  const BYTE bSmoothTracking = Stored<BYTE>("Smooth tracking");
  EXPECT_EQ(+windowinfoSaved.rclRestore.xLeft, 100);
  EXPECT_EQ(+eyecolorsSaved.clrIris, 4);
  EXPECT_EQ(+eyeoptionsSaved.bBlinkSeconds, 10);

  // Both ways must start from the same text. The Take below drops whatever this rewriting counted,
  // so the next count covers the four single writes.
  std::ofstream(profile_.File(), std::ios::binary) << before;
  watch.Take();
  ASSERT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, "Glinter", "Window info", &windowinfoSaved, sizeof(WINDOWINFO)));
  ASSERT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, "Glinter", "Colors", &eyecolorsSaved, sizeof(EYECOLORS)));
  ASSERT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, "Glinter", "Options", &eyeoptionsSaved, sizeof(EYEOPTIONS)));
  ASSERT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, "Glinter", "Smooth tracking", &bSmoothTracking, sizeof(BYTE)));
  EXPECT_EQ(watch.Take(), (ProfileReplacements::Counts{4, 4})) << "one by one";
  EXPECT_EQ(FileText(profile_.File()), saved);
}

TEST_F(SaveSettings, SmoothTrackingIsAByteOfItsOwnAndAnOlderProfileKeepsItsLines) {
  // A profile an older program wrote, with a line and a section no version of this one knows.
  std::filesystem::create_directories(profile_.File().parent_path());
  {
    // The inner block closes the stream, which flushes it, before LoadProfile reads the file.
    std::ofstream file(profile_.File());
    file << "[Glinter]\n"
            "Options=01 02 00 00 3C 00 00 00 00 00 00 00 00\n"
            "Gaze=2A\n"
            "[Other]\n"
            "Key=01\n";
  }
  LoadProfile();
  EXPECT_EQ(fSmoothTracking, FALSE) << "an older profile has no such key";
  // A save reads the placement from the frame, so there has to be one. It is shown, which keeps
  // the hide flag 0 and lets the options line come back unchanged.
  Frame(100, 50, 140, 100);

  fSmoothTracking = TRUE;
  SaveProfile();
  const std::string text = FileText(profile_.File());
  EXPECT_NE(text.find("Smooth tracking=01\n"), std::string::npos) << text;
  // The live options were loaded from this very line, so the save must give the same text. Smooth
  // following kept inside the record would lengthen or alter it.
  EXPECT_NE(text.find("Options=01 02 00 00 3C 00 00 00 00 00 00 00 00\n"), std::string::npos)
      << "the options record keeps its 13 bytes\n"
      << text;
  EXPECT_NE(text.find("Gaze=2A\n"), std::string::npos) << text;
  EXPECT_NE(text.find("[Other]\nKey=01\n"), std::string::npos) << text;

  // Cleared first, so that TRUE after the load can come from the saved byte alone. The blink
  // seconds are the 3C of the options line, 60.
  fSmoothTracking = FALSE;
  LoadProfile();
  EXPECT_EQ(fSmoothTracking, TRUE);
  EXPECT_EQ(+eyeoptions.bBlinkSeconds, 60);

  // Switched off, the setting is still written, as a byte of 0, instead of being removed. The
  // buffer starts as 0x5A so that the 0 has to come from the profile.
  fSmoothTracking = FALSE;
  SaveProfile();
  ULONG cb = 1;
  BYTE b = 0x5A;
  EXPECT_TRUE(PrfQueryProfileData(HINI_USERPROFILE, "Glinter", "Smooth tracking", &b, &cb));
  EXPECT_EQ(cb, 1u);
  EXPECT_EQ(b, 0x00);
}

}  // namespace
