// The two options that act while the frame is hidden. Each holds when the saved option or the
// switch of this run says so; every part of the program asks here.
#pragma once

#include "platform/types.h"

// The background of the hidden eyes is a copy of what lies behind them.
BOOL TransparencyInForce();
// The hidden eyes climb above windows that cover them.
BOOL RiseAboveInForce();
