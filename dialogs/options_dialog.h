// The Options dialog: appearance, bloodshot, blink interval, button 2, smooth following and the
// hidden frame's behaviour, each click live in the eyes; OK saves, Cancel puts back what was there
// before.
#pragma once

#include "dialogs/id_tables.h"
#include "platform/types.h"

// Template 500 and its controls.
inline constexpr USHORT IDD_OPTIONS = 500;
inline constexpr USHORT IDO_OK = 512;
inline constexpr USHORT IDO_CANCEL = 513;
inline constexpr USHORT IDO_HIDEATSTARTUP = 514;
inline constexpr USHORT IDO_BLINKGROUP = 515;
inline constexpr USHORT IDO_TRANSPARENT = 516;
inline constexpr USHORT IDO_RISEABOVE = 517;
inline constexpr USHORT IDO_BLINKNEVER = 520;
inline constexpr USHORT IDO_BLINK10 = 521;
inline constexpr USHORT IDO_BLINK15 = 522;
inline constexpr USHORT IDO_BLINK20 = 523;
inline constexpr USHORT IDO_BLINK30 = 524;
inline constexpr USHORT IDO_BLINK40 = 525;
inline constexpr USHORT IDO_BLINK60 = 526;
inline constexpr USHORT IDO_BLINKRANDOM = 527;
inline constexpr USHORT IDO_APPEARANCEGROUP = 530;
inline constexpr USHORT IDO_ALERT = 531;
inline constexpr USHORT IDO_RELAXED = 532;
inline constexpr USHORT IDO_DROWSY = 533;
inline constexpr USHORT IDO_BLOODSHOT = 534;
inline constexpr USHORT IDO_BUTTON2GROUP = 540;
inline constexpr USHORT IDO_BLINK = 541;
inline constexpr USHORT IDO_WINK = 542;
inline constexpr USHORT IDO_HIDDENGROUP = 544;
inline constexpr USHORT IDO_SMOOTHTRACKING = 545;

extern const IDVALUE aAppearanceIds[];
extern const IDVALUE aBlinkIds[];

MRESULT OPTIONPROC(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
