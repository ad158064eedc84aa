// Keys as the host reports them: a Key for the keys dialogs and menus use, else the character.
#pragma once

#include <X11/X.h>

#include <optional>

#include "platform/host/host.h"

namespace platform::host::x11 {

// The key for an X key symbol (as XLookupString gives it, shift applied) and modifier state;
// nothing for keys the layer has no use for (dead keys, multimedia keys...).
std::optional<KeyInput> TranslateKey(KeySym symbol, unsigned state, bool up);

}  // namespace platform::host::x11
