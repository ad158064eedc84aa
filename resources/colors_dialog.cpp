// The Colors dialog: the eye part buttons on the left, the 16 colour buttons on the right (ids
// running down each column), OK, Cancel and Defaults along the bottom.
#include "resources/colors_dialog.h"

#include <iterator>

#include "platform/window.h"

namespace {

constexpr ULONG kCentredText = WS_VISIBLE | SS_TEXT | DT_CENTER;
constexpr ULONG kPush = WS_VISIBLE | BS_PUSHBUTTON;
constexpr ULONG kRadio = WS_VISIBLE | BS_AUTORADIOBUTTON;

constexpr DLGTITEM kItems[] = {
    {WC_STATIC, 480, "Select an eye part,", kCentredText | WS_GROUP, 7, 96, 149, 8, 0, 0},
    {WC_STATIC, 481, "then choose a color.", kCentredText | WS_GROUP, 7, 87, 149, 8, 0, 0},
    {WC_BUTTON, 450, "OK", kPush | WS_GROUP | WS_TABSTOP, 9, 5, 42, 13, 0, 0},
    {WC_BUTTON, 451, "Cancel", kPush | BS_DEFAULT, 58, 5, 42, 13, 0, 0},
    {WC_BUTTON, 452, "Defaults", kPush, 107, 5, 42, 13, 0, 0},
    {WC_BUTTON, 401, "Eyeliner", kRadio | WS_GROUP | WS_TABSTOP, 9, 76, 73, 9, 0, 0},
    {WC_BUTTON, 406, "Eyelid", kRadio, 9, 67, 73, 9, 0, 0},
    {WC_BUTTON, 402, "Eyeball", kRadio, 9, 58, 73, 9, 0, 0},
    {WC_BUTTON, 403, "Iris", kRadio, 9, 49, 73, 9, 0, 0},
    {WC_BUTTON, 404, "Pupil", kRadio, 9, 40, 73, 9, 0, 0},
    {WC_BUTTON, 405, "Gleam", kRadio, 9, 31, 73, 9, 0, 0},
    {WC_BUTTON, 407, "Blood vessels", kRadio, 9, 22, 73, 9, 0, 0},
    {WC_BUTTON, 410, "", kPush | WS_GROUP | WS_TABSTOP, 85, 66, 16, 13, 0, 0},
    {WC_BUTTON, 411, "", kPush, 85, 54, 16, 13, 0, 0},
    {WC_BUTTON, 412, "", kPush, 85, 42, 16, 13, 0, 0},
    {WC_BUTTON, 413, "", kPush, 85, 30, 16, 13, 0, 0},
    {WC_BUTTON, 414, "", kPush, 101, 66, 16, 13, 0, 0},
    {WC_BUTTON, 415, "", kPush, 101, 54, 16, 13, 0, 0},
    {WC_BUTTON, 416, "", kPush, 101, 42, 16, 13, 0, 0},
    {WC_BUTTON, 417, "", kPush, 101, 30, 16, 13, 0, 0},
    {WC_BUTTON, 418, "", kPush, 117, 66, 16, 13, 0, 0},
    {WC_BUTTON, 419, "", kPush, 117, 54, 16, 13, 0, 0},
    {WC_BUTTON, 420, "", kPush, 117, 42, 16, 13, 0, 0},
    {WC_BUTTON, 421, "", kPush, 117, 30, 16, 13, 0, 0},
    {WC_BUTTON, 422, "", kPush, 133, 66, 16, 13, 0, 0},
    {WC_BUTTON, 423, "", kPush, 133, 54, 16, 13, 0, 0},
    {WC_BUTTON, 424, "", kPush, 133, 42, 16, 13, 0, 0},
    {WC_BUTTON, 425, "", kPush, 133, 30, 16, 13, 0, 0},
};

}  // namespace

// clang-format off
const DLGTEMPLATE kColorsDialog = {
    400, "Glinter - Select eye colors", FS_BORDER | FS_NOBYTEALIGN, WS_VISIBLE | WS_CLIPSIBLINGS | WS_SAVEBITS,
    FCF_TITLEBAR, 0, 0, 158, 109, kItems, static_cast<USHORT>(std::size(kItems)),
};
// clang-format on
