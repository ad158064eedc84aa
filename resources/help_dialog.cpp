// Dialog 300: the command-line help box that switch "?" shows. The explanations are black; the
// switch letters keep the default colour of static text.
#include "resources/help_dialog.h"

#include "dialogs/about_box.h"
#include "platform/graphics.h"
#include "platform/window.h"

namespace {

// There is no DT_WORDBREAK here, so an item shows one line. That is why longer sentences are split
// by hand over several items, each of which must fit its width.
constexpr ULONG kText = WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP;

// A text of the box: black, or in the default colour.
constexpr DLGTITEM Black(USHORT id, PCSZ text, SHORT x, SHORT y, SHORT cx, ULONG more = 0) {
  // The last two fields are what make the text black. Extra style bits come in through more; the
  // first line uses it for WS_GROUP.
  return {WC_STATIC, id, text, kText | more, x, y, cx, 8, PP_FOREGROUNDCOLORINDEX, CLR_BLACK};
}
// Zeros in the last two fields set no colour. Letters stand at x 10, clear of the explanations at
// 30.
constexpr DLGTITEM Letter(USHORT id, PCSZ text, SHORT y) { return {WC_STATIC, id, text, kText, 10, y, 10, 8, 0, 0}; }

// Going down, y drops by 8 within a paragraph and by 10 to the next switch: T is at 46, its second
// line at 38, X at 28. A new line means moving up everything above it and raising the box's
// height.
const DLGTITEM kItems[] = {
    Black(270, "The following command arguments may be specified", 3, 118, 230, WS_GROUP),
    Black(271, "for special purposes.   Note that arguments are not", 3, 110, 230),
    Black(272, "remembered and must be respecified each time they", 3, 102, 230),
    Black(273, "are needed.   If conflicting arguments are used the", 3, 94, 230),
    Black(274, "rightmost one prevails.", 3, 86, 230),
    Letter(275, "D", 76),
    Black(276, "Disable the 'hide/show frame' function.", 30, 76, 180),
    Letter(277, "F", 66),
    Black(278, "Start with the frame showing.", 30, 66, 180),
    Letter(280, "H", 56),
    Black(281, "Start with the frame hidden.", 30, 56, 180),
    Letter(283, "T", 46),
    Black(284, "Try to keep the client area at the top of", 30, 46, 180),
    Black(285, "the Z-order when the frame is hidden.", 30, 38, 180),
    Letter(286, "X", 28),
    Black(287, "Simulate a transparent background effect", 30, 28, 180),
    Black(288, "when the frame is hidden.", 30, 20, 180),
    {WC_BUTTON, 289, "OK", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_DEFAULT, 96, 2, 38, 13, 0, 0},
};

}  // namespace

// Opens at 100, 100, and its width of 235 just holds the widest lines, which end at 233.
const DLGTEMPLATE kHelpDialog = {
    IDD_HELP,
    "Glinter - Command line arguments",
    FS_DLGBORDER | FS_NOBYTEALIGN,
    WS_VISIBLE | WS_CLIPSIBLINGS | WS_SAVEBITS,
    FCF_TITLEBAR,
    100,
    100,
    235,
    130,
    kItems,
    static_cast<USHORT>(sizeof kItems / sizeof kItems[0]),
};
