#include "platform/gpi/graphics_module.h"

namespace platform::gpi {

GraphicsModule& Graphics() {
  static GraphicsModule module;
  return module;
}

}  // namespace platform::gpi
