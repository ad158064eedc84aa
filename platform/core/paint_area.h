// What one window paint (WinBeginPaint .. WinEndPaint) has drawn. The drawing calls of a paint
// only gather here; the host is told once, when the paint ends, so that a window of many
// controls costs one showing per paint and not one per line of text or border.
#pragma once

#include "platform/types.h"

namespace platform::core {

struct PaintArea {
  HWND top = NULLHANDLE;  // the top-level window whose surface the paint draws on
  RECTL limit{};          // the bounds of what the paint may touch (surface coordinates)
  RECTL drawn{};          // the union of what it touched; empty while nothing was drawn

  void add(const RECTL& changed);
};

}  // namespace platform::core
