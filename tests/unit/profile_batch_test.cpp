// Writes gathered in a batch: one replacement of the profile file for all of them, leaving the text
// that the same writes one by one leave; refusals, failures, modes and links as for a single write.
#include <errno.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hand_written_profile.h"
#include "platform/harness/install.h"
#include "platform/profile.h"
#include "platform/window.h"
#include "profile_replacements.h"
#include "temporary_profile.h"

namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<unsigned char>;

// The arguments of one write. The application names the section and each byte becomes two hex
// digits: {"Glinter", "Colors", {1}} ends up as the line Colors=01 under [Glinter].
struct Write {
  const char* app;
  const char* key;
  Bytes value;
};

BOOL Store(const Write& write) {
  return PrfWriteProfileData(HINI_USERPROFILE, write.app, write.key, write.value.data(),
                             static_cast<ULONG>(write.value.size()));
}

class ProfileBatch : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::harness::InstallHeadlessHost();
    hab_ = WinInitialize(0);
    ASSERT_NE(hab_, NULLHANDLE);
    // The folder has to be there before a test starts: PutFile's stream does not create it, and
    // FolderEntries throws if it is missing.
    fs::create_directories(profile_.File().parent_path());
  }
  void TearDown() override { WinTerminate(hab_); }

  // Puts the text in the profile's place, or takes the file away (nothing).
  void PutFile(const std::optional<std::string>& text) {
    // Removing first keeps two cases apart: nothing leaves no file at all, while an empty string
    // makes a file of no bytes.
    fs::remove(profile_.File());
    if (text) std::ofstream(profile_.File(), std::ios::binary) << *text;
  }
  // A missing file reads as an empty string, just as an empty file does, so tests of whether a
  // file exists look at FolderEntries instead.
  std::string FileText() const {
    std::ifstream in(profile_.File(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The call takes the buffer's size in cb and puts the value's size there, so a one-byte value
  // read into 28 bytes comes back as one byte, and comparing it also checks its length.
  static Bytes Query(const char* key, ULONG cbBuffer) {
    Bytes buffer(cbBuffer);
    ULONG cb = cbBuffer;
    PrfQueryProfileData(HINI_USERPROFILE, "Glinter", key, buffer.data(), &cb);
    buffer.resize(cb);
    return buffer;
  }
  // The names come in no fixed order, so compare them directly only where at most one is expected.
  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(profile_.File().parent_path())) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  HAB hab_ = NULLHANDLE;
  TemporaryProfile profile_;
};

// The same writes on the same file, once in a batch and once one by one.
struct BatchCase {
  // Becomes part of the test's name, so it must be unique among the cases and made of letters and
  // digits without spaces.
  const char* name;
  std::optional<std::string> before;  // nothing: no file yet
  std::vector<Write> writes;
};

void PrintTo(const BatchCase& c, std::ostream* os) { *os << c.name; }

class ProfileBatchLeaves : public ProfileBatch, public ::testing::WithParamInterface<BatchCase> {};

// The expected text is not spelled out: the single writes are the reference. The batch runs first
// and its result is kept, then the file is put back as it was and the same writes are made one by
// one.
TEST_P(ProfileBatchLeaves, TheTextOfSingleWritesInOneReplacement) {
  const BatchCase& c = GetParam();
  PutFile(c.before);
  // Starts watching only after PutFile, so that making the starting file does not count as a
  // replacement.
  ProfileReplacements watch(profile_.File());
  ASSERT_TRUE(PrfOpenWriteBatch(HINI_USERPROFILE));
  for (const Write& write : c.writes) ASSERT_TRUE(Store(write)) << write.key;
  EXPECT_EQ(watch.Take(), (ProfileReplacements::Counts{0, 0})) << "written before the commit";
  EXPECT_EQ(FileText(), c.before.value_or("")) << "written before the commit";
  ASSERT_TRUE(PrfCommitWriteBatch(HINI_USERPROFILE));
  EXPECT_EQ(watch.Take(), (ProfileReplacements::Counts{1, 1}));
  const std::string batched = FileText();

  PutFile(c.before);
  // The counts are dropped here so that putting the file back is not added to those of the single
  // writes.
  watch.Take();
  for (const Write& write : c.writes) ASSERT_TRUE(Store(write)) << write.key;
  // For the three writes of kSave this expects {3, 3}, against {1, 1} for the batch.
  const int n = static_cast<int>(c.writes.size());
  EXPECT_EQ(watch.Take(), (ProfileReplacements::Counts{n, n})) << "one by one";
  EXPECT_EQ(batched, FileText());
}

// Round brackets matter: Bytes(24, 0x24) is 24 bytes of 0x24, while Bytes{24, 0x24} would be just
// two bytes. The three values differ in length and content, so one stored under the wrong key
// shows.
const Bytes kWindowInfo(24, 0x24);
const Bytes kColors(28, 0x28);
const Bytes kOptions(13, 0x13);
const std::vector<Write> kSave = {
    {"Glinter", "Window info", kWindowInfo}, {"Glinter", "Colors", kColors}, {"Glinter", "Options", kOptions}};

// Ending in a line without its line feed.
const std::string kByHand = kHandWrittenProfile + "last line";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileBatchLeaves,
    ::testing::Values(
        BatchCase{"ASaveIntoNoFile", std::nullopt, kSave},
        BatchCase{"ASaveIntoAnEmptyFile", "", kSave},
        BatchCase{"ASaveOverTheKeysInAnotherOrder", "[Glinter]\nOptions=00\nColors=00\nWindow info=00\n", kSave},
        BatchCase{"ASaveIntoAFileWrittenByHand", kByHand, kSave},
        BatchCase{"ASaveWhereOnlyTheFirstOfTwoSectionsCounts", "[Glinter]\nColors=11\n[Glinter]\nColors=22\n", kSave},
        BatchCase{"OneKeyAlone", kByHand, {{"Glinter", "Colors", kColors}}},
        BatchCase{"TheSameKeyTwiceKeepsTheLast", kByHand,
                  {{"Glinter", "Colors", Bytes{1}}, {"Glinter", "Options", Bytes{}}, {"Glinter", "Colors", Bytes{2}}}},
        BatchCase{"SeveralApplicationsAndNewSections", kByHand,
                  {{"New", "a", Bytes{1}}, {"Other", "Colors", Bytes{2}}, {"Newer", "b", Bytes{3}},
                   {"New", "c", Bytes{4}}}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(ProfileBatch, RefusesWhatASingleWriteRefusesAndWritesTheRest) {
  ASSERT_TRUE(PrfOpenWriteBatch(HINI_USERPROFILE));
  EXPECT_TRUE(Store({"Glinter", "Colors", Bytes{1}}));
  // Refusals come at the write itself, not at the commit, and leave the batch open with what it
  // has gathered. An = in a key or a ] in an application name would clash with the file's own
  // key=value lines and [section] headers.
  EXPECT_FALSE(Store({"Glinter", "Bad=key", Bytes{2}}));
  EXPECT_FALSE(Store({"Bad]app", "Colors", Bytes{3}}));
  // One byte more than 64 KB, 65537 in all, so it is the size that is refused and not the key.
  EXPECT_FALSE(Store({"Glinter", "Big", Bytes(64 * 1024 + 1, 4)}));
  EXPECT_FALSE(PrfWriteProfileData(1, "Glinter", "Options", Bytes{5}.data(), 1)) << "another profile handle";
  ASSERT_TRUE(PrfCommitWriteBatch(HINI_USERPROFILE));
  EXPECT_EQ(FileText(), "[Glinter]\nColors=01\n");
}

TEST_F(ProfileBatch, OneAtATimeAndACommitOfNothingWritesNothing) {
  EXPECT_FALSE(PrfOpenWriteBatch(1)) << "another profile handle";
  ASSERT_TRUE(PrfOpenWriteBatch(HINI_USERPROFILE));
  // The refused second open must not close the first batch or start another beside it.
  EXPECT_FALSE(PrfOpenWriteBatch(HINI_USERPROFILE)) << "one open already";
  EXPECT_TRUE(PrfCommitWriteBatch(HINI_USERPROFILE));
  EXPECT_TRUE(PrfCommitWriteBatch(HINI_USERPROFILE)) << "none open: nothing to write";
  EXPECT_TRUE(FolderEntries().empty()) << "no file made for nothing";

  // Closed by its commit: a write goes to the file at once again.
  ASSERT_TRUE(Store({"Glinter", "Colors", Bytes{1}}));
  EXPECT_EQ(FileText(), "[Glinter]\nColors=01\n");
}

// A failed commit says why once, as a failed write does, and leaves what is there.
TEST_F(ProfileBatch, FailedCommitSaysWhyOnceAndChangesNothing) {
  // A file cannot be renamed over a folder, which makes the commit fail. The inner folder also
  // keeps a plain remove from clearing the way, and later shows that nothing was touched.
  fs::create_directories(profile_.File() / "inside");
  ::testing::internal::CaptureStderr();
  ASSERT_TRUE(PrfOpenWriteBatch(HINI_USERPROFILE));
  for (const Write& write : kSave) EXPECT_TRUE(Store(write)) << "gathered, not yet written";
  const BOOL committed = PrfCommitWriteBatch(HINI_USERPROFILE);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(committed);
  // Comparing the whole captured text, not searching in it, proves that the message came once and
  // that gathering the writes printed nothing.
  EXPECT_EQ(said, std::string(program_invocation_short_name) + ": the settings cannot be saved to " +
                      profile_.File().string() + ": it is a folder\n");
  EXPECT_TRUE(fs::is_directory(profile_.File() / "inside"));
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"profile"}) << "a temporary file left behind";
  CHAR szWhy[256];
  EXPECT_GT(PrfQueryWriteFailure(szWhy, sizeof szWhy), 0u);

  // The failed batch is closed: the next one writes once the place is free.
  fs::remove_all(profile_.File());
  ASSERT_TRUE(PrfOpenWriteBatch(HINI_USERPROFILE));
  for (const Write& write : kSave) ASSERT_TRUE(Store(write));
  EXPECT_TRUE(PrfCommitWriteBatch(HINI_USERPROFILE));
  EXPECT_TRUE(fs::is_regular_file(profile_.File()));
}

// A new profile is private, and a profile that is a symbolic link stays one, written through.
TEST_F(ProfileBatch, MakesPrivateFilesAndWritesThroughLinks) {
  // Removes the folder made by SetUp, still empty at this point, so that the commit has to create
  // it and its mode can be checked too.
  fs::remove(profile_.File().parent_path());
  // With a mask of 077, a file asked for with mode 0666 would come out as 0600 and pass by
  // accident; with 0 the modes are exactly those the profile code asks for.
  const mode_t savedMask = ::umask(0);
  ASSERT_TRUE(PrfOpenWriteBatch(HINI_USERPROFILE));
  for (const Write& write : kSave) ASSERT_TRUE(Store(write));
  const BOOL committed = PrfCommitWriteBatch(HINI_USERPROFILE);
  ::umask(savedMask);
  ASSERT_TRUE(committed);
  struct stat status {};
  ASSERT_EQ(::stat(profile_.File().c_str(), &status), 0);
  // The mask 07777 drops the file type bits from st_mode and leaves the permissions to compare.
  EXPECT_EQ(status.st_mode & 07777, 0600u);
  ASSERT_EQ(::stat(profile_.File().parent_path().c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0700u);

  const fs::path target = profile_.File().parent_path() / "dotfiles" / "profile";
  fs::create_directories(target.parent_path());
  fs::rename(profile_.File(), target);
  // A relative link is resolved from the folder that holds it, not from the current directory, so
  // this one leads to target.
  fs::create_symlink("dotfiles/profile", profile_.File());
  ASSERT_TRUE(PrfOpenWriteBatch(HINI_USERPROFILE));
  ASSERT_TRUE(Store({"Glinter", "Colors", Bytes{7}}));
  ASSERT_TRUE(Store({"Glinter", "Options", Bytes{8}}));
  ASSERT_TRUE(PrfCommitWriteBatch(HINI_USERPROFILE));
  EXPECT_TRUE(fs::is_symlink(profile_.File()));
  // symlink_status does not follow links, so this checks that target itself is still a plain file.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
  // The second batch did not write this key. Finding it shows that the text behind the link was
  // read and kept, not started afresh.
  EXPECT_EQ(Query("Window info", 24), kWindowInfo);
  EXPECT_EQ(Query("Colors", 28), Bytes{7});
  EXPECT_EQ(Query("Options", 13), Bytes{8});
}

// Without the window system's layer there is no batch: each write goes to the file.
TEST(ProfileBatchWithoutTheLayer, CannotBeOpenedAndWritesGoToTheFileOneByOne) {
  // A plain TEST with its own profile, because the SetUp of ProfileBatch would start the window
  // system.
  TemporaryProfile profile;
  fs::create_directories(profile.File().parent_path());
  ProfileReplacements watch(profile.File());
  EXPECT_FALSE(PrfOpenWriteBatch(HINI_USERPROFILE));
  for (const Write& write : kSave) ASSERT_TRUE(Store(write));
  EXPECT_TRUE(PrfCommitWriteBatch(HINI_USERPROFILE)) << "nothing to write";
  EXPECT_EQ(watch.Take(), (ProfileReplacements::Counts{3, 3}));
}

}  // namespace
