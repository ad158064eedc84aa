// The About box, dialog 256: the eyes' picture, the version, a credit and an author line, OK.
#pragma once

#include "platform/window.h"

inline constexpr USHORT IDD_ABOUT = 256;
inline constexpr USHORT IDD_HELP = 300;  // the command-line help box
inline constexpr USHORT IDC_ABOUTBITMAP = 260;

MRESULT ABOUTPROC(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
