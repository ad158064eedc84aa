// --help and --version, answered on standard output before anything else.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/terminal_switches.h"

namespace {

// The answer written for the arguments (after a program name), or nothing when there is none.
std::optional<std::string> Answer(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "glinter");
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::ostringstream out;
  if (!AnswerTerminalSwitch(static_cast<int>(arguments.size()), argv.data(), out)) {
    EXPECT_EQ(out.str(), "") << "nothing written when there is nothing to answer";
    return std::nullopt;
  }
  return out.str();
}

TEST(TerminalSwitches, OnlyTheWholeArgumentCounts) {
  EXPECT_EQ(Answer({"--version"}), "Glinter 3.0  6/90\n");
  EXPECT_EQ(Answer({"-d", "--version", "--help"}), "Glinter 3.0  6/90\n") << "the first of the two answers";
  const std::optional<std::string> help = Answer({"x", "--help"});
  ASSERT_TRUE(help.has_value());
  for (const char* mention : {"  D ", "  F ", "  H ", "  T ", "  X ", "  B ", "  ? ", "--version"}) {
    EXPECT_NE(help->find(mention), std::string::npos) << mention;
  }
  // Everything else is left to the switch letters.
  for (const char* other : {"--HELP", "-help", "--helpx", "--help ", "help", "--vers", "-?"}) {
    EXPECT_EQ(Answer({other}), std::nullopt) << other;
  }
}

}  // namespace
