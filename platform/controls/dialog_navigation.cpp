/*
 * Decides focus moves on indexes alone, without touching a window. The group bounds serve both the
 * Tab search, which treats radio buttons as one stop, and the arrow search, which stays inside
 * them. A result is an index into the list passed in, so callers keep their window handles in the
 * same order.
 */
#include "platform/controls/dialog_navigation.h"

#include <cctype>

#include "platform/window.h"

namespace platform::controls {

std::size_t GroupBegin(const std::vector<NavItem>& items, std::size_t i) {
  while (i > 0 && !(items[i].style & WS_GROUP)) --i;
  return i;
}

std::size_t GroupEnd(const std::vector<NavItem>& items, std::size_t i) {
  // Starts past i, so that i's own WS_GROUP does not end its group.
  for (++i; i < items.size(); ++i)
    if (items[i].style & WS_GROUP) break;
  return i;
}

namespace {

bool Focusable(const NavItem& item) { return item.usable && item.kind != ControlKind::Static; }

// A radio group is entered at its checked button, if it has a usable one.
std::size_t EntryOfGroup(const std::vector<NavItem>& items, std::size_t i) {
  if (items[i].kind != ControlKind::RadioButton) return i;
  // The checked button is taken even when it lacks WS_TABSTOP itself.
  for (std::size_t j = GroupBegin(items, i); j < GroupEnd(items, i); ++j)
    if (items[j].kind == ControlKind::RadioButton && items[j].checked && items[j].usable) return j;
  return i;
}

}  // namespace

std::optional<std::size_t> NextTabStop(const std::vector<NavItem>& items, std::optional<std::size_t> from,
                                       bool backward) {
  const std::size_t n = items.size();
  if (n == 0) return std::nullopt;
  // A radio group is one stop: Tab leaves it from any of its buttons. The group is known by where it
  // begins; n stands for none.
  const std::size_t ownRadioGroup =
      from && items[*from].kind == ControlKind::RadioButton ? GroupBegin(items, *from) : n;
  // With a start, k = n comes back to it last, so a lone tab stop other than a radio button yields
  // itself. Four items, backward from 1: 0, 3, 2, 1.
  for (std::size_t k = from ? 1 : 0; k <= n; ++k) {
    std::size_t i;
    if (!from)
      i = backward ? n - 1 - (k % n) : k % n;
    else
      i = backward ? (*from + n - (k % n)) % n : (*from + k) % n;
    if (!(items[i].style & WS_TABSTOP) || !Focusable(items[i])) continue;
    if (items[i].kind == ControlKind::RadioButton && GroupBegin(items, i) == ownRadioGroup) continue;
    return EntryOfGroup(items, i);
  }
  return std::nullopt;
}

std::optional<std::size_t> NextInGroup(const std::vector<NavItem>& items, std::size_t from, bool backward) {
  if (from >= items.size()) return std::nullopt;
  const std::size_t begin = GroupBegin(items, from);
  const std::size_t size = GroupEnd(items, from) - begin;
  for (std::size_t k = 1; k < size; ++k) {
    const std::size_t offset = from - begin;
    // Adding size first keeps the unsigned difference from wrapping below zero: begin 2, size 3,
    // from 2, k 1 gives 2 + (0 + 3 - 1) % 3 = 4.
    const std::size_t i = begin + (backward ? (offset + size - k) % size : (offset + k) % size);
    if (Focusable(items[i])) return i;
  }
  return std::nullopt;
}

std::optional<std::size_t> MnemonicTarget(const std::vector<NavItem>& items, char ch) {
  const char wanted = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  // Items without a mnemonic hold 0 and would match.
  if (wanted == 0) return std::nullopt;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].mnemonic != wanted || !items[i].usable) continue;
    if (items[i].kind != ControlKind::Static) return i;
    // The search runs past the label's group to the end of the list, but does not go round.
    for (std::size_t j = i + 1; j < items.size(); ++j)
      if (Focusable(items[j])) return j;
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace platform::controls
