// Dialog 600: the settings cannot be saved. The first text is filled in when the box opens (the
// file and what failed); both are broken into lines at blanks.
#include "resources/save_failed_dialog.h"

#include "dialogs/save_failed_box.h"
#include "platform/graphics.h"
#include "platform/window.h"

namespace {

constexpr ULONG kWrappedText = WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP | DT_WORDBREAK;

const DLGTITEM kItems[] = {
    {WC_STATIC, IDC_SAVEFAILEDWHY, "", kWrappedText | WS_GROUP, 6, 50, 228, 32, PP_FOREGROUNDCOLORINDEX, CLR_BLACK},
    {WC_STATIC, 602, "What you chose is in force until Glinter ends, but the next start will not have it.",
     kWrappedText, 6, 22, 228, 24, PP_FOREGROUNDCOLORINDEX, CLR_BLACK},
    {WC_BUTTON, 603, "OK", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_DEFAULT, 101, 4, 38, 13, 0, 0},
};

}  // namespace

const DLGTEMPLATE kSaveFailedDialog = {
    IDD_SAVEFAILED,
    "Glinter - Settings not saved",
    FS_DLGBORDER | FS_NOBYTEALIGN,
    WS_VISIBLE | WS_CLIPSIBLINGS | WS_SAVEBITS,
    FCF_TITLEBAR,
    0,
    0,
    240,
    86,
    kItems,
    static_cast<USHORT>(sizeof kItems / sizeof kItems[0]),
};
