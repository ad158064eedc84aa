// Watching the pointer's motion between ticks.
#include "platform/core/layer_instance.h"
#include "platform/pointer_motion.h"

using namespace platform::core;

BOOL WinWatchPointerMotion(HWND hwnd, BOOL fWatch) {
  Layer* layer = RunningLayer();
  if (!layer || !layer->windows.findOwn(hwnd)) return FALSE;
  layer->motion.watch(hwnd, fWatch != FALSE);
  // The host follows the resulting watcher, not fWatch: a window that is not the watcher cannot
  // switch off another's motion.
  layer->host().watchPointerMotion(layer->motion.watcher() != NULLHANDLE);
  return TRUE;
}
