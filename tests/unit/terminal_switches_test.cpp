// Arguments that begin with "--": --help and --version answered on standard output, any other
// refused on standard error, all before anything else.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/terminal_switches.h"

namespace {

struct Answered {
  std::optional<int> status;  // nothing: the arguments are left to the switch letters
  std::string out;
  std::string err;
};

// Builds an argument list like the one main receives, with the program name first. The vector is
// taken by value because argv points into its strings, so it must not change once the pointers are
// collected.
Answered Answer(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "glinter");
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  // The closing null pointer is not counted: {"--version"} gives a count of 2 and three pointers.
  argv.push_back(nullptr);
  std::ostringstream out;
  std::ostringstream err;
  std::optional<int> status = AnswerTerminalSwitch(static_cast<int>(arguments.size()), argv.data(), out, err);
  return {status, out.str(), err.str()};
}

TEST(TerminalSwitches, HelpAndVersionAnswerOnStandardOutput) {
  Answered version = Answer({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "Glinter 3.0  6/90\n");
  EXPECT_EQ(version.err, "");
  EXPECT_EQ(Answer({"-d", "--version", "--help"}).out, "Glinter 3.0  6/90\n") << "the first of the two answers";

  Answered help = Answer({"x", "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  // The blanks around each letter keep it from matching inside a word of the help text.
  for (const char* mention : {"  D ", "  F ", "  H ", "  T ", "  X ", "  B ", "  ? ", "--version"}) {
    EXPECT_NE(help.out.find(mention), std::string::npos) << mention;
  }
}

TEST(TerminalSwitches, AnyOtherLongOptionIsRefusedWithStatusTwo) {
  struct Case {
    std::vector<std::string> arguments;
    const char* message;
  };
  // Only an exact match is accepted: other case, extra characters, a trailing blank, a shortened
  // name and a bare "--" are all refused. A preceding "-x" is passed over.
  const Case cases[] = {
      {{"--verbose"}, "glinter: unknown option '--verbose' (try --help)\n"},
      {{"-x", "--HELP"}, "glinter: unknown option '--HELP' (try --help)\n"},
      {{"--helpx"}, "glinter: unknown option '--helpx' (try --help)\n"},
      {{"--help "}, "glinter: unknown option '--help ' (try --help)\n"},
      {{"--vers", "--help"}, "glinter: unknown option '--vers' (try --help)\n"},
      {{"--"}, "glinter: unknown option '--' (try --help)\n"},
  };
  for (const Case& c : cases) {
    Answered refused = Answer(c.arguments);
    EXPECT_EQ(refused.status, 2) << c.message;
    EXPECT_EQ(refused.err, c.message);
    EXPECT_EQ(refused.out, "");
  }
  EXPECT_EQ(Answer({"--help", "--verbose"}).status, 0) << "the first long option decides";
}

TEST(TerminalSwitches, SwitchLettersAreLeftToTheParser) {
  // None of these starts with two dashes. "/--verbose" and "-d-x" have dashes further on, while
  // "-" and the empty string are too short to hold two.
  for (const char* other : {"-help", "help", "-?", "/--verbose", "-d-x", "-", ""}) {
    Answered left = Answer({other});
    EXPECT_EQ(left.status, std::nullopt) << other;
    EXPECT_EQ(left.out + left.err, "") << other;
  }
}

}  // namespace
