// Looking up ids and values in the dialogs' id tables.
#include <gtest/gtest.h>

#include "dialogs/id_tables.h"
#include "dialogs/options_dialog.h"

namespace {

// A table with a repeated id, a repeated value, a negative value and a value that looks like an
// end marker; the entry after the end must never be read.
const IDVALUE aTable[] = {
    {10, 100}, {11, -1}, {10, 200}, {12, 100}, {13, 0}, {0, 0}, {14, 999},
};

TEST(IdTables, ValueFromIdGivesTheFirstMatchAndZeroForAnIdNotBeforeTheEnd) {
  struct Case {
    USHORT id;
    LONG lExpected;
  } cases[] = {{10, 100}, {11, -1}, {12, 100}, {13, 0}, {14, 0}, {99, 0}, {0, 0}};
  for (const Case& c : cases) EXPECT_EQ(ValueFromId(c.id, aTable), c.lExpected) << "id " << c.id;
}

TEST(IdTables, IdFromValueComparesAllThirtyTwoBitsAndGivesTheFirstMatch) {
  struct Case {
    LONG lValue;
    USHORT idExpected;
  } cases[] = {{100, 10}, {200, 10}, {-1, 11}, {0xFFFF, 0}, {0, 13}, {999, 0}};
  for (const Case& c : cases) EXPECT_EQ(IdFromValue(c.lValue, aTable), c.idExpected) << "value " << c.lValue;
}

TEST(IdTables, TheOptionsTablesLeaveNeverRandomAndOddIntervalsToTheirCaller) {
  EXPECT_EQ(IdFromValue(2, aAppearanceIds), IDO_DROWSY);
  EXPECT_EQ(IdFromValue(3, aAppearanceIds), 0);
  EXPECT_EQ(IdFromValue(40, aBlinkIds), IDO_BLINK40);
  for (LONG lSeconds : {0, 25, 255}) EXPECT_EQ(IdFromValue(lSeconds, aBlinkIds), 0) << lSeconds;
  EXPECT_EQ(ValueFromId(IDO_BLINK60, aBlinkIds), 60);
  EXPECT_EQ(ValueFromId(IDO_BLINKRANDOM, aBlinkIds), 0);
}

}  // namespace
