// Dialog 256: the About box. A picture of the eyes above the version, credit and author lines,
// and OK. The box is sized to hold the picture (192 x 64 pels) above the lines at the usual
// desktop font.
#include "resources/about_dialog.h"

#include "app/version.h"
#include "dialogs/about_box.h"
#include "platform/window.h"

namespace {

constexpr ULONG kCentredText = WS_VISIBLE | WS_GROUP | SS_TEXT | DT_CENTER;

// The picture's text names bitmap 260: 0xFF, then 260 low byte first.
constexpr char kBitmap260[] = {'\xFF', '\x04', '\x01', '\0'};

const DLGTITEM kItems[] = {
    {WC_STATIC, 256, szVersionLine, kCentredText, 2, 41, 168, 8, 0, 0},
    {WC_STATIC, 257, "Eyes that follow your pointer around the desktop", kCentredText, 3, 30, 178, 8, 0, 0},
    {WC_STATIC, 258, "Written by the Glinter developers", kCentredText, 3, 20, 166, 8, 0, 0},
    {WC_BUTTON, 259, "OK", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_DEFAULT, 64, 2, 38, 13, 0, 0},
    {WC_STATIC, IDC_ABOUTBITMAP, kBitmap260, WS_VISIBLE | WS_GROUP | SS_BITMAP, 22, 50, 48, 16, 0, 0},
};

}  // namespace

const DLGTEMPLATE kAboutDialog = {
    IDD_ABOUT,
    "About Glinter",
    FS_DLGBORDER | FS_NOBYTEALIGN,
    WS_VISIBLE | WS_CLIPSIBLINGS | WS_SAVEBITS,
    FCF_TITLEBAR,
    0,
    0,
    184,
    88,
    kItems,
    static_cast<USHORT>(sizeof kItems / sizeof kItems[0]),
};
