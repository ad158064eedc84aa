/*
 * Keeps entries in a map under handles counted up from 1, so a removed entry's handle is not given
 * to the next one, and lookups by window walk the whole map.
 */
#include "platform/core/switch_list.h"

#include <cstring>

namespace platform::core {

HSWITCH SwitchList::add(const SWCNTRL& entry) {
  SWCNTRL copy = entry;
  copy.szSwtitle[MAXNAMEL] = '\0';  // a title without its terminating zero is cut, never overrun
  entries_.emplace(next_, copy);
  return next_++;
}

bool SwitchList::remove(HSWITCH handle) { return entries_.erase(handle) > 0; }

void SwitchList::removeWindow(HWND hwnd) {
  std::erase_if(entries_, [hwnd](const auto& item) { return item.second.hwnd == hwnd; });
}

// The result is a copy in handle order, so it stays usable as a snapshot after entries are
// removed.
std::vector<SWCNTRL> SwitchList::entries() const {
  std::vector<SWCNTRL> out;
  for (const auto& [handle, entry] : entries_) out.push_back(entry);
  return out;
}

std::vector<SWCNTRL> SwitchList::entriesOf(HWND hwnd) const {
  std::vector<SWCNTRL> out;
  for (const auto& [handle, entry] : entries_)
    if (entry.hwnd == hwnd) out.push_back(entry);
  return out;
}

}  // namespace platform::core
