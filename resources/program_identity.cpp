// Glinter's identity, as the window system names it and keeps its profile.
#include "platform/program_identity.h"

#include "app/version.h"

const PROGRAMIDENTITY& WinQueryProgramIdentity() {
  static const PROGRAMIDENTITY identity{"Glinter", "glinter", "Glinter", "glinter", szVersion};
  return identity;
}
