// The desktop's scale, taken when the layer starts and followed while it runs.
#pragma once

#include "platform/core/layer_instance.h"

namespace platform::core {

// The layer draws at the scale the host reports now: its font, and with it the dialog units, and
// every size the controls and system values give.
void TakeDesktopScale(Layer& layer);

// The desktop asks for another scale: the layer goes on at it, and every top-level frame hears of
// the change (WM_SCALECHANGED) to size itself to it. Windows made from now on are made at it.
void FollowDesktopScale(Layer& layer);

}  // namespace platform::core
