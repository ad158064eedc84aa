// Glinter's resources, as the window system finds them.
#include "platform/resources.h"
#include "resources/colors_template.h"
#include "resources/options_template.h"
#include "resources/program_icon.h"

const RESOURCETABLE& WinQueryProgramResources() {
  static const DLGTEMPLATE* const apDialogs[] = {&kColorsTemplate, &kOptionsTemplate, nullptr};
  static const RESOURCETABLE table = {&kProgramIcon, apDialogs, nullptr};
  return table;
}
