#include "platform/core/scale_change.h"

#include <cmath>

#include "platform/core/messaging.h"
#include "platform/display.h"
#include "platform/gpi/font.h"
#include "platform/gpi/graphics_module.h"

namespace platform::core {

void TakeDesktopScale(Layer& layer) {
  layer.scale = DisplayScale(layer.host().desktopDpi());
  gpi::Graphics().setFontPixelSize(layer.scale.Pels(gpi::Font::kPixelSize));
  // Where pels are small, a stair-stepped curve shows and a smooth one looks sharp: curved edges
  // are drawn smooth from one and a half times the base scale.
  gpi::Graphics().setSmoothEdges(layer.scale.factor() >= 1.5);
}

void FollowDesktopScale(Layer& layer) {
  const DisplayScale before = layer.scale;
  TakeDesktopScale(layer);
  if (layer.scale.dpi() == before.dpi()) return;
  // In whole dpi, as SV_DESKTOPDPI tells them.
  const auto dpi = [](const DisplayScale& scale) { return MPFROMLONG(std::lround(scale.dpi())); };
  for (HWND frame : TopLevelFrames(layer)) Send(layer, frame, WM_SCALECHANGED, dpi(before), dpi(layer.scale));
}

}  // namespace platform::core
