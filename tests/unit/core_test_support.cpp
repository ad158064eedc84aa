/*
 * Finds a window's surface in the running layer, giving 0 without a layer or window.
 */
#include "core_test_support.h"

#include "platform/core/layer_instance.h"

namespace coretest {

platform::host::SurfaceId CoreTest::SurfaceOf(HWND hwnd) {
  auto* layer = platform::core::RunningLayer();
  auto* w = layer ? layer->windows.findOwn(hwnd) : nullptr;
  return w ? w->surface : 0;
}

}  // namespace coretest
