// Glinter's identity, as the window system names it and keeps its profile.
#include "platform/program_identity.h"

const PROGRAMIDENTITY& WinQueryProgramIdentity() {
  static const PROGRAMIDENTITY identity{"Glinter", "glinter", "Glinter", "glinter", "3.0"};
  return identity;
}
