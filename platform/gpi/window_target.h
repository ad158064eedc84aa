// What a window's presentation space draws on: the pixels of the top-level window that holds the
// window, seen through the window's place and its visible parts. The core makes one for WinGetPS
// and WinBeginPaint; the graphics layer draws through it.
#pragma once

#include <functional>
#include <vector>

#include "platform/host/host.h"
#include "platform/types.h"

namespace platform::gpi {

struct WindowTarget {
  host::PixelBuffer pixels;    // the top-level window's surface
  POINTL origin{};             // the window's lower-left corner in surface coordinates
  std::vector<RECTL> visible;  // where drawing may land, in surface coordinates (right/top exclusive)
  // Called after each drawing operation with the part of the surface it touched (surface
  // coordinates, right/top exclusive), so that the core can have the host show it at once.
  std::function<void(const RECTL& changed)> onChanged;
  // Reads what the screen shows at a rectangle of the window (window coordinates) into out,
  // whose size is the rectangle's; false when nothing could be read.
  std::function<bool(const RECTL& windowRect, const host::PixelBuffer& out)> readScreen;
  // Brings pixels, origin and visible up to date before a drawing operation, for a space that
  // outlives changes of its window (shown, hidden, moved or sized while the space is held); true
  // when anything changed. Empty for a space that cannot see such changes (a paint's).
  std::function<bool(WindowTarget& target)> refresh;
};

// A presentation space over the target, in pels with the window's lower-left corner as (0, 0).
HPS CreateWindowPS(WindowTarget target);
// Releases a presentation space made by CreateWindowPS.
void DestroyWindowPS(HPS hps);

}  // namespace platform::gpi
