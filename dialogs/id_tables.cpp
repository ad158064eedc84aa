/*
 * Both searches walk the table in order and stop at its end entry without comparing that entry's
 * value.
 */
#include "dialogs/id_tables.h"

LONG ValueFromId(USHORT id, const IDVALUE* pidv) {
  for (; pidv->id != 0; pidv++) {
    if (pidv->id == id) return pidv->lValue;
  }
  return 0;
}

USHORT IdFromValue(LONG lValue, const IDVALUE* pidv) {
  for (; pidv->id != 0; pidv++) {
    if (pidv->lValue == lValue) return pidv->id;
  }
  return 0;
}
