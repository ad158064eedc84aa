/*
 * Keeps a menu's entries in display order and answers which of them can be chosen. Insert and
 * Remove change the vector and then call Renumber, so afterwards every stored iPosition equals its
 * index. An id becomes a position through PositionOf and a position becomes a pointer through At;
 * At gives null for -1, so a failed lookup passes through Find as null. Pointers from At or Find
 * must not be kept across an Insert or Remove, which can move the entries.
 */
#include "platform/controls/menu_items.h"

#include <cctype>

#include "platform/window.h"

namespace platform::controls {

namespace {

char32_t Folded(char32_t ch) { return ch < 0x80 ? static_cast<char32_t>(std::tolower(static_cast<int>(ch))) : ch; }

}  // namespace

char32_t MnemonicOf(std::string_view text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '~') continue;
    // A doubled marker is stepped over as a pair, so "a~~b~c" yields 'c' and not the second '~'.
    if (text[i + 1] == '~') {
      ++i;
      continue;
    }
    return static_cast<unsigned char>(text[i + 1]);
  }
  return 0;
}

int MenuItems::Insert(const MENUITEM& item, std::string_view text) {
  std::size_t position = entries_.size();
  if (item.iPosition >= 0 && static_cast<std::size_t>(item.iPosition) < entries_.size()) {
    position = static_cast<std::size_t>(item.iPosition);
  }
  entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(position), MenuEntry{item, std::string(text)});
  Renumber();
  return static_cast<int>(position);
}

std::optional<MenuEntry> MenuItems::Remove(USHORT id) {
  const int position = PositionOf(id);
  if (position < 0) return std::nullopt;
  MenuEntry removed = std::move(entries_[static_cast<std::size_t>(position)]);
  entries_.erase(entries_.begin() + position);
  Renumber();
  return removed;
}

int MenuItems::PositionOf(USHORT id) const {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    // Separators usually share id 0; they are not looked up by it.
    if (entries_[i].item.id == id && !(entries_[i].item.afStyle & MIS_SEPARATOR)) return static_cast<int>(i);
  }
  return -1;
}

const MenuEntry* MenuItems::At(int position) const {
  if (position < 0 || position >= Count()) return nullptr;
  return &entries_[static_cast<std::size_t>(position)];
}

MenuEntry* MenuItems::At(int position) {
  return const_cast<MenuEntry*>(static_cast<const MenuItems*>(this)->At(position));
}

const MenuEntry* MenuItems::Find(USHORT id) const { return At(PositionOf(id)); }

MenuEntry* MenuItems::Find(USHORT id) { return At(PositionOf(id)); }

bool MenuItems::Choosable(int position) const {
  const MenuEntry* entry = At(position);
  if (entry == nullptr) return false;
  return !(entry->item.afStyle & (MIS_SEPARATOR | MIS_STATIC)) && !(entry->item.afAttribute & MIA_DISABLED);
}

int MenuItems::NextChoosable(int from, int step) const {
  const int count = Count();
  if (count == 0) return -1;
  step = step < 0 ? -1 : 1;
  int position = from;
  // An out-of-range start is placed one step before the wanted end. With 4 items, -1 going forward
  // becomes 3, and (3 + 1 + 4) % 4 is 0.
  if (position < 0 || position >= count) position = step > 0 ? count - 1 : 0;
  // After count steps the search is back at from, so a sole choosable item finds itself.
  for (int i = 0; i < count; ++i) {
    position = (position + step + count) % count;
    if (Choosable(position)) return position;
  }
  return -1;
}

int MenuItems::PositionOfMnemonic(char32_t ch) const {
  // MnemonicOf gives 0 for a text without a marker, so a ch of 0 would match such items.
  if (ch == 0) return -1;
  for (int i = 0; i < Count(); ++i) {
    if (Choosable(i) && Folded(MnemonicOf(At(i)->text)) == Folded(ch)) return i;
  }
  return -1;
}

void MenuItems::Renumber() {
  for (std::size_t i = 0; i < entries_.size(); ++i) entries_[i].item.iPosition = static_cast<SHORT>(i);
}

}  // namespace platform::controls
