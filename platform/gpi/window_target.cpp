/*
 * Hands out presentation spaces over windows and keeps a few closed ones, so that CreateWindowPS
 * can reopen the last one released on a new target instead of building another.
 */
#include "platform/gpi/window_target.h"

#include <memory>
#include <utility>

#include "platform/gpi/graphics_module.h"

namespace platform::gpi {

HPS CreateWindowPS(WindowTarget target) {
  GraphicsModule& graphics = Graphics();
  std::unique_ptr<PresentationSpace> space;
  if (graphics.spareWindowSpaces.empty()) {
    space = std::make_unique<PresentationSpace>(std::move(target));
  } else {
    space = std::move(graphics.spareWindowSpaces.back());
    graphics.spareWindowSpaces.pop_back();
    space->reopen(std::move(target));
  }
  return graphics.spaces.add(std::move(space));
}

void DestroyWindowPS(HPS hps) {
  GraphicsModule& graphics = Graphics();
  PresentationSpace* space = graphics.spaces.find(hps);
  // An unknown handle, or a space that is not a window's, is left as it is.
  if (!space || !space->isWindow()) return;
  std::unique_ptr<PresentationSpace> released = graphics.spaces.remove(hps);
  released->close();
  // A few are enough: the program holds one or two window spaces at a time.
  if (graphics.spareWindowSpaces.size() < 4) graphics.spareWindowSpaces.push_back(std::move(released));
}

}  // namespace platform::gpi
