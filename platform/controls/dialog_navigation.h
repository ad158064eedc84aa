// Where the keyboard takes the focus in a dialog, from the controls in template order: Tab and
// Shift+Tab through the WS_TABSTOP controls, the arrow keys within a WS_GROUP group, a mnemonic
// to the control whose text marks it. Pure logic over a list, so that it is tested as such.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/controls/control_ids.h"
#include "platform/types.h"

namespace platform::controls {

struct NavItem {
  ULONG style = 0;     // WS_TABSTOP and WS_GROUP count
  bool usable = true;  // visible and enabled
  ControlKind kind = ControlKind::Other;
  bool checked = false;  // a radio button's check
  char mnemonic = 0;     // upper case, 0 for none
};

// The group holding item i: from the item with WS_GROUP at or before it (the first item when
// none has it) up to the next item with WS_GROUP (exclusive).
std::size_t GroupBegin(const std::vector<NavItem>& items, std::size_t i);
std::size_t GroupEnd(const std::vector<NavItem>& items, std::size_t i);

// The control Tab (or Shift+Tab, backward) moves to from `from` (none: the dialog has no focus
// yet), going round the end. A group of radio buttons is one stop: it is entered at its checked
// button and left from any of its buttons. Nothing when there is no other usable tab stop.
std::optional<std::size_t> NextTabStop(const std::vector<NavItem>& items, std::optional<std::size_t> from,
                                       bool backward);

// The control an arrow key moves to within from's group, going round; statics are passed over.
std::optional<std::size_t> NextInGroup(const std::vector<NavItem>& items, std::size_t from, bool backward);

// The control a mnemonic selects: the usable control whose text marks ch, or, for a static text
// that marks it (a label), the first usable control after the label that is not a static.
std::optional<std::size_t> MnemonicTarget(const std::vector<NavItem>& items, char ch);

}  // namespace platform::controls
