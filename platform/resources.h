// The program's own resources (module 0), compiled into the program as data.
#pragma once

#include "platform/types.h"

struct RGB2 {
  BYTE bBlue;
  BYTE bGreen;
  BYTE bRed;
};

// A colour picture of 4-bit pels: each row is a string of cx characters, from the top row down;
// '0'-'9' and 'A'-'F' pick an entry of the colour table, '.' is transparent.
struct PICTURE {
  USHORT cx;
  USHORT cy;
  POINTL ptlHotspot;
  const RGB2* argbColors;    // 16 entries
  const char* const* apszRows;
};

struct RESOURCETABLE {
  const PICTURE* pIcon;  // icon 1: the program's icon, shown by the desktop for its windows
};

// The program's resources. A program that has none links to an empty table.
const RESOURCETABLE& WinQueryProgramResources();
