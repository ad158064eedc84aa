// Where Tab, the arrow keys and mnemonics take the focus among a dialog's controls.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/controls/dialog_navigation.h"
#include "platform/window.h"

namespace {

using platform::controls::ControlKind;
using platform::controls::MnemonicTarget;
using platform::controls::NavItem;
using platform::controls::NextInGroup;
using platform::controls::NextTabStop;

// Checks keyboard focus movement as pure functions over a list of NavItem records, with no window
// created. Dialog builds the same nine controls for each test, and the expected results are
// indexes into that list, so inserting or reordering an item means renumbering the cases. WS_GROUP
// marks where a group begins, and the group runs up to the next item that has it: 2 to 5 are the
// radio buttons, 7 and 8 the push buttons.
constexpr ULONG G = WS_GROUP;
constexpr ULONG T = WS_TABSTOP;

// A dialog like the program's Options: a label, a check box, a radio group with one disabled
// button, a group box, and OK / Cancel.
std::vector<NavItem> Dialog(int checkedRadio = -1) {
  std::vector<NavItem> items = {
      {G, true, ControlKind::Static, false, 'N'},           // 0 "~Name" label
      {G | T, true, ControlKind::CheckBox, false, 'B'},     // 1
      {G | T, true, ControlKind::RadioButton, false, 'A'},  // 2
      {0, true, ControlKind::RadioButton, false, 'R'},      // 3
      {0, false, ControlKind::RadioButton, false, 'D'},     // 4 disabled
      {0, true, ControlKind::RadioButton, false, 'W'},      // 5
      {G, true, ControlKind::Static, false, 0},             // 6 group box
      {G | T, true, ControlKind::PushButton, false, 'O'},   // 7 OK
      {T, true, ControlKind::PushButton, false, 'C'},       // 8 Cancel
  };
  if (checkedRadio >= 0) items[static_cast<std::size_t>(checkedRadio)].checked = true;
  return items;
}

struct TabCase {
  const char* what;
  int checkedRadio;
  std::optional<std::size_t> from;
  bool backward;
  std::optional<std::size_t> expected;
};

// Only item 2 of the radio group has WS_TABSTOP, yet the checked button takes its place: Shift+Tab
// from 7 reaches the group and lands on 3 when that is checked. Leaving from 5 goes to 7, as the
// group box at 6 is no tab stop.
TEST(DialogNavigation, TabAndShiftTab) {
  const TabCase cases[] = {
      {"first focus: the first tab stop", -1, std::nullopt, false, 1},
      {"into a radio group without a check: its tab stop", -1, 1, false, 2},
      {"into a radio group: its checked button", 5, 1, false, 5},
      {"out of a radio group from any of its buttons", 5, 5, false, 7},
      {"OK and Cancel are groups of their own tab stops", -1, 7, false, 8},
      {"round the end", -1, 8, false, 1},
      {"Shift+Tab round the start", -1, 1, true, 8},
      {"Shift+Tab into a radio group: its checked button", 3, 7, true, 3},
      {"a checked but disabled button is not entered", 4, 1, false, 2},
  };
  for (const TabCase& c : cases) {
    EXPECT_EQ(NextTabStop(Dialog(c.checkedRadio), c.from, c.backward), c.expected) << c.what;
  }
}

// Tab stops play no part here: 3 and 5 lack the style and are still reached. Item 1 has no
// neighbour because item 2 starts a new group, so the result is empty rather than 1 itself.
TEST(DialogNavigation, ArrowsStayInTheGroupAndPassOverDisabledControls) {
  const struct {
    std::size_t from;
    bool backward;
    std::optional<std::size_t> expected;
  } cases[] = {
      {2, false, 3}, {3, false, 5},                                           // 4 is disabled
      {5, false, 2},                                                          // round within the group
      {2, true, 5},  {7, false, 8}, {8, false, 7}, {1, false, std::nullopt},  // a group of one
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NextInGroup(Dialog(), c.from, c.backward), c.expected) << "from " << c.from;
  }
}

TEST(DialogNavigation, MnemonicsSelectTheControlOrTheOneAfterItsLabel) {
  const std::vector<NavItem> items = Dialog();
  // The items store capitals, so this lower-case key also shows that case is ignored.
  EXPECT_EQ(MnemonicTarget(items, 'r'), 3u);
  EXPECT_EQ(MnemonicTarget(items, 'C'), 8u);
  EXPECT_EQ(MnemonicTarget(items, 'n'), 1u) << "a label hands on to the control after it";
  EXPECT_EQ(MnemonicTarget(items, 'd'), std::nullopt) << "a disabled control is not selected";
  EXPECT_EQ(MnemonicTarget(items, 'q'), std::nullopt);
}

}  // namespace
