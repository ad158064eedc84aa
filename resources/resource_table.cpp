// Glinter's resources, as the window system finds them.
#include "platform/resources.h"
#include "resources/about_bitmap.h"
#include "resources/about_dialog.h"
#include "resources/colors_dialog.h"
#include "resources/help_dialog.h"
#include "resources/options_dialog.h"
#include "resources/program_icon.h"
#include "resources/save_failed_dialog.h"

namespace {

// The table carries no count, so the null pointer marks the end; add dialogs before it.
const DLGTEMPLATE* const kDialogs[] = {&kAboutDialog,   &kHelpDialog,       &kColorsDialog,
                                       &kOptionsDialog, &kSaveFailedDialog, nullptr};
// The id must match the one spelled in the About box's picture item: 4 + 1 * 256 = 260.
const BITMAPRESOURCE kBitmaps[] = {{260, &kAboutBitmap}, {0, nullptr}};

}  // namespace

const RESOURCETABLE& WinQueryProgramResources() {
  // Built on the first call; later calls return the same object.
  static const RESOURCETABLE table = {&kProgramIcon, kDialogs, kBitmaps};
  return table;
}
