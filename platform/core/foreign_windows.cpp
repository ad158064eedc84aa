/*
 * Pairs other applications' window ids with handles of our own, in two maps that mirror each
 * other: handleFor adds to both and forget erases from both. prune drops pairs whose window has
 * left the stacking, but a watched one stays until forget is called or the watch ends. lastPlace
 * answers by id, dyingPlace by handle and only between setDying and clearDying.
 */
#include "platform/core/foreign_windows.h"

#include <algorithm>

#include "platform/core/window_tree.h"

namespace platform::core {

HWND ForeignWindows::handleFor(host::ForeignId id, WindowTree& tree) {
  auto it = byId_.find(id);
  if (it != byId_.end()) return it->second;
  HWND hwnd = tree.newHandle();
  byId_.emplace(id, hwnd);
  byHandle_.emplace(hwnd, id);
  return hwnd;
}

std::optional<host::ForeignId> ForeignWindows::idOf(HWND hwnd) const {
  auto it = byHandle_.find(hwnd);
  if (it == byHandle_.end()) return std::nullopt;
  return it->second;
}

void ForeignWindows::setWatched(host::ForeignId id, bool watched) {
  if (watched)
    watched_.insert(id);
  else
    watched_.erase(id);
}

void ForeignWindows::prune(const std::vector<host::StackEntry>& stacking) {
  for (const host::StackEntry& e : stacking)
    if (!e.ours && watched_.count(e.foreign)) lastPlace_[e.foreign] = e.rect;
  // forget erases from byId_, which would invalidate the iterator of a loop over it, so the ids
  // are collected first.
  std::vector<host::ForeignId> gone;
  for (const auto& [id, hwnd] : byId_)
    if (!watched_.count(id) && !FindForeign(stacking, id)) gone.push_back(id);
  for (host::ForeignId id : gone) forget(id);
}

void ForeignWindows::forget(host::ForeignId id) {
  auto it = byId_.find(id);
  if (it == byId_.end()) return;
  // The handle is read through the iterator, so this must come before byId_ gives up the entry.
  byHandle_.erase(it->second);
  byId_.erase(it);
  watched_.erase(id);
  lastPlace_.erase(id);
}

std::optional<host::Rect> ForeignWindows::lastPlace(host::ForeignId id) const {
  auto it = lastPlace_.find(id);
  if (it == lastPlace_.end()) return std::nullopt;
  return it->second;
}

std::optional<host::Rect> ForeignWindows::dyingPlace(HWND hwnd) const {
  if (!dying_ || dying_->first != hwnd) return std::nullopt;
  return dying_->second;
}

std::optional<host::StackEntry> FindForeign(const std::vector<host::StackEntry>& stacking, host::ForeignId id) {
  auto it = std::find_if(stacking.begin(), stacking.end(),
                         [id](const host::StackEntry& e) { return !e.ours && e.foreign == id; });
  if (it == stacking.end()) return std::nullopt;
  return *it;
}

}  // namespace platform::core
