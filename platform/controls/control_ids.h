// Messages, styles and class names that the built-in controls use among themselves.
#pragma once

#include "platform/types.h"

namespace platform::controls {

// The frame's minimize/maximize buttons.
inline constexpr PCSZ kMinMaxClass = "#minmax";

// Window style of a menu that is drawn as the system-menu button of a title bar.
inline constexpr ULONG kMenuTitleButton = 0x0001;

// Sent to the frame's controls: mp1 TRUE shows them in the active look, FALSE inactive.
inline constexpr USHORT TBM_SETHILITE = 0x01A0;
// Sent to the frame: returns its frame-creation (FCF_) flags.
inline constexpr USHORT WMP_QUERYFRAMEFLAGS = 0x01A1;
// Sent to any window: a menu answers TRUE.
inline constexpr USHORT MMP_ISMENU = 0x01A2;
// Sent to a pull-down menu: sizes it to its items; returns (cx, cy).
inline constexpr USHORT MMP_MEASURE = 0x01A3;
// Sent to a pull-down menu during menu tracking: mp1 the position to highlight (-1 none).
inline constexpr USHORT MMP_SETSELECTION = 0x01A4;
// Sent to a pull-down menu: mp1 a point in its coordinates; returns the item position or -1.
inline constexpr USHORT MMP_POSITIONFROMPOINT = 0x01A5;
// Sent to a title-bar button: mp1 TRUE shows it pressed.
inline constexpr USHORT MMP_SETPRESSED = 0x01A6;

// Sent to any window: a button or a static answers its ControlKind (others 0).
inline constexpr USHORT CMP_QUERYKIND = 0x01A7;

enum class ControlKind : USHORT {
  Other = 0,
  PushButton,
  CheckBox,     // BS_CHECKBOX, BS_AUTOCHECKBOX
  RadioButton,  // BS_RADIOBUTTON, BS_AUTORADIOBUTTON
  Static,
};

// Control data of a frame (WM_CREATE mp1): what WinCreateStdWindow was asked for.
struct FrameCtlData {
  ULONG flCreateFlags = 0;
};

}  // namespace platform::controls
