// The user profile file: format, what a write keeps, damaged files, refusals and failed writes.
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/profile.h"
#include "platform/profile/profile_location.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<unsigned char>;

// Saves an environment variable and puts it back when the test ends.
class SavedVariable {
 public:
  explicit SavedVariable(const char* name) : name_(name) {
    if (const char* value = std::getenv(name)) value_ = value;
  }
  ~SavedVariable() {
    if (value_) ::setenv(name_, value_->c_str(), 1);
    else ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> value_;
};

class ProfileStore : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/glinter-profile-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root_ = pattern;
    ::setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
  }
  void TearDown() override {
    std::error_code error;
    fs::permissions(root_, fs::perms::owner_all, error);
    fs::remove_all(root_, error);
  }

  fs::path ProfilePath() const { return root_ / "config" / "glinter" / "profile"; }

  void PutFile(const std::string& text) {
    fs::create_directories(ProfilePath().parent_path());
    std::ofstream(ProfilePath(), std::ios::binary) << text;
  }
  std::string FileText() const {
    std::ifstream in(ProfilePath(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(ProfilePath().parent_path())) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  static BOOL Write(const char* app, const char* key, const Bytes& value) {
    return PrfWriteProfileData(HINI_USERPROFILE, app, key, value.data(), static_cast<ULONG>(value.size()));
  }
  // The bytes delivered for a buffer of cbBuffer bytes.
  static Bytes Query(const char* app, const char* key, ULONG cbBuffer = 256) {
    Bytes buffer(cbBuffer + 1, 0xEE);
    ULONG cb = cbBuffer;
    PrfQueryProfileData(HINI_USERPROFILE, app, key, buffer.data(), &cb);
    EXPECT_LE(cb, cbBuffer);
    EXPECT_EQ(buffer[cbBuffer], 0xEE) << "wrote past the buffer";
    return Bytes(buffer.begin(), buffer.begin() + cb);
  }

  fs::path root_;
  SavedVariable savedXdg_{"XDG_CONFIG_HOME"};
  SavedVariable savedHome_{"HOME"};
};

TEST_F(ProfileStore, ValuesReadBackAsWrittenFromAPersonReadableFile) {
  const Bytes colors{0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x09, 0, 0, 0};
  const Bytes options{0x00, 0x1E, 0x01};
  ASSERT_TRUE(Write("Glinter", "Colors", colors));
  ASSERT_TRUE(Write("Glinter", "Options", options));
  ASSERT_TRUE(Write("Other program", "Colors", Bytes{0x42}));
  ASSERT_TRUE(Write("Glinter", "Colors", Bytes{0x01, 0x02}));  // replaces

  EXPECT_EQ(Query("Glinter", "Colors"), (Bytes{0x01, 0x02}));
  EXPECT_EQ(Query("Glinter", "Options"), options);
  EXPECT_EQ(Query("Other program", "Colors"), Bytes{0x42});
  EXPECT_EQ(FileText(),
            "[Glinter]\n"
            "Colors=01 02\n"
            "Options=00 1E 01\n"
            "\n"
            "[Other program]\n"
            "Colors=42\n");
}

TEST_F(ProfileStore, MissingFileSectionOrKeyDeliversNothing) {
  EXPECT_EQ(Query("Glinter", "Colors"), Bytes{});
  PutFile("[Glinter]\nOptions=00\n");
  EXPECT_EQ(Query("Glinter", "Colors"), Bytes{});
  EXPECT_EQ(Query("Elsewhere", "Options"), Bytes{});
  ULONG cb = 5;
  EXPECT_FALSE(PrfQueryProfileData(HINI_USERPROFILE, "Glinter", "Colors", Bytes(5).data(), &cb));
  EXPECT_EQ(cb, 0u);
}

TEST_F(ProfileStore, ValueLongerThanTheBufferIsNotDelivered) {
  ASSERT_TRUE(Write("Glinter", "Colors", Bytes(30, 0x11)));
  EXPECT_EQ(Query("Glinter", "Colors", 28), Bytes{});
  EXPECT_EQ(Query("Glinter", "Colors", 30), Bytes(30, 0x11));
  EXPECT_EQ(Query("Glinter", "Colors", 31), Bytes(30, 0x11));
}

TEST_F(ProfileStore, EmptyValueIsStoredAndReadAsZeroBytes) {
  ASSERT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, "Glinter", "Empty", nullptr, 0));
  EXPECT_EQ(FileText(), "[Glinter]\nEmpty=\n");
  ULONG cb = 4;
  Bytes buffer(4);
  EXPECT_TRUE(PrfQueryProfileData(HINI_USERPROFILE, "Glinter", "Empty", buffer.data(), &cb));
  EXPECT_EQ(cb, 0u);
}

// A write changes the one line of its key, or adds it, and leaves every other line as it was.
struct KeepCase {
  const char* name;
  std::string before;
  const char* app;
  const char* key;
  std::string after;
};

void PrintTo(const KeepCase& c, std::ostream* os) { *os << c.name; }

class ProfileStoreKeeps : public ProfileStore, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(ProfileStoreKeeps, EverythingButTheKeyLine) {
  const KeepCase& c = GetParam();
  PutFile(c.before);
  ASSERT_TRUE(Write(c.app, c.key, Bytes{0xAB, 0x01}));
  EXPECT_EQ(FileText(), c.after);
  EXPECT_EQ(Query(c.app, c.key), (Bytes{0xAB, 0x01}));
}

const std::string kMixed =
    "# written by hand\n"
    "stray line before any section\n"
    "[Other]\n"
    "Colors=00 11\n"
    "; a comment\n"
    "\n"
    "[Glinter]\n"
    "Options = not mine\n"
    "Colors=FF\r\n"
    "unknown line\n"
    "\n"
    "\n"
    "[Last]\n"
    "x=01\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileStoreKeeps,
    ::testing::Values(
        KeepCase{"ReplacesTheKeyInItsSection", kMixed, "Glinter", "Colors",
                 "# written by hand\nstray line before any section\n[Other]\nColors=00 11\n; a comment\n\n"
                 "[Glinter]\nOptions = not mine\nColors=AB 01\nunknown line\n\n\n[Last]\nx=01\n"},
        KeepCase{"AddsAKeyAfterTheLastLineOfItsSection", kMixed, "Glinter", "Window info",
                 "# written by hand\nstray line before any section\n[Other]\nColors=00 11\n; a comment\n\n"
                 "[Glinter]\nOptions = not mine\nColors=FF\r\nunknown line\nWindow info=AB 01\n\n\n[Last]\nx=01\n"},
        KeepCase{"AddsASectionAtTheEnd", kMixed, "New", "Colors",
                 kMixed + "\n[New]\nColors=AB 01\n"},
        KeepCase{"EndsALastLineThatHadNoLineFeed", "[Glinter]\nColors=00", "Glinter", "Options",
                 "[Glinter]\nColors=00\nOptions=AB 01\n"},
        KeepCase{"OnlyTheFirstOfTwoSectionsOfTheSameName", "[G]\nk=00\n[G]\nk=11\n", "G", "k",
                 "[G]\nk=AB 01\n[G]\nk=11\n"},
        KeepCase{"KeepsBinaryGarbage", std::string("\x7F" "ELF\x01\x00\xFF[\n\x00\x00=\n", 13), "Glinter", "Colors",
                 std::string("\x7F" "ELF\x01\x00\xFF[\n\x00\x00=\n", 13) + "\n[Glinter]\nColors=AB 01\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Reading tolerates what a person may type, and a value that cannot be read delivers 0 bytes.
struct ReadCase {
  const char* name;
  std::string line;  // under [Glinter]
  Bytes expected;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ProfileStoreReads : public ProfileStore, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ProfileStoreReads, Value) {
  PutFile("[Glinter]\n" + GetParam().line + "\nOptions=01\n");
  EXPECT_EQ(Query("Glinter", "Colors"), GetParam().expected);
  EXPECT_EQ(Query("Glinter", "Options"), Bytes{0x01}) << "a bad line spoils only itself";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileStoreReads,
    ::testing::Values(ReadCase{"Plain", "Colors=0A0b", {0x0A, 0x0B}},
                      ReadCase{"WhiteSpaceAnywhere", "Colors= 0 A\t0b \r", {0x0A, 0x0B}},
                      ReadCase{"OddNumberOfDigits", "Colors=0A0", {}},
                      ReadCase{"TruncatedInsideAByte", "Colors=FF FF F", {}},
                      ReadCase{"NonHex", "Colors=0G", {}},
                      ReadCase{"PrefixedHex", "Colors=0x0A", {}},
                      ReadCase{"MissingEquals", "Colors 0A 0B", {}},
                      ReadCase{"KeyWithBlanksIsAnotherKey", "Colors =0A", {}},
                      ReadCase{"BinaryGarbage", std::string("Colors=\x00\xFF\x80", 10), {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileStore, GarbageFileReadsAsEmpty) {
  std::string garbage;
  for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 7919) & 0xFF);
  PutFile(garbage);
  EXPECT_EQ(Query("Glinter", "Colors"), Bytes{});
}

// What the format cannot hold, and over-large values, are refused without touching the file.
struct RefusedCase {
  const char* name;
  const char* app;
  const char* key;
  ULONG size;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class ProfileStoreRefuses : public ProfileStore, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(ProfileStoreRefuses, AndChangesNothing) {
  const RefusedCase& c = GetParam();
  const Bytes value(c.size, 0x5A);
  EXPECT_FALSE(PrfWriteProfileData(HINI_USERPROFILE, c.app, c.key, value.data(), c.size));
  EXPECT_FALSE(fs::exists(ProfilePath())) << "no file is made for a refused write";

  const std::string before = "[Glinter]\nColors=00\n";
  PutFile(before);
  EXPECT_FALSE(PrfWriteProfileData(HINI_USERPROFILE, c.app, c.key, value.data(), c.size));
  EXPECT_EQ(FileText(), before);
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"profile"});
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileStoreRefuses,
                         ::testing::Values(RefusedCase{"KeyWithEquals", "Glinter", "a=b", 1},
                                           RefusedCase{"KeyWithLineFeed", "Glinter", "a\nb", 1},
                                           RefusedCase{"KeyWithCarriageReturn", "Glinter", "a\rb", 1},
                                           RefusedCase{"EmptyKey", "Glinter", "", 1},
                                           RefusedCase{"AppWithBracket", "Gl]inter", "Colors", 1},
                                           RefusedCase{"AppWithLineFeed", "Gl\ninter", "Colors", 1},
                                           RefusedCase{"EmptyApp", "", "Colors", 1},
                                           RefusedCase{"ValueOver64KiB", "Glinter", "Colors", 64 * 1024 + 1},
                                           RefusedCase{"NullKey", "Glinter", nullptr, 1},
                                           RefusedCase{"NullApp", nullptr, "Colors", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileStore, ValueOfExactly64KiBIsStored) {
  const Bytes value(64 * 1024, 0xC3);
  ASSERT_TRUE(Write("Glinter", "Big", value));
  EXPECT_EQ(Query("Glinter", "Big", 64 * 1024), value);
}

TEST_F(ProfileStore, FailedWriteLeavesTheOldFileAndNoTemporaryFile) {
  const std::string before = "[Glinter]\nColors=00\n";
  PutFile(before);
  // A file size limit makes the write of a large value fail, for root as well.
  struct sigaction ignore {}, previous {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGXFSZ, &ignore, &previous);
  rlimit limit{}, saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  limit = saved;
  limit.rlim_cur = 1024;
  ::setrlimit(RLIMIT_FSIZE, &limit);
  const BOOL written = Write("Glinter", "Big", Bytes(8192, 0x77));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::sigaction(SIGXFSZ, &previous, nullptr);

  EXPECT_FALSE(written);
  EXPECT_EQ(FileText(), before);
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"profile"});
}

TEST_F(ProfileStore, WriteFailsWhereTheFileCannotBe) {
  // The profile's place is taken by a folder.
  fs::create_directories(ProfilePath() / "inside");
  EXPECT_FALSE(Write("Glinter", "Colors", Bytes{1}));
  EXPECT_TRUE(fs::is_directory(ProfilePath() / "inside"));
  ULONG cb = 1;
  Bytes buffer(1);
  EXPECT_FALSE(PrfQueryProfileData(HINI_USERPROFILE, "Glinter", "Colors", buffer.data(), &cb));
  EXPECT_EQ(cb, 0u);

  // The profile's folder is a regular file.
  fs::remove_all(ProfilePath().parent_path());
  std::ofstream(ProfilePath().parent_path()) << "not a folder";
  EXPECT_FALSE(Write("Glinter", "Colors", Bytes{1}));
  EXPECT_TRUE(fs::is_regular_file(ProfilePath().parent_path()));
}

TEST_F(ProfileStore, ReadOnlyFolderFailsTheWriteAndKeepsTheFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  const std::string before = "[Glinter]\nColors=00\n";
  PutFile(before);
  fs::permissions(ProfilePath().parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(Write("Glinter", "Colors", Bytes{1}));
  fs::permissions(ProfilePath().parent_path(), fs::perms::owner_all);
  EXPECT_EQ(FileText(), before);
}

TEST_F(ProfileStore, NewFileAndFoldersArePrivate) {
  ::setenv("XDG_CONFIG_HOME", (root_ / "deeper" / "config").c_str(), 1);
  const mode_t savedMask = ::umask(0);
  const BOOL written = Write("Glinter", "Colors", Bytes{1});
  ::umask(savedMask);
  ASSERT_TRUE(written);
  const fs::path file = root_ / "deeper" / "config" / "glinter" / "profile";
  struct stat status {};
  ASSERT_EQ(::stat(file.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0600u);
  for (const fs::path& folder : {file.parent_path(), root_ / "deeper" / "config", root_ / "deeper"}) {
    ASSERT_EQ(::stat(folder.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0700u) << folder;
  }
}

TEST_F(ProfileStore, ReplacedFileKeepsItsPermissions) {
  PutFile("[Glinter]\n");
  fs::permissions(ProfilePath(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(Write("Glinter", "Colors", Bytes{1}));
  struct stat status {};
  ASSERT_EQ(::stat(ProfilePath().c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST_F(ProfileStore, ProfileThatIsALinkStaysALink) {
  const fs::path real = root_ / "dotfiles" / "glinter-profile";
  fs::create_directories(real.parent_path());
  std::ofstream(real) << "[Glinter]\nColors=00\n";
  fs::create_directories(ProfilePath().parent_path());
  fs::create_symlink(real, ProfilePath());

  ASSERT_TRUE(Write("Glinter", "Options", Bytes{2}));
  EXPECT_TRUE(fs::is_symlink(ProfilePath()));
  EXPECT_EQ(Query("Glinter", "Colors"), Bytes{0});
  EXPECT_EQ(Query("Glinter", "Options"), Bytes{2});
}

TEST_F(ProfileStore, UnreadableFileIsNotReplaced) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads unreadable files";
  PutFile("[Glinter]\nColors=00\n");
  fs::permissions(ProfilePath(), fs::perms::owner_write);
  EXPECT_FALSE(Write("Glinter", "Options", Bytes{1}));
  fs::permissions(ProfilePath(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(FileText(), "[Glinter]\nColors=00\n");
}

// Where the profile is looked for.
TEST_F(ProfileStore, LocationFollowsXdgConfigHomeThenHome) {
  using platform::profile::UserProfilePath;
  ::setenv("HOME", "/home/someone", 1);

  ::setenv("XDG_CONFIG_HOME", "/elsewhere/cfg", 1);
  EXPECT_EQ(UserProfilePath(), fs::path("/elsewhere/cfg/glinter/profile"));
  ::setenv("XDG_CONFIG_HOME", "", 1);
  EXPECT_EQ(UserProfilePath(), fs::path("/home/someone/.config/glinter/profile"));
  ::setenv("XDG_CONFIG_HOME", "relative/cfg", 1);
  EXPECT_EQ(UserProfilePath(), fs::path("/home/someone/.config/glinter/profile"));
  ::unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(UserProfilePath(), fs::path("/home/someone/.config/glinter/profile"));

  const passwd* user = ::getpwuid(::getuid());
  ASSERT_NE(user, nullptr);
  for (const char* home : {static_cast<const char*>(nullptr), ""}) {
    if (home) ::setenv("HOME", home, 1);
    else ::unsetenv("HOME");
    EXPECT_EQ(UserProfilePath(), fs::path(user->pw_dir) / ".config" / "glinter" / "profile");
  }
}

TEST_F(ProfileStore, WritesGoUnderHomeWhenXdgConfigHomeIsUnset) {
  ::unsetenv("XDG_CONFIG_HOME");
  ::setenv("HOME", (root_ / "home").c_str(), 1);
  ASSERT_TRUE(Write("Glinter", "Colors", Bytes{7}));
  EXPECT_TRUE(fs::is_regular_file(root_ / "home" / ".config" / "glinter" / "profile"));
  EXPECT_EQ(Query("Glinter", "Colors"), Bytes{7});
}

}  // namespace
