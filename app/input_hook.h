// The input hook of the program's own queue.
#pragma once

#include "platform/types.h"

// While a dialog of the eyes window is open, hands each press of mouse button 2 to the eyes window
// as well, so that the eyes blink or wink for it. Never swallows a message.
BOOL INPUTHOOK(HAB hab, QMSG* pqmsg, USHORT fs);
