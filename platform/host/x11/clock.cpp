/*
 * Reads the system's monotonic clock in milliseconds, and breaks the time of day into local hour,
 * minute and second, keeping that result until the second changes.
 */
#include "platform/host/x11/clock.h"

#include <ctime>

namespace platform::host::x11 {

std::int64_t MonotonicMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  // Part milliseconds are cut off: 2 s and 999999 ns give 2000.
  return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

WallClock LocalWallClockReader::now() {
  const std::time_t now = std::time(nullptr);
  if (now == second_) return last_;
  std::tm local{};
  localtime_r(&now, &local);
  last_.secondsSinceEpoch = static_cast<ULONG>(now);
  last_.hour = static_cast<UCHAR>(local.tm_hour);
  last_.minutes = static_cast<UCHAR>(local.tm_min);
  // A leap second (60) counts as the last of its minute.
  last_.seconds = static_cast<UCHAR>(local.tm_sec > 59 ? 59 : local.tm_sec);
  second_ = now;
  return last_;
}

}  // namespace platform::host::x11
