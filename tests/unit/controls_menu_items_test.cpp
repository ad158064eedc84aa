/*
 * Checks the list behind a pull-down menu: inserting, looking up by position or id, removing, and
 * picking items with the arrow keys or a mnemonic. Most tests share a fixture that refills the
 * same eight items before each test, so the bare positions and ids in the checks refer to that
 * list, counted from 0. Separators, static items and disabled items are not choosable, and both
 * keyboard movement and mnemonic lookup depend on that.
 */
#include <gtest/gtest.h>

#include "platform/controls/menu_items.h"
#include "platform/window.h"

namespace platform::controls {
namespace {

MENUITEM Item(USHORT style, USHORT id, USHORT attribute = 0, SHORT position = MIT_END) {
  return MENUITEM{position, style, attribute, id, NULLHANDLE, 0};
}

// The system menu's pull-down as the program extends it.
class SystemPullDown : public ::testing::Test {
 protected:
  void SetUp() override {
    items.Insert(Item(MIS_TEXT | MIS_SYSCOMMAND, SC_RESTORE, MIA_DISABLED), "~Restore");
    items.Insert(Item(MIS_TEXT | MIS_SYSCOMMAND, SC_MOVE), "~Move");
    items.Insert(Item(MIS_SEPARATOR, 0), "");
    items.Insert(Item(MIS_TEXT | MIS_SYSCOMMAND, SC_CLOSE), "~Close\tAlt+F4");
    items.Insert(Item(MIS_SEPARATOR, 0), "");
    items.Insert(Item(MIS_TEXT, 256), "~About...");
    items.Insert(Item(MIS_TEXT, 400), "C~olor...");
    items.Insert(Item(MIS_TEXT | MIS_STATIC, 0), "(Click eyes to show frame)");
  }
  MenuItems items;
};

TEST_F(SystemPullDown, AppendsInOrderAndKeepsPositionsCurrent) {
  ASSERT_EQ(items.Count(), 8);
  EXPECT_EQ(items.PositionOf(256), 5);
  EXPECT_EQ(items.At(5)->item.iPosition, 5);
  // Position 0 instead of MIT_END puts the item in front, so About moves from 5 to 6 and its
  // stored iPosition must move with it.
  MENUITEM first = Item(MIS_TEXT, 77, 0, 0);
  EXPECT_EQ(items.Insert(first, "First"), 0);
  EXPECT_EQ(items.PositionOf(256), 6);
  EXPECT_EQ(items.At(6)->item.iPosition, 6);
  // Nine items now fill positions 0 to 8, so a request for 200 is taken as an append and lands at
  // 9.
  EXPECT_EQ(items.Insert(Item(MIS_TEXT, 78, 0, 200), "Past the end"), 9);
}

TEST_F(SystemPullDown, SeparatorsStaticAndDisabledItemsCannotBeChosen) {
  EXPECT_FALSE(items.Choosable(0));  // disabled Restore
  EXPECT_TRUE(items.Choosable(1));
  EXPECT_FALSE(items.Choosable(2));  // separator
  EXPECT_FALSE(items.Choosable(7));  // static
  EXPECT_FALSE(items.Choosable(8));  // no such item
  EXPECT_FALSE(items.Choosable(-1));
}

TEST_F(SystemPullDown, KeyboardMovesSkipWhatCannotBeChosenAndGoRound) {
  struct Case {
    // A start of -1 means no current item: stepping forward then begins at 0, stepping back begins
    // at the last item. With -1 and -1 the static item at 7 is passed over and 6 is found.
    int from, step, expected;
  } const cases[] = {
      {-1, 1, 1},              // first choosable: Move
      {1, 1, 3},               // over the separator to Close
      {3, 1, 5},   {6, 1, 1},  // past the static item and the disabled Restore, round to Move
      {1, -1, 6},              // back round to Color
      {-1, -1, 6},
  };
  for (const Case& c : cases) EXPECT_EQ(items.NextChoosable(c.from, c.step), c.expected) << c.from << "/" << c.step;
}

TEST_F(SystemPullDown, MnemonicsFindChoosableItemsInEitherCase) {
  EXPECT_EQ(items.PositionOfMnemonic('m'), 1);
  EXPECT_EQ(items.PositionOfMnemonic('C'), 3);
  EXPECT_EQ(items.PositionOfMnemonic('o'), 6);
  EXPECT_EQ(items.PositionOfMnemonic('r'), -1);  // Restore is disabled
  EXPECT_EQ(items.PositionOfMnemonic('x'), -1);
}

TEST_F(SystemPullDown, RemovingByIdLeavesTheSeparatorsAlone) {
  // Id 0 is shared by the separators and the static hint: only the hint is an item to find.
  const auto hint = items.Remove(0);
  ASSERT_TRUE(hint.has_value());
  EXPECT_EQ(hint->text, "(Click eyes to show frame)");
  EXPECT_FALSE(items.Remove(0).has_value());
  const auto removed = items.Remove(400);
  ASSERT_TRUE(removed.has_value());
  EXPECT_EQ(removed->text, "C~olor...");
  EXPECT_EQ(items.Count(), 6);
  EXPECT_EQ(items.PositionOf(400), -1);
  EXPECT_EQ(items.Remove(999), std::nullopt);
}

TEST(Mnemonic, TheCharacterAfterTheFirstSingleTilde) {
  EXPECT_EQ(MnemonicOf("Mi~nimize"), U'n');
  // A doubled tilde does not mark a mnemonic, so the search goes on to the tilde before x.
  EXPECT_EQ(MnemonicOf("~~Not~x"), U'x');
  EXPECT_EQ(MnemonicOf("None"), 0u);
  EXPECT_EQ(MnemonicOf("Trailing~"), 0u);
}

TEST(MenuItemsEmpty, NothingToChoose) {
  MenuItems items;
  EXPECT_EQ(items.NextChoosable(-1, 1), -1);
  EXPECT_EQ(items.PositionOfMnemonic('a'), -1);
  EXPECT_EQ(items.At(0), nullptr);
}

}  // namespace
}  // namespace platform::controls
