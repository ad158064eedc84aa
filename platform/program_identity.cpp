// A program without an identity of its own gets this one; a program's own, compiled into its
// executable, replaces it.
#include "platform/program_identity.h"

[[gnu::weak]] const PROGRAMIDENTITY& WinQueryProgramIdentity() {
  static const PROGRAMIDENTITY none{"the program", "program", "Program", "program", ""};
  return none;
}
