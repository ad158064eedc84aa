// What buttons and statics share when they draw: their colours, which presentation parameters
// may set, and the mark of the control that has the keyboard focus.
#pragma once

#include "platform/types.h"

namespace platform::controls {

// The colour index set on the window with WinSetPresParam (PP_FOREGROUNDCOLORINDEX or
// PP_BACKGROUNDCOLORINDEX), or fallback when none is set.
LONG PresColorIndex(HWND hwnd, ULONG idIndexParam, LONG fallback);

// The text flags a control draws its text with: mnemonics shown, greyed while disabled.
USHORT ControlTextFlags(HWND hwnd, USHORT flAlign);

bool HasFocus(HWND hwnd);
// A dotted rectangle just inside rcl (right/top exclusive): the focus mark.
void DrawFocusMark(HPS hps, const RECTL& rcl, LONG color);

// The character that Alt (or the key alone, in a dialog) selects the control with: the one after
// '~' in its text, upper-cased; 0 when the text has none.
char MnemonicOf(HWND hwnd);

}  // namespace platform::controls
