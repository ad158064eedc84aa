// Sending (the procedure runs before the call returns) and posting (queued in order).
#pragma once

#include "platform/core/layer_instance.h"

namespace platform::core {

MRESULT Send(Layer& layer, HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
// hwnd NULLHANDLE posts to the queue itself (WM_QUIT, for instance).
bool Post(Layer& layer, HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2, POINTL pointer = {});
// The top-level windows of ours whose class is the frame class, bottom to top.
std::vector<HWND> TopLevelFrames(Layer& layer);

}  // namespace platform::core
