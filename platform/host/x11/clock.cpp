/*
 * Reads the system clocks and converts them to the layer's units.
 */
#include "platform/host/x11/clock.h"

#include <ctime>

namespace platform::host::x11 {

std::int64_t MonotonicMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  // Widened before multiplying, so the product is computed in 64 bits; 12 s and 345678901 ns give
  // 12345, the rest of the millisecond being cut off.
  return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

WallClock LocalWallClock() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  WallClock clock;
  clock.secondsSinceEpoch = static_cast<ULONG>(now);
  clock.hour = static_cast<UCHAR>(local.tm_hour);
  clock.minutes = static_cast<UCHAR>(local.tm_min);
  // A leap second (60) counts as the last of its minute.
  clock.seconds = static_cast<UCHAR>(local.tm_sec > 59 ? 59 : local.tm_sec);
  return clock;
}

}  // namespace platform::host::x11
