// The monitors, as the host reports them.
#include <algorithm>

#include "platform/core/layer_instance.h"
#include "platform/core/monitor_choice.h"
#include "platform/monitors.h"

using namespace platform::core;

LONG WinQueryMonitors(HWND, RECTL* arclMonitor, LONG crclMax) {
  Layer* layer = RunningLayer();
  if (!layer) return 0;
  const std::vector<RECTL> monitors = MonitorRects(layer->host());
  // At most crclMax rectangles are written: room for 1 with 3 monitors copies the first, and a
  // negative room copies none.
  if (arclMonitor) std::copy_n(monitors.begin(), std::clamp<LONG>(crclMax, 0, monitors.size()), arclMonitor);
  // The full count is returned even when fewer were copied, so a call with a null array tells how
  // much room is needed.
  return static_cast<LONG>(monitors.size());
}

BOOL WinQueryMonitorOf(HWND, const RECTL* prcl, RECTL* prclMonitor) {
  Layer* layer = RunningLayer();
  if (!layer || !prcl || !prclMonitor) return FALSE;
  const std::vector<RECTL> monitors = MonitorRects(layer->host());
  *prclMonitor = monitors[MonitorShowingMost(monitors, *prcl)];
  return TRUE;
}
