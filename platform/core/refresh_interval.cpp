/*
 * Finds the monitor showing most of the window and turns its refresh rate into a message interval,
 * falling back to the usual rate when the window is not ours.
 */
#include "platform/core/refresh_interval.h"

#include <cmath>

#include "platform/core/monitor_choice.h"

namespace platform::core {

namespace {

constexpr double kUsualRateHz = 60;

}  // namespace

std::int64_t RefreshIntervalMs(Layer& layer, HWND hwnd) {
  double rate = kUsualRateHz;
  if (const Window* w = layer.windows.findOwn(hwnd)) {
    const POINTL origin = layer.windows.screenOrigin(*w);
    const RECTL rcl{origin.x, origin.y, origin.x + w->cx, origin.y + w->cy};
    const std::vector<RECTL> monitors = MonitorRects(layer.host());
    // MonitorRects returns at least one rectangle, so the index is valid.
    const RECTL& monitor = monitors[MonitorShowingMost(monitors, rcl)];
    // A rate no monitor has (a server's made-up mode) counts as unknown.
    const double told = layer.host().refreshRate(
        host::Rect{monitor.xLeft, monitor.yBottom, monitor.xRight - monitor.xLeft, monitor.yTop - monitor.yBottom});
    if (told >= 1 && told <= 1000) rate = told;
  }
  // The accepted rates keep this between 1 and 1000 ms; 144 Hz gives 6.94, rounded up to 7.
  return static_cast<std::int64_t>(std::ceil(1000 / rate));
}

}  // namespace platform::core
