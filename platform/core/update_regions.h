// The parts of windows that need painting. Only windows shown on the desktop collect them;
// hiding or minimizing a window drops its own and its children's.
//
// Clipping of children: a window without WS_CLIPCHILDREN paints over its children, so
// invalidating it always invalidates the children it overlaps; with WS_CLIPCHILDREN (or the
// class style CS_CLIPCHILDREN) the children are invalidated only when asked for
// (fIncludeChildren).
#pragma once

#include "platform/core/layer_instance.h"
#include "platform/core/message_filter.h"

namespace platform::core {

// prcl in window coordinates; null means the whole window.
void Invalidate(Layer& layer, HWND hwnd, const RECTL* prcl, bool includeChildren);
void Validate(Layer& layer, HWND hwnd, const RECTL* prcl, bool includeChildren);
void ClearUpdateRegions(Layer& layer, HWND hwnd);  // the window and its descendants
// The first window (parents before children) with something to paint that the filter allows.
HWND WindowToPaint(Layer& layer, const MessageFilter& filter);

}  // namespace platform::core
