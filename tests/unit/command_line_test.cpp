// The command-line switches.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/arguments.h"

namespace {

// Checks how ParseArguments turns switch letters into global flags, and that a question mark ends
// the process instead. Each case clears the globals, passes its arguments through Parse and
// gathers the globals into one Flags value, so a single comparison catches a flag wrongly set as
// well as one missing. Braced expectations rely on this member order.
struct Flags {
  BOOL noHide, frameShown, frameHidden, top, transparent, bloodshot;
  bool operator==(const Flags&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Flags& f) {
  return os << "D" << f.noHide << " F" << f.frameShown << " H" << f.frameHidden << " T" << f.top << " X"
            << f.transparent << " B" << f.bloodshot;
}

void ClearFlags() { fArgNoHide = fArgFrameShown = fArgFrameHidden = fArgTop = fArgTransparent = fArgBloodshot = 0; }

// Runs ParseArguments with a program name in front of the arguments.
void Parse(std::vector<std::string> arguments) {
  // Parsing this entry would set three flags and break the cases that expect kNone. It goes in
  // before any pointer is taken, since inserting can move the strings.
  arguments.insert(arguments.begin(), "-xtb");  // the program name is never examined
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  // The closing null is not part of the count, which is why argc comes from arguments: two
  // switches give argc 3 but four entries in argv.
  argv.push_back(nullptr);
  ParseArguments(static_cast<int>(arguments.size()), argv.data());
}

struct SwitchCase {
  std::vector<std::string> arguments;
  Flags expected;
};

// The quotes keep an empty argument visible when a failing case is printed.
void PrintTo(const SwitchCase& c, std::ostream* os) {
  for (const std::string& argument : c.arguments) *os << "'" << argument << "' ";
}

class CommandLine : public ::testing::TestWithParam<SwitchCase> {
 protected:
  // The flags outlive a case, so one left set could pass for the result of the next.
  void SetUp() override { ClearFlags(); }
};

TEST_P(CommandLine, Flags) {
  Parse(GetParam().arguments);
  EXPECT_EQ((Flags{fArgNoHide, fArgFrameShown, fArgFrameHidden, fArgTop, fArgTransparent, fArgBloodshot}),
            GetParam().expected);
}

constexpr Flags kNone{0, 0, 0, 0, 0, 0};
constexpr Flags kShown{0, 1, 0, 0, 0, 0};
constexpr Flags kHidden{0, 0, 1, 0, 0, 0};
constexpr Flags kNoHideTransparent{1, 0, 0, 0, 1, 0};

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLine,
    ::testing::Values(SwitchCase{{}, kNone},
                      // F and H clear each other: the rightmost decides.
                      SwitchCase{{"-f", "-h"}, kHidden}, SwitchCase{{"-h", "-f"}, kShown}, SwitchCase{{"-fh"}, kHidden},
                      SwitchCase{{"-hf"}, kShown}, SwitchCase{{"/H", "F"}, kShown},
                      // The prefix is optional, several letters may follow it, later prefixes are ignored.
                      SwitchCase{{"dx"}, kNoHideTransparent}, SwitchCase{{"-dx"}, kNoHideTransparent},
                      SwitchCase{{"/D/X"}, kNoHideTransparent}, SwitchCase{{"-d", "-x"}, kNoHideTransparent},
                      SwitchCase{{"-d/x"}, kNoHideTransparent}, SwitchCase{{"--dx"}, kNoHideTransparent},
                      SwitchCase{{"-T", "b"}, Flags{0, 0, 0, 1, 0, 1}}, SwitchCase{{"BTXDFH"}, Flags{1, 0, 1, 1, 1, 1}},
                      // Anything else changes nothing.
                      SwitchCase{{"123"}, kNone}, SwitchCase{{"-qz", "/aceg"}, kNone},
                      SwitchCase{{"", "-", "/"}, kNone}, SwitchCase{{"-\xE4\xC4"}, kNone}));

TEST(CommandLineHelp, QuestionMarkEndsTheProcessWithStatusOne) {
  // Each parse runs in a child process, so its exit does not stop the remaining argument lists.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"-?"}, {"?"}, {"/?"}, {"-x?"}, {"-d", "-?", "-h"}}) {
    EXPECT_EXIT(Parse(arguments), ::testing::ExitedWithCode(1), "") << arguments.front();
  }
}

}  // namespace
