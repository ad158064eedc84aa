// The running timers, on the host's monotonic clock. A timer is due once per period; a timer
// whose WM_TIMER is late does not pile up: it is handed out once and its next beat is the next
// one still ahead of the clock.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/message_filter.h"
#include "platform/types.h"

namespace platform::core {

class TimerSet {
 public:
  void start(HWND hwnd, USHORT id, std::int64_t periodMs, std::int64_t now);
  bool stop(HWND hwnd, USHORT id);
  void removeWindow(HWND hwnd);

  std::optional<std::int64_t> nextDue() const;
  // A timer due at now that the filter lets through; with remove its next beat is scheduled.
  std::optional<USHORT> takeDue(std::int64_t now, const MessageFilter& filter, bool remove, HWND& hwnd);
  bool anyDue(std::int64_t now) const;

 private:
  struct Timer {
    HWND hwnd;
    USHORT id;
    std::int64_t period;
    std::int64_t due;
  };
  std::vector<Timer> timers_;
};

}  // namespace platform::core
