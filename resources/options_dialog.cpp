// The Options dialog: the choices for the whole program at the top (hiding the frame at start-up,
// following the pointer smoothly), then the hidden frame's choices, the blink interval on the left,
// appearance and mouse button 2 on the right, OK and Cancel at the bottom.
#include "resources/options_dialog.h"

#include <iterator>

#include "dialogs/options_dialog.h"
#include "platform/window.h"

namespace {

// OK carries the WS_GROUP and WS_TABSTOP for the pair, so Tab reaches the pair and the arrow keys
// move within it. Cancel is the default button.
constexpr ULONG kPush = WS_VISIBLE | BS_PUSHBUTTON;
// An auto check box toggles itself when clicked and leaves its neighbours alone, so each one is a
// tab stop of its own.
constexpr ULONG kCheck = WS_VISIBLE | BS_AUTOCHECKBOX;
// Three sets use this: the blink interval, Alert to Drowsy, and Blink with Wink. WS_GROUP on the
// first button of each keeps them apart; without it on Alert, choosing Alert would clear the
// chosen interval.
constexpr ULONG kRadio = WS_VISIBLE | BS_AUTORADIOBUTTON;
// Only draws a frame and a title; which buttons belong together is decided by WS_GROUP and item
// order. Frames and buttons are placed separately, so move them together: the mouse button 2 frame
// spans y 19 to 52 around buttons at 35 and 26.
constexpr ULONG kGroupBox = WS_VISIBLE | SS_GROUPBOX;

// clang-format off
constexpr DLGTITEM kItems[] = {
    {WC_BUTTON, IDO_OK, "OK", kPush | WS_GROUP | WS_TABSTOP, 6, 3, 38, 13, 0, 0},
    {WC_BUTTON, IDO_CANCEL, "Cancel", kPush | BS_DEFAULT, 48, 3, 38, 13, 0, 0},
    {WC_BUTTON, IDO_HIDEATSTARTUP, "Hide frame during startup", kCheck | WS_GROUP | WS_TABSTOP, 6, 136, 140, 9, 0, 0},
    {WC_BUTTON, IDO_SMOOTHTRACKING, "Follow the pointer smoothly", kCheck | WS_GROUP | WS_TABSTOP, 6, 127, 140, 9, 0, 0},
    {WC_BUTTON, IDO_TRANSPARENT, "Simulate transparent background", kCheck | WS_GROUP | WS_TABSTOP, 10, 110, 160, 9, 0, 0},
    {WC_BUTTON, IDO_RISEABOVE, "Rise above other windows", kCheck | WS_TABSTOP, 10, 101, 140, 9, 0, 0},
    {WC_STATIC, IDO_HIDDENGROUP, "While frame is hidden", kGroupBox | WS_GROUP, 6, 100, 164, 27, 0, 0},
    {WC_STATIC, IDO_BLINKGROUP, "Blink interval", kGroupBox, 6, 19, 73, 80, 0, 0},
    {WC_STATIC, IDO_APPEARANCEGROUP, "Appearance", kGroupBox, 86, 55, 84, 44, 0, 0},
    {WC_STATIC, IDO_BUTTON2GROUP, "Mouse button 2", kGroupBox, 86, 19, 84, 33, 0, 0},
    {WC_BUTTON, IDO_BLINKNEVER, "Never", kRadio | WS_GROUP | WS_TABSTOP, 10, 83, 50, 9, 0, 0},
    {WC_BUTTON, IDO_BLINK10, "10 seconds", kRadio, 10, 74, 67, 9, 0, 0},
    {WC_BUTTON, IDO_BLINK15, "15 seconds", kRadio, 10, 65, 67, 9, 0, 0},
    {WC_BUTTON, IDO_BLINK20, "20 seconds", kRadio, 10, 56, 67, 9, 0, 0},
    {WC_BUTTON, IDO_BLINK30, "30 seconds", kRadio, 10, 47, 67, 9, 0, 0},
    {WC_BUTTON, IDO_BLINK40, "40 seconds", kRadio, 10, 38, 67, 9, 0, 0},
    {WC_BUTTON, IDO_BLINK60, "60 seconds", kRadio, 10, 29, 67, 9, 0, 0},
    {WC_BUTTON, IDO_BLINKRANDOM, "Random", kRadio, 10, 20, 67, 9, 0, 0},
    {WC_BUTTON, IDO_ALERT, "Alert", kRadio | WS_GROUP | WS_TABSTOP, 90, 81, 64, 9, 0, 0},
    {WC_BUTTON, IDO_RELAXED, "Relaxed", kRadio, 90, 73, 64, 9, 0, 0},
    {WC_BUTTON, IDO_DROWSY, "Drowsy", kRadio, 90, 65, 64, 9, 0, 0},
    {WC_BUTTON, IDO_BLOODSHOT, "Bloodshot", kCheck | WS_GROUP | WS_TABSTOP, 90, 56, 64, 9, 0, 0},
    {WC_BUTTON, IDO_BLINK, "Blink", kRadio | WS_GROUP | WS_TABSTOP, 90, 35, 64, 9, 0, 0},
    {WC_BUTTON, IDO_WINK, "Wink", kRadio, 90, 26, 64, 9, 0, 0},
};
// clang-format on

}  // namespace

// clang-format off
const DLGTEMPLATE kOptionsDialog = {
    IDD_OPTIONS, "Glinter - Options", FS_BORDER | FS_NOBYTEALIGN, WS_VISIBLE | WS_CLIPSIBLINGS | WS_SAVEBITS,
    FCF_TITLEBAR, 0, 0, 176, 148, kItems, static_cast<USHORT>(std::size(kItems)),
};
// clang-format on
