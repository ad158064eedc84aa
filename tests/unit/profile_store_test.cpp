// The user profile file: format, what a write keeps, damaged files, refusals and failed writes.
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hand_written_profile.h"
#include "platform/profile.h"
#include "platform/profile/profile_location.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<unsigned char>;

// Saves an environment variable and puts it back when the test ends.
class SavedVariable {
 public:
  // The value is copied at once because a later setenv or unsetenv of the same variable may
  // invalidate the pointer that getenv returned.
  explicit SavedVariable(const char* name) : name_(name) {
    if (const char* value = std::getenv(name)) value_ = value;
  }
  // A variable that was unset before the test is unset again rather than set to an empty string,
  // since the two are different states for code that asks getenv.
  ~SavedVariable() {
    if (value_)
      ::setenv(name_, value_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  // Only the pointer is kept and the destructor uses it again, so the name must outlive this
  // object; the fixture passes string literals.
  const char* name_;
  // Holds nothing when the variable was unset; a variable set to "" is kept as an empty string.
  std::optional<std::string> value_;
};

// Each test works in a fresh folder under /tmp, with XDG_CONFIG_HOME pointing into it, so the real
// profile of the user is not touched. The SavedVariable members are built before SetUp changes the
// environment and destroyed after TearDown, which is what puts the old values back.
class ProfileStore : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X characters in place, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/glinter-profile-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root_ = pattern;
    ::setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
  }
  void TearDown() override {
    // The overloads that take an error code do not throw, so trouble while cleaning up does not
    // fail a test that has passed. The owner's rights on the root are restored first because
    // removing its entries needs them.
    std::error_code error;
    fs::permissions(root_, fs::perms::owner_all, error);
    fs::remove_all(root_, error);
  }

  // Matches the XDG_CONFIG_HOME that SetUp sets. A test that points the variable elsewhere has to
  // build its own path, as NewFileAndFoldersArePrivate does.
  fs::path ProfilePath() const { return root_ / "config" / "glinter" / "profile"; }

  // Puts the text there without going through the profile functions, so a test can start from
  // content that they would not write. The temporary stream is closed at the end of its statement,
  // so the whole text is in the file on return.
  void PutFile(const std::string& text) {
    fs::create_directories(ProfilePath().parent_path());
    std::ofstream(ProfilePath(), std::ios::binary) << text;
  }
  // A file that cannot be opened gives an empty string, just as an empty file does, so a test for
  // absence must use fs::exists instead.
  std::string FileText() const {
    std::ifstream in(ProfilePath(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The order of the names is unspecified, which does not matter to callers that expect a single
  // entry. The iterator throws if the folder does not exist.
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
    // The buffer is one byte longer than the call is told, and that last byte is a guard. For
    // cbBuffer 28 there are 29 bytes, and index 28 must still be 0xEE afterwards.
    Bytes buffer(cbBuffer + 1, 0xEE);
    ULONG cb = cbBuffer;
    // cb carries the capacity in and the delivered length out. The BOOL result is dropped here, so
    // an empty result stands for a failed query as well as for a stored empty value; tests that
    // must tell them apart call the function directly.
    PrfQueryProfileData(HINI_USERPROFILE, app, key, buffer.data(), &cb);
    EXPECT_LE(cb, cbBuffer);
    EXPECT_EQ(buffer[cbBuffer], 0xEE) << "wrote past the buffer";
    return Bytes(buffer.begin(), buffer.begin() + cb);
  }

  fs::path root_;
  // Saved in every test, because some tests change XDG_CONFIG_HOME or HOME again after SetUp.
  SavedVariable savedXdg_{"XDG_CONFIG_HOME"};
  SavedVariable savedHome_{"HOME"};
};

TEST_F(ProfileStore, ValuesReadBackAsWrittenFromAPersonReadableFile) {
  const Bytes colors{0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x09, 0, 0, 0};
  const Bytes options{0x00, 0x1E, 0x01};
  ASSERT_TRUE(Write("Glinter", "Colors", colors));
  ASSERT_TRUE(Write("Glinter", "Options", options));
  ASSERT_TRUE(Write("Other program", "Colors", Bytes{0x42}));
  // Two bytes take the place of twelve, so anything left over from the longer value would show up
  // in the query and in the file text below.
  ASSERT_TRUE(Write("Glinter", "Colors", Bytes{0x01, 0x02}));  // replaces

  EXPECT_EQ(Query("Glinter", "Colors"), (Bytes{0x01, 0x02}));
  EXPECT_EQ(Query("Glinter", "Options"), options);
  EXPECT_EQ(Query("Other program", "Colors"), Bytes{0x42});
  // The exact text fixes the format: upper-case hex pairs parted by one blank, sections and keys
  // in the order of their first write, and an empty line between sections. Colors was written
  // again after Options but keeps its place above it.
  EXPECT_EQ(FileText(),
            "[Glinter]\n"
            "Colors=01 02\n"
            "Options=00 1E 01\n"
            "\n"
            "[Other program]\n"
            "Colors=42\n");
}

TEST_F(ProfileStore, MissingFileSectionOrKeyDeliversNothing) {
  // At this point neither the file nor its folders exist, since SetUp makes only the root.
  EXPECT_EQ(Query("Glinter", "Colors"), Bytes{});
  PutFile("[Glinter]\nOptions=00\n");
  EXPECT_EQ(Query("Glinter", "Colors"), Bytes{});
  EXPECT_EQ(Query("Elsewhere", "Options"), Bytes{});
  // Starts at a value other than 0, so the check below proves that the call itself set the length
  // to 0 when it failed.
  ULONG cb = 5;
  EXPECT_FALSE(PrfQueryProfileData(HINI_USERPROFILE, "Glinter", "Colors", Bytes(5).data(), &cb));
  EXPECT_EQ(cb, 0u);
}

TEST_F(ProfileStore, ValueLongerThanTheBufferIsNotDelivered) {
  ASSERT_TRUE(Write("Glinter", "Colors", Bytes(30, 0x11)));
  // A buffer that is too small gets nothing rather than the first 28 bytes. 30 is the exact fit,
  // and with 31 the length still comes back as 30.
  EXPECT_EQ(Query("Glinter", "Colors", 28), Bytes{});
  EXPECT_EQ(Query("Glinter", "Colors", 30), Bytes(30, 0x11));
  EXPECT_EQ(Query("Glinter", "Colors", 31), Bytes(30, 0x11));
}

TEST_F(ProfileStore, EmptyValueIsStoredAndReadAsZeroBytes) {
  ASSERT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, "Glinter", "Empty", nullptr, 0));
  EXPECT_EQ(FileText(), "[Glinter]\nEmpty=\n");
  ULONG cb = 4;
  Bytes buffer(4);
  // A stored empty value succeeds with length 0, while a missing key fails with length 0; only the
  // BOOL result tells them apart.
  EXPECT_TRUE(PrfQueryProfileData(HINI_USERPROFILE, "Glinter", "Empty", buffer.data(), &cb));
  EXPECT_EQ(cb, 0u);
}

// A write changes the one line of its key, or adds it, and leaves every other line as it was.
struct KeepCase {
  // Also becomes the end of the test's name, so it must be unique among the cases and made of
  // letters, digits and underscores.
  const char* name;
  // A std::string because one case holds zero bytes, at which a C string would end.
  std::string before;
  const char* app;
  const char* key;
  std::string after;
};

// GoogleTest finds this by the argument's type and uses it when it describes the parameter;
// otherwise it would print the raw bytes of the struct.
void PrintTo(const KeepCase& c, std::ostream* os) { *os << c.name; }

class ProfileStoreKeeps : public ProfileStore, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(ProfileStoreKeeps, EverythingButTheKeyLine) {
  const KeepCase& c = GetParam();
  PutFile(c.before);
  // Every case writes the same two bytes, which is why each expected text holds AB 01 where the
  // key belongs.
  ASSERT_TRUE(Write(c.app, c.key, Bytes{0xAB, 0x01}));
  EXPECT_EQ(FileText(), c.after);
  // Reading must choose the same line that the write changed. With two sections [G] holding k=00
  // and k=11, the write changes the first, and the query has to return AB 01 from there and not 11
  // from the second.
  EXPECT_EQ(Query(c.app, c.key), (Bytes{0xAB, 0x01}));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileStoreKeeps,
    ::testing::Values(
        KeepCase{"ReplacesTheKeyInItsSection", kHandWrittenProfile, "Glinter", "Colors",
                 "# written by hand\nstray line before any section\n[Other]\nColors=00 11\n; a comment\n\n"
                 "[Glinter]\nOptions = not mine\nColors=AB 01\nunknown line\n\n\n[Last]\nx=01\n"},
        KeepCase{"AddsAKeyAfterTheLastLineOfItsSection", kHandWrittenProfile, "Glinter", "Window info",
                 "# written by hand\nstray line before any section\n[Other]\nColors=00 11\n; a comment\n\n"
                 "[Glinter]\nOptions = not mine\nColors=FF\r\nunknown line\nWindow info=AB 01\n\n\n[Last]\nx=01\n"},
        KeepCase{"AddsASectionAtTheEnd", kHandWrittenProfile, "New", "Colors",
                 kHandWrittenProfile + "\n[New]\nColors=AB 01\n"},
        KeepCase{"EndsALastLineThatHadNoLineFeed", "[Glinter]\nColors=00", "Glinter", "Options",
                 "[Glinter]\nColors=00\nOptions=AB 01\n"},
        KeepCase{"OnlyTheFirstOfTwoSectionsOfTheSameName", "[G]\nk=00\n[G]\nk=11\n", "G", "k",
                 "[G]\nk=AB 01\n[G]\nk=11\n"},
        KeepCase{"KeepsBinaryGarbage", std::string("\x7F" "ELF\x01\x00\xFF[\n\x00\x00=\n", 13), "Glinter", "Colors",
                 std::string("\x7F" "ELF\x01\x00\xFF[\n\x00\x00=\n", 13) + "\n[Glinter]\nColors=AB 01\n"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// Reading tolerates what a person may type, and a value that cannot be read delivers 0 bytes.
struct ReadCase {
  const char* name;
  // A std::string so that it can hold a zero byte; the BinaryGarbage case gives its length
  // explicitly, 7 characters of "Colors=" and 3 bytes.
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

// White space may even split the two digits of a byte: " 0 A\t0b \r" reads as 0A 0B. An odd count
// such as 0A0 spoils the whole value and does not deliver the leading 0A. In "Colors =0A" the
// blank belongs to the key, so a query for "Colors" does not find it.
INSTANTIATE_TEST_SUITE_P(Cases, ProfileStoreReads,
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
  // 7919 is odd, so the low byte runs through all 256 values in every 256 steps, and each value
  // occurs 16 times in the 4096 bytes. Line feeds, brackets, equals signs and zero bytes are
  // therefore among them, and the content is the same in every run.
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
  // The buffer really has c.size bytes, so the length passed with it is true even in the
  // over-large case.
  const Bytes value(c.size, 0x5A);
  EXPECT_FALSE(PrfWriteProfileData(HINI_USERPROFILE, c.app, c.key, value.data(), c.size));
  EXPECT_FALSE(fs::exists(ProfilePath())) << "no file is made for a refused write";

  const std::string before = "[Glinter]\nColors=00\n";
  // The second round has a file in place, because a refusal must also leave existing content alone
  // and put no temporary file beside it.
  PutFile(before);
  EXPECT_FALSE(PrfWriteProfileData(HINI_USERPROFILE, c.app, c.key, value.data(), c.size));
  EXPECT_EQ(FileText(), before);
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"profile"});
}

// The size limit is tested from both sides: 65537 bytes are refused here, and the next test stores
// exactly 65536. A key such as a=b would give the line "a=b=5A", in which the end of the key is no
// longer clear, and a line feed would break the line in two.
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
  // The buffer is an exact fit for the value, whose hex text is one line of about 196,000
  // characters.
  EXPECT_EQ(Query("Glinter", "Big", 64 * 1024), value);
}

TEST_F(ProfileStore, FailedWriteLeavesTheOldFileAndNoTemporaryFile) {
  const std::string before = "[Glinter]\nColors=00\n";
  PutFile(before);
  // A file size limit makes the write of a large value fail, for root as well.
  struct sigaction ignore {
  }, previous{};
  // By default SIGXFSZ ends the process when a write passes the file size limit. While it is
  // ignored, the write fails with an error that the store can handle.
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGXFSZ, &ignore, &previous);
  rlimit limit{}, saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  limit = saved;
  // Only the soft limit is lowered, since an ordinary user could not raise a lowered hard limit
  // again. The 8192 bytes written below take more than 24,000 characters as hex, far over 1024.
  limit.rlim_cur = 1024;
  ::setrlimit(RLIMIT_FSIZE, &limit);
  // The result is kept and checked only after the limit and the signal handler are restored; both
  // hold for the whole process and would otherwise affect the test framework's own file output.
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
  // The folder in the profile's place has content, and that must survive the failed write as well.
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

TEST_F(ProfileStore, NewFileAndFoldersArePrivate) {
  ::setenv("XDG_CONFIG_HOME", (root_ / "deeper" / "config").c_str(), 1);
  // With an empty umask the modes found below are the ones the store asked for, not ones that the
  // caller's mask happened to narrow. The mask belongs to the process, so it is restored before
  // the first assertion that can leave the test.
  const mode_t savedMask = ::umask(0);
  const BOOL written = Write("Glinter", "Colors", Bytes{1});
  ::umask(savedMask);
  ASSERT_TRUE(written);
  const fs::path file = root_ / "deeper" / "config" / "glinter" / "profile";
  struct stat status {};
  ASSERT_EQ(::stat(file.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0600u);
  // All three folders are new, because "deeper" did not exist before the write. The root is left
  // out since mkdtemp made it.
  for (const fs::path& folder : {file.parent_path(), root_ / "deeper" / "config", root_ / "deeper"}) {
    ASSERT_EQ(::stat(folder.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0700u) << folder;
  }
}

TEST_F(ProfileStore, ReplacedFileKeepsItsPermissions) {
  PutFile("[Glinter]\n");
  // 0640 differs from the 0600 of a new file, so the check below can pass only if the mode of the
  // old file is carried over.
  fs::permissions(ProfilePath(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(Write("Glinter", "Colors", Bytes{1}));
  struct stat status {};
  ASSERT_EQ(::stat(ProfilePath().c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
}

// A profile that is a symbolic link (a dotfile manager's) is written through to the file at the end
// of its links, which a dangling link gets made, and the links stay.
struct LinkCase {
  const char* name;
  const char* link;    // what the profile links to (ROOT: the temporary root), else relative to its folder
  const char* hop;     // a second link on the way, at <root>/hop, or nullptr
  const char* target;  // the file written, relative to the temporary root
  bool targetExists;
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class ProfileStoreLinks : public ProfileStore, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(ProfileStoreLinks, AreWrittenThroughAndStay) {
  const LinkCase& c = GetParam();
  const fs::path target = root_ / c.target;
  // When the target is not to exist, its folder is not made either, so the write has to create
  // both.
  if (c.targetExists) {
    fs::create_directories(target.parent_path());
    std::ofstream(target) << "[Glinter]\nColors=00\n";
  }
  fs::create_directories(ProfilePath().parent_path());
  std::string link = c.link;
  // The root's name is known only at run time, so the table uses a placeholder: substr(4) drops
  // "ROOT", and "ROOT/hop" becomes the path of hop inside the root.
  if (link.rfind("ROOT", 0) == 0) link = root_.string() + link.substr(4);
  fs::create_symlink(link, ProfilePath());
  if (c.hop != nullptr) fs::create_symlink(c.hop, root_ / "hop");

  ASSERT_TRUE(Write("Glinter", "Options", Bytes{2}));
  EXPECT_TRUE(fs::is_symlink(ProfilePath()));
  // symlink_status does not follow links, so the target itself must be a regular file.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
  // Bytes{0} is one byte of value 0, the old Colors=00 that the write had to keep; Bytes{} means
  // that nothing was delivered, as the file is new.
  EXPECT_EQ(Query("Glinter", "Colors"), c.targetExists ? Bytes{0} : Bytes{});
  EXPECT_EQ(Query("Glinter", "Options"), Bytes{2});
}

// Relative links resolve from the folder that holds them: "../../dotfiles/p" climbs out of
// config/glinter to the root, while the second link lies in the root itself and so needs only
// "dotfiles/p".
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileStoreLinks,
    ::testing::Values(LinkCase{"AbsoluteToAFile", "ROOT/dotfiles/glinter-profile", nullptr, "dotfiles/glinter-profile",
                               true},
                      LinkCase{"RelativeToAFile", "../../dotfiles/p", nullptr, "dotfiles/p", true},
                      LinkCase{"DanglingGetsItsFile", "ROOT/dotfiles/new/p", nullptr, "dotfiles/new/p", false},
                      LinkCase{"DanglingRelative", "../../dotfiles/p", nullptr, "dotfiles/p", false},
                      LinkCase{"ThroughASecondLink", "ROOT/hop", "dotfiles/p", "dotfiles/p", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A save that fails says why, naming the profile, and leaves what is there as it was. Rights are
// taken away from a user who is not root; root keeps every right, so there the write runs in a child
// process that has become the user nobody.
struct FailureCase {
  const char* name;
  // Runs when the profile's folder exists and is still empty, before the test records the state
  // that must survive.
  std::function<void(const fs::path& profile)> arrange;
  // A function and not a string, because some reasons contain the path of the temporary folder,
  // which is known only while the test runs.
  std::function<std::string(const fs::path& profile)> why;
  bool withoutRights;  // the write is run by a user without rights to the folder or file
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class ProfileStoreFails : public ProfileStore, public ::testing::WithParamInterface<FailureCase> {
 protected:
  struct Outcome {
    BOOL written;
    std::string said;
  };
  // Returns the result of the write and what it printed to stderr. The child inherits the
  // environment, so it writes to the same profile path as the parent would.
  Outcome WriteAsUserWithoutRights() {
    if (::geteuid() != 0) {
      ::testing::internal::CaptureStderr();
      const BOOL written = Write("Glinter", "Colors", Bytes{1});
      return Outcome{written, ::testing::internal::GetCapturedStderr()};
    }
    int pipeFds[2];
    // TRUE makes the caller's check for a failed write fail, so a test that could not be set up
    // does not pass by accident.
    if (::pipe(pipeFds) != 0) return Outcome{TRUE, "no pipe"};
    const pid_t child = ::fork();
    if (child == 0) {
      ::dup2(pipeFds[1], STDERR_FILENO);
      ::close(pipeFds[0]);
      const gid_t nobody = 65534;
      // The order matters: after setuid the process may no longer change its groups. Exit code 2
      // marks a failed change of user, apart from 0 for a saved value and 1 for a failed write.
      // _exit keeps the child from running the exit handlers and flushing the buffers it shares by
      // copy with the parent.
      if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(2);
      ::_exit(Write("Glinter", "Colors", Bytes{1}) ? 0 : 1);
    }
    ::close(pipeFds[1]);
    std::string said;
    char buffer[512];
    // Reads until the child has ended and its write end is closed, which is why the parent closed
    // its own copy first. Reading before waitpid keeps a child with much output from blocking on a
    // full pipe.
    for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, got);
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2) << "could not become the user nobody";
    // A child that was ended by a signal counts as not having written.
    return Outcome{WIFEXITED(status) && WEXITSTATUS(status) == 0, said};
  }
};

TEST_P(ProfileStoreFails, SaysWhyAndKeepsTheFile) {
  const FailureCase& c = GetParam();
  fs::create_directories(ProfilePath().parent_path());
  c.arrange(ProfilePath());
  // Looks at the entry itself without following links, so the link loop is recorded as a link
  // instead of raising an error.
  const fs::file_status before = fs::symlink_status(ProfilePath());
  // Only a regular file is read; opening the named pipe for reading would block until a writer
  // came.
  const std::string textBefore = fs::is_regular_file(before) ? FileText() : "";

  Outcome outcome;
  if (c.withoutRights) {
    // The user nobody must reach the folder, as a user reaches the folders of their home.
    fs::permissions(root_, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    // mkdtemp gives the root mode 0700, which would stop another user before the profile's folder.
    // The rights of that folder and of the file stay as the case arranged them, so the failure
    // comes from there.
    fs::permissions(root_ / "config", fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    outcome = WriteAsUserWithoutRights();
  } else {
    ::testing::internal::CaptureStderr();
    outcome.written = Write("Glinter", "Colors", Bytes{1});
    outcome.said = ::testing::internal::GetCapturedStderr();
  }

  EXPECT_FALSE(outcome.written);
  // Only the end is compared, which leaves open what the message begins with. The count below
  // makes sure that it is a single line.
  EXPECT_THAT(outcome.said, ::testing::EndsWith(": the settings cannot be saved to " + ProfilePath().string() + ": " +
                                                c.why(ProfilePath()) + "\n"));
  EXPECT_EQ(std::count(outcome.said.begin(), outcome.said.end(), '\n'), 1) << outcome.said;
  std::error_code ignored;
  // Gives the owner back the rights that a case took from the folder, so that it can be checked
  // here and removed in TearDown.
  fs::permissions(ProfilePath().parent_path(), fs::perms::owner_all, ignored);
  EXPECT_EQ(fs::symlink_status(ProfilePath()).type(), before.type());
  if (fs::is_regular_file(before)) {
    EXPECT_EQ(FileText(), textBefore);
  }
  // Where the folder has been replaced by a file, the overload with an error code gives an empty
  // range instead of throwing, and the loop does not run.
  for (const auto& entry : fs::directory_iterator(ProfilePath().parent_path(), ignored)) {
    EXPECT_NE(entry.path().filename().string().rfind(".profile.", 0), 0u) << "left behind: " << entry.path();
  }
}

void PutText(const fs::path& file, const char* text) { std::ofstream(file, std::ios::binary) << text; }

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileStoreFails,
    ::testing::Values(
        FailureCase{"ProfileIsAFolder", [](const fs::path& p) { fs::create_directory(p); },
                    [](const fs::path&) { return std::string("it is a folder"); }, false},
        FailureCase{"ProfileIsANamedPipe", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); },
                    [](const fs::path&) { return std::string("it is not a regular file"); }, false},
        FailureCase{
            "ProfileIsALinkLoop",
            [](const fs::path& p) {
              // The two links name each other, profile to loop and loop to profile, so following
              // them ends in ELOOP.
              fs::create_symlink("loop", p);
              fs::create_symlink("profile", p.parent_path() / "loop");
            },
            [](const fs::path&) { return "it cannot be read (" + std::generic_category().message(ELOOP) + ")"; },
            false},
        FailureCase{"FolderIsAFile",
                    [](const fs::path& p) {
                      // fs::remove deletes only an empty folder, which this one still is when the
                      // case is arranged.
                      fs::remove(p.parent_path());
                      PutText(p.parent_path(), "not a folder");
                    },
                    [](const fs::path& p) { return p.parent_path().string() + " is not a folder"; }, false},
        FailureCase{
            "FileCannotBeRead",
            [](const fs::path& p) {
              PutText(p, "[Glinter]\nColors=00\n");
              fs::permissions(p, fs::perms::owner_write);
            },
            [](const fs::path&) { return "it cannot be read (" + std::generic_category().message(EACCES) + ")"; },
            true},
        FailureCase{"FolderCannotBeWritten",
                    [](const fs::path& p) {
                      PutText(p, "[Glinter]\nColors=00\n");
                      // The file stays readable for both kinds of user, so the save gets past
                      // reading and fails only when it has to create a file in the folder.
                      fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
                      fs::permissions(p.parent_path(), fs::perms::owner_read | fs::perms::owner_exec |
                                                           fs::perms::others_read | fs::perms::others_exec);
                    },
                    [](const fs::path& p) {
                      return "cannot create a file in " + p.parent_path().string() + ": " +
                             std::generic_category().message(EACCES);
                    },
                    true}),
    [](const auto& info) { return std::string(info.param.name); });

// Temporary files that killed saves left are removed by the next save; nothing else is.
struct LeftoverCase {
  const char* name;
  const char* file;  // in the profile's folder
  bool old;          // older than a save can take
  bool locked;       // a save that is still running holds it
  bool link;         // a symbolic link to a file elsewhere
  bool removed;
};

void PrintTo(const LeftoverCase& c, std::ostream* os) { *os << c.name; }

class ProfileStoreLeftovers : public ProfileStore, public ::testing::WithParamInterface<LeftoverCase> {};

TEST_P(ProfileStoreLeftovers, AreRemovedWhenTheyAreOurs) {
  const LeftoverCase& c = GetParam();
  PutFile("[Glinter]\nColors=00\n");
  const fs::path leftover = ProfilePath().parent_path() / c.file;
  const fs::path elsewhere = root_ / "elsewhere";
  std::ofstream(elsewhere) << "someone's";
  if (c.link)
    fs::create_symlink(elsewhere, leftover);
  else
    std::ofstream(leftover) << "[Glinter]\nCol";
  if (c.old) {
    // Both times are set one minute back, after the content is written, since writing would renew
    // the modification time. AT_SYMLINK_NOFOLLOW ages the link itself and not the file it points
    // to.
    const timespec times[2] = {{::time(nullptr) - 60, 0}, {::time(nullptr) - 60, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, leftover.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
  }
  // A flock belongs to the open file, not to the process, so a save that opens the leftover anew
  // meets this lock even though the same process holds it. It must stay open until the write has
  // returned, because closing it releases the lock.
  const int holder = c.locked ? ::open(leftover.c_str(), O_RDONLY) : -1;
  if (c.locked) {
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  }

  ASSERT_TRUE(Write("Glinter", "Options", Bytes{1}));
  if (holder >= 0) ::close(holder);

  // Asks about the entry itself, so a link that was left in place counts as present whatever it
  // points to.
  EXPECT_EQ(fs::exists(fs::symlink_status(leftover)), !c.removed);
  EXPECT_TRUE(fs::exists(elsewhere));
  EXPECT_EQ(Query("Glinter", "Options"), Bytes{1});
}

// A removable name is ".profile." and six letters or digits, like aB3xY9. One character fewer, or
// a hyphen among them, means the file is not a leftover of a save and stays, however old it is.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileStoreLeftovers,
    ::testing::Values(LeftoverCase{"OldAndUnlocked", ".profile.aB3xY9", true, false, false, true},
                      LeftoverCase{"Young", ".profile.aB3xY9", false, false, false, false},
                      LeftoverCase{"LockedByARunningSave", ".profile.aB3xY9", true, true, false, false},
                      LeftoverCase{"OfAnotherFile", ".settings.aB3xY9", true, false, false, false},
                      LeftoverCase{"NameTooShort", ".profile.aB3xY", true, false, false, false},
                      LeftoverCase{"NameWithOtherCharacters", ".profile.aB3x-9", true, false, false, false},
                      LeftoverCase{"ALinkNamedLikeOurs", ".profile.aB3xY9", true, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the profile is looked for.
TEST_F(ProfileStore, LocationFollowsXdgConfigHomeThenHome) {
  using platform::profile::UserProfilePath;
  ::setenv("HOME", "/home/someone", 1);

  ::setenv("XDG_CONFIG_HOME", "/elsewhere/cfg", 1);
  EXPECT_EQ(UserProfilePath(), fs::path("/elsewhere/cfg/glinter/profile"));
  ::setenv("XDG_CONFIG_HOME", "", 1);
  // An empty or a relative XDG_CONFIG_HOME is treated as if it were unset, so the path comes from
  // HOME.
  EXPECT_EQ(UserProfilePath(), fs::path("/home/someone/.config/glinter/profile"));
  ::setenv("XDG_CONFIG_HOME", "relative/cfg", 1);
  EXPECT_EQ(UserProfilePath(), fs::path("/home/someone/.config/glinter/profile"));
  ::unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(UserProfilePath(), fs::path("/home/someone/.config/glinter/profile"));

  const passwd* user = ::getpwuid(::getuid());
  ASSERT_NE(user, nullptr);
  // nullptr stands for an unset HOME and "" for an empty one; both must lead to the home folder in
  // the user database. The cast gives both list elements the same type, without which the list
  // could not be deduced. XDG_CONFIG_HOME is still unset here.
  for (const char* home : {static_cast<const char*>(nullptr), ""}) {
    if (home)
      ::setenv("HOME", home, 1);
    else
      ::unsetenv("HOME");
    EXPECT_EQ(UserProfilePath(), fs::path(user->pw_dir) / ".config" / "glinter" / "profile");
  }
}

TEST_F(ProfileStore, WritesGoUnderHomeWhenXdgConfigHomeIsUnset) {
  ::unsetenv("XDG_CONFIG_HOME");
  ::setenv("HOME", (root_ / "home").c_str(), 1);
  // Neither home nor .config exists yet, so the write has to make the whole chain of folders.
  ASSERT_TRUE(Write("Glinter", "Colors", Bytes{7}));
  EXPECT_TRUE(fs::is_regular_file(root_ / "home" / ".config" / "glinter" / "profile"));
  EXPECT_EQ(Query("Glinter", "Colors"), Bytes{7});
}

}  // namespace
