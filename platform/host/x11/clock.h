// The clocks: a monotonic one for timers and the local time of day for the blinks.
#pragma once

#include <cstdint>
#include <ctime>

#include "platform/host/host.h"

namespace platform::host::x11 {

std::int64_t MonotonicMs();

// The local wall clock, worked out once a second: the program reads it at every message it takes,
// and turning the time into the local hour is most of what a reading costs. The local offset
// changes only at a whole second.
class LocalWallClockReader {
 public:
  WallClock now();

 private:
  std::time_t second_ = -1;  // the second last_ tells (-1: none read yet)
  WallClock last_{};
};

}  // namespace platform::host::x11
