// The box that tells the user the settings cannot be saved, dialog 600: where a user who started
// Glinter from a desktop menu looks, besides the line on standard error.
#pragma once

#include "platform/window.h"

inline constexpr USHORT IDD_SAVEFAILED = 600;
inline constexpr USHORT IDC_SAVEFAILEDWHY = 601;

// Once a run: when a save has failed, the box opens modally, owned by hwndOwner (the eyes window)
// and placed clear of the eyes, and returns when it is closed. Nothing happens otherwise.
void TellSaveFailure(HWND hwndOwner);

MRESULT SAVEFAILEDPROC(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
