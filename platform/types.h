// Basic types, handles and records of the window system that the program is written against.
// Coordinates: origin at the lower-left corner of a window or of the screen, x to the right,
// y upwards, one unit per pel. Rectangles include xLeft/yBottom and exclude xRight/yTop.
#pragma once

#include <cstddef>
#include <cstdint>

using BYTE = std::uint8_t;
using UCHAR = std::uint8_t;
using CHAR = char;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using BOOL = std::uint16_t;  // 16-bit flag: 0 or 1; any non-zero value counts as set
using PSZ = char*;
using PCSZ = const char*;
using PVOID = void*;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

// Signed 16.16 fixed point, 1.0 = 0x00010000.
using FIXED = LONG;
constexpr FIXED MAKEFIXED(SHORT intpart, USHORT fractpart) {
  return static_cast<FIXED>((static_cast<ULONG>(static_cast<USHORT>(intpart)) << 16) | fractpart);
}

// Handles are 32-bit numbers; 0 is no handle.
using LHANDLE = ULONG;
using HAB = LHANDLE;
using HMQ = LHANDLE;
using HWND = LHANDLE;
using HPS = LHANDLE;
using HDC = LHANDLE;
using HBITMAP = LHANDLE;
using HMODULE = LHANDLE;
using HSWITCH = LHANDLE;
using HPROGRAM = LHANDLE;
using HPOINTER = LHANDLE;
using PID = USHORT;
using TID = USHORT;
using SEL = USHORT;
inline constexpr LHANDLE NULLHANDLE = 0;

// Message parameters and results are wide enough to carry a pointer.
using MPARAM = void*;
using MRESULT = void*;

constexpr MPARAM MPVOID = nullptr;
inline MPARAM MPFROMLONG(ULONG l) { return reinterpret_cast<MPARAM>(static_cast<std::uintptr_t>(l)); }
inline MPARAM MPFROMSHORT(USHORT s) { return MPFROMLONG(s); }
inline MPARAM MPFROM2SHORT(USHORT s1, USHORT s2) {
  return MPFROMLONG(static_cast<ULONG>(s1) | (static_cast<ULONG>(s2) << 16));
}
inline MPARAM MPFROMHWND(HWND hwnd) { return MPFROMLONG(hwnd); }
inline MPARAM MPFROMP(const void* p) { return const_cast<void*>(p); }
inline ULONG LONGFROMMP(MPARAM mp) { return static_cast<ULONG>(reinterpret_cast<std::uintptr_t>(mp)); }
inline USHORT SHORT1FROMMP(MPARAM mp) { return static_cast<USHORT>(LONGFROMMP(mp) & 0xFFFF); }
inline USHORT SHORT2FROMMP(MPARAM mp) { return static_cast<USHORT>(LONGFROMMP(mp) >> 16); }
inline HWND HWNDFROMMP(MPARAM mp) { return LONGFROMMP(mp); }
inline void* PVOIDFROMMP(MPARAM mp) { return mp; }

inline MRESULT MRFROMLONG(ULONG l) { return reinterpret_cast<MRESULT>(static_cast<std::uintptr_t>(l)); }
inline MRESULT MRFROMSHORT(USHORT s) { return MRFROMLONG(s); }
inline MRESULT MRFROM2SHORT(USHORT s1, USHORT s2) {
  return MRFROMLONG(static_cast<ULONG>(s1) | (static_cast<ULONG>(s2) << 16));
}
inline MRESULT MRFROMP(const void* p) { return const_cast<void*>(p); }
inline ULONG LONGFROMMR(MRESULT mr) { return static_cast<ULONG>(reinterpret_cast<std::uintptr_t>(mr)); }
inline USHORT SHORT1FROMMR(MRESULT mr) { return static_cast<USHORT>(LONGFROMMR(mr) & 0xFFFF); }
inline USHORT SHORT2FROMMR(MRESULT mr) { return static_cast<USHORT>(LONGFROMMR(mr) >> 16); }

struct POINTL {
  LONG x;
  LONG y;
};

struct RECTL {
  LONG xLeft;
  LONG yBottom;
  LONG xRight;
  LONG yTop;
};

struct SIZEL {
  LONG cx;
  LONG cy;
};

// With lR = lS = 0 an arc is an axis-aligned ellipse with radii lP (horizontal) and lQ (vertical).
struct ARCPARAMS {
  LONG lP;
  LONG lQ;
  LONG lR;
  LONG lS;
};

// A window's position record, as WinQueryWindowPos fills it and WM_ADJUSTWINDOWPOS passes it.
struct SWP {
  USHORT fs;  // SWP_ flags
  LONG cy;
  LONG cx;
  LONG y;
  LONG x;
  HWND hwndInsertBehind;
  HWND hwnd;
};

struct QMSG {
  HWND hwnd;
  USHORT msg;
  MPARAM mp1;
  MPARAM mp2;
  ULONG time;
  POINTL ptl;
};

// Filled by the frame for WM_QUERYTRACKINFO: how a move or size may go.
struct TRACKINFO {
  SHORT cxBorder;
  SHORT cyBorder;
  SHORT cxGrid;
  SHORT cyGrid;
  SHORT cxKeyboard;
  SHORT cyKeyboard;
  RECTL rclTrack;
  RECTL rclBoundary;
  POINTL ptlMinTrackSize;
  POINTL ptlMaxTrackSize;
  USHORT fs;  // TF_ flags
};

struct MENUITEM {
  SHORT iPosition;
  USHORT afStyle;
  USHORT afAttribute;
  USHORT id;
  HWND hwndSubMenu;
  ULONG hItem;
};

inline constexpr int MAXNAMEL = 60;

// A switch-list (task list) entry.
struct SWCNTRL {
  HWND hwnd;
  HWND hwndIcon;
  HPROGRAM hprog;
  USHORT idProcess;
  USHORT idSession;
  UCHAR uchVisibility;
  UCHAR fbJump;
  CHAR szSwtitle[MAXNAMEL + 1];
};

// The system's global information segment; seconds is at offset 10.
#pragma pack(push, 1)
struct GINFOSEG {
  ULONG time;   // seconds since 1970-01-01
  ULONG msecs;  // milliseconds of a monotonic clock
  UCHAR hour;
  UCHAR minutes;
  UCHAR seconds;  // 0-59, second of the current time of day
  UCHAR hundredths;
};
#pragma pack(pop)
static_assert(offsetof(GINFOSEG, seconds) == 10);

struct BITMAPINFOHEADER {
  ULONG cbFix;  // 12
  USHORT cx;
  USHORT cy;
  USHORT cPlanes;
  USHORT cBitCount;
};

// Handed to WM_CREATE in mp2.
struct CREATESTRUCT {
  PVOID pPresParams;
  PVOID pCtlData;
  USHORT id;
  HWND hwndInsertBehind;
  HWND hwndOwner;
  LONG cy;
  LONG cx;
  LONG y;
  LONG x;
  ULONG flStyle;
  PCSZ pszText;
  PCSZ pszClass;
  HWND hwndParent;
};
