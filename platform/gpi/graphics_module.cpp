/*
 * Builds the shared module on first use and, at teardown, clears cairo's font caches before
 * shutting down fontconfig.
 */
#include "platform/gpi/graphics_module.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

namespace platform::gpi {

GraphicsModule::FontLibraries::~FontLibraries() {
  cairo_debug_reset_static_data();
  FcFini();
}

GraphicsModule& Graphics() {
  static GraphicsModule module;
  return module;
}

}  // namespace platform::gpi
