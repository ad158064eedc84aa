// Window handles for other applications' top-level windows. A foreign window keeps its handle
// while it exists; its rectangle and visibility are always read afresh from the host's stacking
// order, so a window that has gone answers "cannot be queried" instead of stale data.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "platform/host/host.h"

namespace platform::core {

class WindowTree;

class ForeignWindows {
 public:
  HWND handleFor(host::ForeignId id, WindowTree& tree);
  std::optional<host::ForeignId> idOf(HWND hwnd) const;
  bool isForeign(HWND hwnd) const { return byHandle_.count(hwnd) != 0; }
  void setWatched(host::ForeignId id, bool watched);
  // Forgets the handles of windows that are gone and not waiting for a destroy notice.
  void prune(const std::vector<host::StackEntry>& stacking);
  void forget(host::ForeignId id);

 private:
  std::map<host::ForeignId, HWND> byId_;
  std::map<HWND, host::ForeignId> byHandle_;
  std::set<host::ForeignId> watched_;
};

// The host's entry for a foreign window, if it still exists.
std::optional<host::StackEntry> FindForeign(const std::vector<host::StackEntry>& stacking, host::ForeignId id);

}  // namespace platform::core
