// The Colors dialog: the eye part buttons on the left, the 16 colour buttons on the right (ids
// running down each column), OK, Cancel and Defaults along the bottom.
#include "resources/colors_dialog.h"

#include <iterator>

#include "dialogs/colors_dialog.h"
#include "platform/window.h"

namespace {

// DT_CENTER centres each prompt line within its own rectangle. Both rectangles start at 7 and are
// 149 wide, so the two lines share one axis.
constexpr ULONG kCentredText = WS_VISIBLE | SS_TEXT | DT_CENTER;
// Leaves out WS_GROUP and WS_TABSTOP, which an item adds itself when it opens a group. BS_DEFAULT
// goes to Cancel here, not to OK.
constexpr ULONG kPush = WS_VISIBLE | BS_PUSHBUTTON;
// Checking an auto radio button clears the others of its group. The group runs from Eyeliner's
// WS_GROUP to the next one, on the first colour button, so a new eye part must go between them.
constexpr ULONG kRadio = WS_VISIBLE | BS_AUTORADIOBUTTON;

// The order of the items is the keyboard order, and y counts up from the bottom edge. Colour
// button n stands in column n / 4 and row n % 4, at x = 85 + 16 * column and y = 66 - 12 * row:
// button 6 is in column 1, row 2, at 101, 42. IDC_LASTCOLOR takes the sixteenth place, at 133, 30.
constexpr DLGTITEM kItems[] = {
    {WC_STATIC, IDC_PROMPT1, "Select an eye part,", kCentredText | WS_GROUP, 7, 96, 149, 8, 0, 0},
    {WC_STATIC, IDC_PROMPT2, "then choose a color.", kCentredText | WS_GROUP, 7, 87, 149, 8, 0, 0},
    {WC_BUTTON, IDC_OK, "OK", kPush | WS_GROUP | WS_TABSTOP, 9, 5, 42, 13, 0, 0},
    {WC_BUTTON, IDC_CANCEL, "Cancel", kPush | BS_DEFAULT, 58, 5, 42, 13, 0, 0},
    {WC_BUTTON, IDC_DEFAULTS, "Defaults", kPush, 107, 5, 42, 13, 0, 0},
    {WC_BUTTON, IDC_EYELINER, "Eyeliner", kRadio | WS_GROUP | WS_TABSTOP, 9, 76, 73, 9, 0, 0},
    {WC_BUTTON, IDC_EYELID, "Eyelid", kRadio, 9, 67, 73, 9, 0, 0},
    {WC_BUTTON, IDC_EYEBALL, "Eyeball", kRadio, 9, 58, 73, 9, 0, 0},
    {WC_BUTTON, IDC_IRIS, "Iris", kRadio, 9, 49, 73, 9, 0, 0},
    {WC_BUTTON, IDC_PUPIL, "Pupil", kRadio, 9, 40, 73, 9, 0, 0},
    {WC_BUTTON, IDC_GLEAM, "Gleam", kRadio, 9, 31, 73, 9, 0, 0},
    {WC_BUTTON, IDC_BLOODVESSELS, "Blood vessels", kRadio, 9, 22, 73, 9, 0, 0},
    {WC_BUTTON, IDC_FIRSTCOLOR, "", kPush | WS_GROUP | WS_TABSTOP, 85, 66, 16, 13, 0, 0},
    {WC_BUTTON, IDC_FIRSTCOLOR + 1, "", kPush, 85, 54, 16, 13, 0, 0},
    {WC_BUTTON, IDC_FIRSTCOLOR + 2, "", kPush, 85, 42, 16, 13, 0, 0},
    {WC_BUTTON, IDC_FIRSTCOLOR + 3, "", kPush, 85, 30, 16, 13, 0, 0},
    {WC_BUTTON, IDC_FIRSTCOLOR + 4, "", kPush, 101, 66, 16, 13, 0, 0},
    {WC_BUTTON, IDC_FIRSTCOLOR + 5, "", kPush, 101, 54, 16, 13, 0, 0},
    {WC_BUTTON, IDC_FIRSTCOLOR + 6, "", kPush, 101, 42, 16, 13, 0, 0},
    {WC_BUTTON, IDC_FIRSTCOLOR + 7, "", kPush, 101, 30, 16, 13, 0, 0},
    {WC_BUTTON, IDC_FIRSTCOLOR + 8, "", kPush, 117, 66, 16, 13, 0, 0},
    {WC_BUTTON, IDC_FIRSTCOLOR + 9, "", kPush, 117, 54, 16, 13, 0, 0},
    {WC_BUTTON, IDC_FIRSTCOLOR + 10, "", kPush, 117, 42, 16, 13, 0, 0},
    {WC_BUTTON, IDC_FIRSTCOLOR + 11, "", kPush, 117, 30, 16, 13, 0, 0},
    {WC_BUTTON, IDC_FIRSTCOLOR + 12, "", kPush, 133, 66, 16, 13, 0, 0},
    {WC_BUTTON, IDC_FIRSTCOLOR + 13, "", kPush, 133, 54, 16, 13, 0, 0},
    {WC_BUTTON, IDC_FIRSTCOLOR + 14, "", kPush, 133, 42, 16, 13, 0, 0},
    {WC_BUTTON, IDC_LASTCOLOR, "", kPush, 133, 30, 16, 13, 0, 0},
};

}  // namespace

// clang-format off
const DLGTEMPLATE kColorsDialog = {
    IDD_COLORS, "Glinter - Select eye colors", FS_BORDER | FS_NOBYTEALIGN, WS_VISIBLE | WS_CLIPSIBLINGS | WS_SAVEBITS,
    FCF_TITLEBAR, 0, 0, 158, 109, kItems, static_cast<USHORT>(std::size(kItems)),
};
// clang-format on
