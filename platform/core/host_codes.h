// The host's own codes for keys, modifiers and edges, in the window system's terms.
#pragma once

#include "platform/host/host.h"
#include "platform/types.h"

namespace platform::core {

// The VK_ code of a key; 0 for a character key.
USHORT VirtualKeyOf(host::Key key);
// KC_SHIFT, KC_CTRL and KC_ALT of the host's modifier bits.
USHORT KeyFlagsOf(unsigned modifiers);
// The host's edge bits of the TF_ edges being dragged (TF_MOVE: all four).
unsigned EdgesOf(USHORT trackFlags);

}  // namespace platform::core
