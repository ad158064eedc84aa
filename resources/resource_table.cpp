// Glinter's resources, as the window system finds them.
#include "platform/resources.h"
#include "resources/program_icon.h"

const RESOURCETABLE& WinQueryProgramResources() {
  static const RESOURCETABLE table = {&kProgramIcon, nullptr, nullptr};
  return table;
}
