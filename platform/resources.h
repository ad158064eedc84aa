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
  const RGB2* argbColors;  // 16 entries
  const char* const* apszRows;
};

// A bitmap resource: a picture under its id.
struct BITMAPRESOURCE {
  USHORT id;
  const PICTURE* pPicture;
};

// One control of a dialog template. Positions and sizes are dialog units from the lower-left
// corner of the dialog: a unit is a quarter of the dialog font's average character width across
// and an eighth of its height upwards.
struct DLGTITEM {
  PCSZ pszClassName;  // WC_BUTTON, WC_STATIC
  USHORT id;
  PCSZ pszText;   // for SS_BITMAP: the byte 0xFF, then the bitmap's 16-bit id, low byte first
  ULONG flStyle;  // WS_ styles with the class's own (BS_, SS_, DT_)
  SHORT x;
  SHORT y;
  SHORT cx;
  SHORT cy;
  ULONG idPresParam;  // 0, or a colour-index parameter the control starts with
  LONG lPresParam;    // (PP_FOREGROUNDCOLORINDEX or PP_BACKGROUNDCOLORINDEX) and its value
};

// A dialog template: the dialog's frame, then its controls in template order, which is also the
// order of Tab and the arrow keys.
struct DLGTEMPLATE {
  USHORT id;  // the resource id, which is also the dialog frame's id
  PCSZ pszTitle;
  ULONG flFrameStyle;   // FS_
  ULONG flStyle;        // WS_
  ULONG flCreateFlags;  // FCF_
  SHORT x;              // dialog units, in the parent's coordinates
  SHORT y;
  SHORT cx;
  SHORT cy;
  const DLGTITEM* aItems;
  USHORT cItems;
};

struct RESOURCETABLE {
  const PICTURE* pIcon;                 // icon 1: the program's icon, shown by the desktop for its windows
  const DLGTEMPLATE* const* apDialogs;  // ended by a null entry
  const BITMAPRESOURCE* aBitmaps;       // ended by an entry with id 0
};

// The program's resources. A program that has none links to an empty table.
const RESOURCETABLE& WinQueryProgramResources();
