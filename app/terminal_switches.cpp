/*
 * Looks for a long option and turns it into an exit status for main, which opens the desktop only
 * when the result is empty. The function writes to the streams it is given and leaves ending the
 * process to its caller.
 */
#include "app/terminal_switches.h"

#include <cstring>

#include "app/version.h"

static const char szHelp[] =
    "Usage: glinter [switches]\n"
    "\n"
    "A pair of eyes on the desktop that follow the mouse pointer.\n"
    "\n"
    "Switches are single letters, with or without a leading - or /, and may be combined (-dx).\n"
    "They hold for this run only and are never stored. When switches conflict, the rightmost\n"
    "one wins.\n"
    "\n"
    "  D          Disable the hide/show frame function.\n"
    "  F          Start with the frame showing.\n"
    "  H          Start with the frame hidden.\n"
    "  T          Keep the eyes at the top of the z-order while the frame is hidden.\n"
    "  X          Simulate a transparent background while the frame is hidden.\n"
    "  B          Bloodshot eyes.\n"
    "  ?          Show these switches in a box on the desktop, then exit with status 1.\n"
    "  --help     Print this text and exit.\n"
    "  --version  Print the version and exit.\n";

std::optional<int> AnswerTerminalSwitch(int argc, char* argv[], std::ostream& out, std::ostream& err) {
  for (int i = 1; i < argc; i++) {
    // Letter switches are passed over, so "-dx --help" still prints the help.
    if (std::strncmp(argv[i], "--", 2) != 0) continue;
    if (std::strcmp(argv[i], "--help") == 0) {
      out << szHelp;
      // Zero here is a present value, unlike nullopt, so main still ends the program.
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      out << szVersionLine << '\n';
      return 0;
    }
    // Read as switch letters, "--verbose" would turn the eyes bloodshot without a word.
    err << "glinter: unknown option '" << argv[i] << "' (try --help)\n";
    // A bare "--" or "--helpme" also lands here, since the names must match exactly.
    return 2;
  }
  return std::nullopt;
}
