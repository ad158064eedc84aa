/*
 * Holds the running timers in one unsorted list, told apart by window and id, and scans it for
 * whatever is due. The caller passes in the time. A timer that is taken stays listed with a later
 * due time; stop or removeWindow takes it out.
 */
#include "platform/core/timer_set.h"

#include <algorithm>

#include "platform/window.h"

namespace platform::core {

void TimerSet::start(HWND hwnd, USHORT id, std::int64_t periodMs, std::int64_t now) {
  // With a period of 0 the timer would stay due at the same instant however often it was taken.
  std::int64_t period = std::max<std::int64_t>(periodMs, 1);
  for (Timer& t : timers_)
    if (t.hwnd == hwnd && t.id == id) {
      t.period = period;
      t.due = now + period;
      return;
    }
  timers_.push_back({hwnd, id, period, now + period});
}

bool TimerSet::stop(HWND hwnd, USHORT id) {
  return std::erase_if(timers_, [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; }) > 0;
}

void TimerSet::removeWindow(HWND hwnd) {
  std::erase_if(timers_, [&](const Timer& t) { return t.hwnd == hwnd; });
}

std::optional<std::int64_t> TimerSet::nextDue() const {
  std::optional<std::int64_t> next;
  for (const Timer& t : timers_)
    if (!next || t.due < *next) next = t.due;
  return next;
}

bool TimerSet::anyDue(std::int64_t now) const {
  return std::any_of(timers_.begin(), timers_.end(), [now](const Timer& t) { return t.due <= now; });
}

std::optional<USHORT> TimerSet::takeDue(std::int64_t now, const MessageFilter& filter, bool remove, HWND& hwnd) {
  Timer* earliest = nullptr;
  for (Timer& t : timers_)
    if (t.due <= now && filter.matches(t.hwnd, WM_TIMER) && (!earliest || t.due < earliest->due)) earliest = &t;
  if (!earliest) return std::nullopt;
  hwnd = earliest->hwnd;
  USHORT id = earliest->id;
  if (remove) {
    earliest->due += earliest->period;
    // Due at 100 with period 10 and taken at 135: 110 has passed already, so the next beat is 145.
    if (earliest->due <= now) earliest->due = now + earliest->period;
  }
  return id;
}

}  // namespace platform::core
