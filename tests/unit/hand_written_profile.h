// A profile file as a person may have edited it: comments, a stray line, other programs' sections,
// a line that is not ours under our own name, a carriage return and blank lines.
#pragma once

#include <string>

inline const std::string kHandWrittenProfile =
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
