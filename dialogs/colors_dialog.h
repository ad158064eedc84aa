// The Colors dialog: the colour of each of the seven eye parts, chosen from 16 colour buttons and
// shown in the eyes at once; OK saves, Cancel puts back the colours from before.
#pragma once

#include "dialogs/id_tables.h"
#include "platform/types.h"

// Template 400 and its controls.
inline constexpr USHORT IDD_COLORS = 400;
inline constexpr USHORT IDC_EYELINER = 401;
inline constexpr USHORT IDC_EYEBALL = 402;
inline constexpr USHORT IDC_IRIS = 403;
inline constexpr USHORT IDC_PUPIL = 404;
inline constexpr USHORT IDC_GLEAM = 405;
inline constexpr USHORT IDC_EYELID = 406;
inline constexpr USHORT IDC_BLOODVESSELS = 407;
inline constexpr USHORT IDC_FIRSTCOLOR = 410;  // the 16 colour buttons are 410 to 425
inline constexpr USHORT IDC_LASTCOLOR = 425;
inline constexpr USHORT IDC_OK = 450;
inline constexpr USHORT IDC_CANCEL = 451;
inline constexpr USHORT IDC_DEFAULTS = 452;
inline constexpr USHORT IDC_PROMPT1 = 480;
inline constexpr USHORT IDC_PROMPT2 = 481;

inline constexpr int cColorButtons = 16;

// A colour button and the colour it gives; entry i is the button with id 410 + i.
struct COLORBUTTON {
  HWND hwnd;
  LONG lColor;
};
extern COLORBUTTON aColorButton[cColorButtons];

// The eye part buttons; each value is the field number (1 to 7) of the part's colour in the
// colours record, so that an id not in the table (value 0) stands for no part.
extern const IDVALUE aEyePart[];

// The first colour button that gives lColor, or null.
HWND ColorButtonFromColor(LONG lColor);
// Marks the button of lColor with the default-button border, and no other; none when no button
// gives that colour.
void MarkColorButton(LONG lColor);

MRESULT COLORPROC(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
