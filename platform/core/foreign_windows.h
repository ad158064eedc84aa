// Window handles for other applications' top-level windows. A foreign window keeps its handle
// while it exists; its rectangle and visibility are always read afresh from the host's stacking
// order, so a window that has gone answers "cannot be queried" instead of stale data.
//
// One exception: while WM_OTHERWINDOWDESTROYED is being delivered for a watched window, its last
// known place stays queryable, because that is what the receiver wants to know (did the window
// that went cover something of ours?). The place of a watched window is remembered when it is
// registered and whenever the host reports a change of the stacking.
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

  void remember(host::ForeignId id, const host::Rect& place) { lastPlace_[id] = place; }
  std::optional<host::Rect> lastPlace(host::ForeignId id) const;
  bool isWatched(host::ForeignId id) const { return watched_.count(id) != 0; }
  // The window being reported as destroyed, and its last place, for the length of the report.
  void setDying(HWND hwnd, const host::Rect& place) { dying_ = {hwnd, place}; }
  void clearDying() { dying_.reset(); }
  std::optional<host::Rect> dyingPlace(HWND hwnd) const;

 private:
  std::map<host::ForeignId, HWND> byId_;
  std::map<HWND, host::ForeignId> byHandle_;
  std::set<host::ForeignId> watched_;
  std::map<host::ForeignId, host::Rect> lastPlace_;
  std::optional<std::pair<HWND, host::Rect>> dying_;
};

// The host's entry for a foreign window, if it still exists.
std::optional<host::StackEntry> FindForeign(const std::vector<host::StackEntry>& stacking, host::ForeignId id);

}  // namespace platform::core
