// The drawing target of a window's presentation space: its top-level window's pixels, seen
// through the window's visible parts (see VisibleOnSurface). Reading goes to the screen at the
// window's place. A window that is not showing, or not on the desktop, gets a target with no
// visible part (and no pixels when it has no surface): its presentation space is valid and draws
// nothing.
#pragma once

#include <memory>

#include "platform/core/layer_instance.h"
#include "platform/core/paint_area.h"
#include "platform/gpi/window_target.h"

namespace platform::core {

// paint null (WinGetPS): each change is shown by the host at once. Otherwise (WinBeginPaint) the
// target is clipped to the window's update region as well and its changes gather in *paint, to be
// shown by ShowPaint when the paint ends.
gpi::WindowTarget MakeWindowTarget(Layer& layer, HWND hwnd, const std::shared_ptr<PaintArea>& paint);

// Has the host show, in one piece, what a paint drew (nothing when it drew nothing).
void ShowPaint(Layer& layer, const PaintArea& paint);

}  // namespace platform::core
