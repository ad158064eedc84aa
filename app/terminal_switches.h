// For terminal users: arguments that begin with "--" are long options, answered before anything
// else happens, with no display needed. Every other argument is left to ParseArguments.
#pragma once

#include <optional>
#include <ostream>

// The first argument (from argv[1] on) that begins with "--" decides: "--help" and "--version"
// are answered on out, with status 0; any other is a long option the program does not have, said
// on err, with status 2. The result is the status the program is to end with, or nothing when no
// argument begins with "--".
std::optional<int> AnswerTerminalSwitch(int argc, char* argv[], std::ostream& out, std::ostream& err);
