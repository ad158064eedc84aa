// Tables that pair a control id with a value, for dialogs whose controls stand for values.
#pragma once

#include "platform/types.h"

// An entry of an id table; an entry with id 0 ends the table.
struct IDVALUE {
  USHORT id;
  LONG lValue;
};

// The value of the first entry with this id, or 0 when the table has none.
LONG ValueFromId(USHORT id, const IDVALUE* pidv);
// The id of the first entry with this value (all 32 bits compared), or 0 when the table has none.
USHORT IdFromValue(LONG lValue, const IDVALUE* pidv);
