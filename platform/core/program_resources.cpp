// A program without resources of its own gets this empty table; a program's resources, compiled
// into its executable, replace it.
#include "platform/resources.h"

[[gnu::weak]] const RESOURCETABLE& WinQueryProgramResources() {
  static const RESOURCETABLE none{};
  return none;
}
