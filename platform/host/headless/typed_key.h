// Keys for tests to type on the headless host, named as the program sees them: a VK_ code (0 for a
// character key) and KC_SHIFT, KC_CTRL, KC_ALT. The core turns the host's key back into these.
#pragma once

#include "platform/host/host.h"
#include "platform/types.h"

namespace platform::host::headless {

KeyInput TypedKey(SHORT vkey, char32_t ch = 0, USHORT kcModifiers = 0, bool up = false);

}  // namespace platform::host::headless
