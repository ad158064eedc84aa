// The items of one menu: their records, texts, and which of them a user can choose.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace platform::controls {

struct MenuEntry {
  MENUITEM item{};   // iPosition is kept up to date with the entry's place
  std::string text;  // with its '~' mnemonic marker
};

class MenuItems {
 public:
  // Inserts at item.iPosition (MIT_END or past the end appends); returns the position.
  int Insert(const MENUITEM& item, std::string_view text);
  // Removes the item with the id; returns what was removed.
  std::optional<MenuEntry> Remove(USHORT id);

  int Count() const { return static_cast<int>(entries_.size()); }
  // Position of the item with the id, or -1.
  int PositionOf(USHORT id) const;
  const MenuEntry* At(int position) const;
  MenuEntry* At(int position);
  const MenuEntry* Find(USHORT id) const;
  MenuEntry* Find(USHORT id);

  // A separator, a static or a disabled item cannot be chosen.
  bool Choosable(int position) const;
  // The next choosable position after from (before it when step is -1), going round; -1 if none.
  // With from -1 the search starts at the first (or, going back, the last) item.
  int NextChoosable(int from, int step) const;
  // The choosable item whose mnemonic is ch (letters in either case); -1 if none.
  int PositionOfMnemonic(char32_t ch) const;

 private:
  void Renumber();
  std::vector<MenuEntry> entries_;
};

// The character after the first '~' of a text (not "~~"), or 0 when it has none.
char32_t MnemonicOf(std::string_view text);

}  // namespace platform::controls
