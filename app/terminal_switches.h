// For terminal users: an argument that is exactly "--help" or "--version" is answered on standard
// output before anything else happens, with no display needed. Every other argument is left to
// ParseArguments.
#pragma once

#include <ostream>

// The first argument (from argv[1] on) that is exactly "--help" or "--version": its answer is
// written to out and the result is true (the program then ends with status 0). false when there
// is none.
bool AnswerTerminalSwitch(int argc, char* argv[], std::ostream& out);
