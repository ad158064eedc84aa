// The window manager: queue and loop, windows, frames, painting, input, timers, menus, dialogs.
#pragma once

#include "platform/types.h"

// ---- Procedures -------------------------------------------------------------------------------

using PFNWP = MRESULT (*)(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
using PFNINPUTHOOK = BOOL (*)(HAB hab, QMSG* pqmsg, USHORT fs);

// ---- Messages ---------------------------------------------------------------------------------

inline constexpr USHORT WM_NULL = 0x0000;
inline constexpr USHORT WM_CREATE = 0x0001;  // mp1 control data, mp2 CREATESTRUCT*; TRUE stops creation
inline constexpr USHORT WM_DESTROY = 0x0002;
inline constexpr USHORT WM_OTHERWINDOWDESTROYED = 0x0003;  // mp1 the destroyed window
inline constexpr USHORT WM_ENABLE = 0x0004;                // mp1 TRUE when enabled
inline constexpr USHORT WM_SHOW = 0x0005;                  // mp1 TRUE when shown
inline constexpr USHORT WM_MOVE = 0x0006;
inline constexpr USHORT WM_SIZE = 0x0007;             // mp1 old (cx, cy), mp2 new (cx, cy), as 2 shorts
inline constexpr USHORT WM_ADJUSTWINDOWPOS = 0x0008;  // mp1 SWP* that may be changed
inline constexpr USHORT WM_HITTEST = 0x000C;     // to a window of a CS_HITTEST class: mp1 the point (x, y); HT_ answer
inline constexpr USHORT WM_ACTIVATE = 0x000D;    // mp1 TRUE when activated, mp2 the window
inline constexpr USHORT WM_SETFOCUS = 0x000F;    // mp1 the other window, mp2 TRUE when receiving
inline constexpr USHORT WM_COMMAND = 0x0020;     // mp1 low word the command id; mp2 CMDSRC_ source
inline constexpr USHORT WM_SYSCOMMAND = 0x0021;  // mp1 low word an SC_ command
inline constexpr USHORT WM_HELP = 0x0022;
inline constexpr USHORT WM_PAINT = 0x0023;
inline constexpr USHORT WM_TIMER = 0x0024;  // mp1 low word the timer id
inline constexpr USHORT WM_CLOSE = 0x0029;
inline constexpr USHORT WM_QUIT = 0x002A;
inline constexpr USHORT WM_CONTROL = 0x0030;   // mp1 (id, notification), mp2 control-specific
inline constexpr USHORT WM_INITMENU = 0x0033;  // mp1 low word the menu id, mp2 the menu
inline constexpr USHORT WM_MENUSELECT = 0x0034;
inline constexpr USHORT WM_MENUEND = 0x0035;
inline constexpr USHORT WM_INITDLG = 0x003B;  // mp1 focus window, mp2 creation parameters
inline constexpr USHORT WM_SAVEAPPLICATION = 0x003E;
inline constexpr USHORT WM_UPDATEFRAME = 0x0042;  // mp1 FCF_ flags of controls changed
inline constexpr USHORT WM_FORMATFRAME = 0x0043;
inline constexpr USHORT WM_MINMAXFRAME = 0x0046;     // mp1 SWP*
inline constexpr USHORT WM_TRACKFRAME = 0x0047;      // mp1 low word TF_ flags: start a move or size
inline constexpr USHORT WM_QUERYTRACKINFO = 0x004C;  // mp1 TF_ flags, mp2 TRACKINFO*; TRUE to go on
inline constexpr USHORT WM_QUERYFOCUSCHAIN = 0x0051;
inline constexpr USHORT WM_PRESPARAMCHANGED = 0x005E;  // mp1 the PP_ id
inline constexpr USHORT WM_MOUSEMOVE = 0x0070;         // mp1 the point in window coordinates (x, y)
inline constexpr USHORT WM_BUTTON1DOWN = 0x0071;
inline constexpr USHORT WM_BUTTON1UP = 0x0072;
inline constexpr USHORT WM_BUTTON1DBLCLK = 0x0073;
inline constexpr USHORT WM_BUTTON2DOWN = 0x0074;
inline constexpr USHORT WM_BUTTON2UP = 0x0075;
inline constexpr USHORT WM_BUTTON2DBLCLK = 0x0076;
inline constexpr USHORT WM_BUTTON3DOWN = 0x0077;
inline constexpr USHORT WM_BUTTON3UP = 0x0078;
inline constexpr USHORT WM_BUTTON3DBLCLK = 0x0079;
inline constexpr USHORT WM_CHAR = 0x007A;  // mp1 (fs KC_, repeat, scan), mp2 (char, virtual key)
inline constexpr USHORT WM_USER = 0x1000;

inline constexpr USHORT WM_MOUSEFIRST = WM_MOUSEMOVE;
inline constexpr USHORT WM_MOUSELAST = WM_BUTTON3DBLCLK;

// Sources of WM_COMMAND (mp2 low word).
inline constexpr USHORT CMDSRC_PUSHBUTTON = 1;
inline constexpr USHORT CMDSRC_MENU = 2;
inline constexpr USHORT CMDSRC_ACCELERATOR = 3;
inline constexpr USHORT CMDSRC_OTHER = 0;

// WM_CHAR flags (mp1 low word) and virtual keys (mp2 high word).
inline constexpr USHORT KC_CHAR = 0x0001;
inline constexpr USHORT KC_VIRTUALKEY = 0x0002;
inline constexpr USHORT KC_SCANCODE = 0x0004;
inline constexpr USHORT KC_SHIFT = 0x0008;
inline constexpr USHORT KC_CTRL = 0x0010;
inline constexpr USHORT KC_ALT = 0x0020;
inline constexpr USHORT KC_KEYUP = 0x0040;
inline constexpr USHORT KC_PREVDOWN = 0x0080;

inline constexpr SHORT VK_BUTTON1 = 0x01;
inline constexpr SHORT VK_BUTTON2 = 0x02;
inline constexpr SHORT VK_BUTTON3 = 0x03;
inline constexpr SHORT VK_BACKSPACE = 0x05;
inline constexpr SHORT VK_TAB = 0x06;
inline constexpr SHORT VK_BACKTAB = 0x07;
inline constexpr SHORT VK_NEWLINE = 0x08;
inline constexpr SHORT VK_SHIFT = 0x09;
inline constexpr SHORT VK_CTRL = 0x0A;
inline constexpr SHORT VK_ALT = 0x0B;
inline constexpr SHORT VK_ESC = 0x0F;
inline constexpr SHORT VK_SPACE = 0x10;
inline constexpr SHORT VK_PAGEUP = 0x11;
inline constexpr SHORT VK_PAGEDOWN = 0x12;
inline constexpr SHORT VK_END = 0x13;
inline constexpr SHORT VK_HOME = 0x14;
inline constexpr SHORT VK_LEFT = 0x15;
inline constexpr SHORT VK_UP = 0x16;
inline constexpr SHORT VK_RIGHT = 0x17;
inline constexpr SHORT VK_DOWN = 0x18;
inline constexpr SHORT VK_DELETE = 0x1B;
inline constexpr SHORT VK_ENTER = 0x1E;
inline constexpr SHORT VK_F1 = 0x20;
inline constexpr SHORT VK_F4 = 0x23;
inline constexpr SHORT VK_F10 = 0x29;

// ---- Special windows, window styles, class styles ----------------------------------------------

inline constexpr HWND HWND_DESKTOP = 1;
inline constexpr HWND HWND_OBJECT = 2;
inline constexpr HWND HWND_TOP = 3;
inline constexpr HWND HWND_BOTTOM = 4;

inline constexpr ULONG WS_VISIBLE = 0x80000000;
inline constexpr ULONG WS_DISABLED = 0x40000000;
inline constexpr ULONG WS_CLIPCHILDREN = 0x20000000;
inline constexpr ULONG WS_CLIPSIBLINGS = 0x10000000;
inline constexpr ULONG WS_PARENTCLIP = 0x08000000;
inline constexpr ULONG WS_SAVEBITS = 0x04000000;
inline constexpr ULONG WS_SYNCPAINT = 0x02000000;
inline constexpr ULONG WS_MINIMIZED = 0x01000000;
inline constexpr ULONG WS_MAXIMIZED = 0x00800000;
// The window draws only its own marks over its parent and siblings, which it neither hides nor
// clips: what lies beneath shows through the rest of it (a group box over its controls).
inline constexpr ULONG WS_SEETHROUGH = 0x00400000;
// Another application's window that the window manager keeps above ordinary windows (always on
// top). Read only: the style of another application's window tells this and WS_VISIBLE alone.
inline constexpr ULONG WS_TOPMOST = 0x00200000;
inline constexpr ULONG WS_TABSTOP = 0x00020000;
inline constexpr ULONG WS_GROUP = 0x00010000;

inline constexpr ULONG CS_MOVENOTIFY = 0x00000001;
inline constexpr ULONG CS_SIZEREDRAW = 0x00000004;
inline constexpr ULONG CS_HITTEST = 0x00000008;
inline constexpr ULONG CS_PUBLIC = 0x00000010;

// Answers to WM_HITTEST: the window takes the mouse, or lets it through to what lies below.
inline constexpr LONG HT_NORMAL = 0;
inline constexpr LONG HT_TRANSPARENT = -1;
// A frame class: its windows are the ones a user switches to (task-bar entries, focus on show).
inline constexpr ULONG CS_FRAME = 0x00000020;
inline constexpr ULONG CS_CLIPCHILDREN = 0x20000000;
inline constexpr ULONG CS_CLIPSIBLINGS = 0x10000000;
inline constexpr ULONG CS_PARENTCLIP = 0x08000000;
inline constexpr ULONG CS_SAVEBITS = 0x04000000;
inline constexpr ULONG CS_SYNCPAINT = 0x02000000;
inline constexpr ULONG CS_SEETHROUGH = 0x00400000;

// Built-in window classes.
inline constexpr PCSZ WC_FRAME = "#frame";
inline constexpr PCSZ WC_TITLEBAR = "#titlebar";
inline constexpr PCSZ WC_MENU = "#menu";
inline constexpr PCSZ WC_BUTTON = "#button";
inline constexpr PCSZ WC_STATIC = "#static";

// ---- Frames -------------------------------------------------------------------------------------

// Frame-creation flags.
inline constexpr ULONG FCF_TITLEBAR = 0x00000001;
inline constexpr ULONG FCF_SYSMENU = 0x00000002;
inline constexpr ULONG FCF_MENU = 0x00000004;
inline constexpr ULONG FCF_SIZEBORDER = 0x00000008;
inline constexpr ULONG FCF_MINBUTTON = 0x00000010;
inline constexpr ULONG FCF_MAXBUTTON = 0x00000020;
inline constexpr ULONG FCF_MINMAX = FCF_MINBUTTON | FCF_MAXBUTTON;
inline constexpr ULONG FCF_DLGBORDER = 0x00000100;
inline constexpr ULONG FCF_BORDER = 0x00000200;
inline constexpr ULONG FCF_SHELLPOSITION = 0x00000400;
inline constexpr ULONG FCF_TASKLIST = 0x00000800;
inline constexpr ULONG FCF_NOBYTEALIGN = 0x00001000;
inline constexpr ULONG FCF_ICON = 0x00004000;

// Frame styles (the low word of a frame's style).
inline constexpr ULONG FS_ICON = 0x00000001;
inline constexpr ULONG FS_ACCELTABLE = 0x00000002;
inline constexpr ULONG FS_SHELLPOSITION = 0x00000004;
inline constexpr ULONG FS_TASKLIST = 0x00000008;
inline constexpr ULONG FS_NOBYTEALIGN = 0x00000010;
inline constexpr ULONG FS_NOMOVEWITHOWNER = 0x00000020;
inline constexpr ULONG FS_SYSMODAL = 0x00000040;
inline constexpr ULONG FS_DLGBORDER = 0x00000080;
inline constexpr ULONG FS_BORDER = 0x00000100;
inline constexpr ULONG FS_SIZEBORDER = 0x00000800;

// Ids of a frame's controls.
inline constexpr USHORT FID_SYSMENU = 0x8002;
inline constexpr USHORT FID_TITLEBAR = 0x8003;
inline constexpr USHORT FID_MINMAX = 0x8004;
inline constexpr USHORT FID_MENU = 0x8005;
inline constexpr USHORT FID_CLIENT = 0x8008;

// System commands (WM_SYSCOMMAND and the system menu's item ids).
inline constexpr USHORT SC_SIZE = 0x8000;
inline constexpr USHORT SC_MOVE = 0x8001;
inline constexpr USHORT SC_MINIMIZE = 0x8002;
inline constexpr USHORT SC_MAXIMIZE = 0x8003;
inline constexpr USHORT SC_CLOSE = 0x8004;
inline constexpr USHORT SC_RESTORE = 0x8008;
inline constexpr USHORT SC_SYSMENU = 0x800A;

// Tracking flags of WM_TRACKFRAME and WM_QUERYTRACKINFO.
inline constexpr USHORT TF_LEFT = 0x0001;
inline constexpr USHORT TF_TOP = 0x0002;
inline constexpr USHORT TF_RIGHT = 0x0004;
inline constexpr USHORT TF_BOTTOM = 0x0008;
inline constexpr USHORT TF_MOVE = 0x000F;
inline constexpr USHORT TF_SETPOINTERPOS = 0x0010;
inline constexpr USHORT TF_GRID = 0x0020;
inline constexpr USHORT TF_STANDARD = 0x0040;
inline constexpr USHORT TF_ALLINBOUNDARY = 0x0080;

// ---- Positions, z-order, relations, window words, system values --------------------------------

inline constexpr USHORT SWP_SIZE = 0x0001;
inline constexpr USHORT SWP_MOVE = 0x0002;
inline constexpr USHORT SWP_ZORDER = 0x0004;
inline constexpr USHORT SWP_SHOW = 0x0008;
inline constexpr USHORT SWP_HIDE = 0x0010;
inline constexpr USHORT SWP_NOREDRAW = 0x0020;
inline constexpr USHORT SWP_NOADJUST = 0x0040;
inline constexpr USHORT SWP_ACTIVATE = 0x0080;
inline constexpr USHORT SWP_DEACTIVATE = 0x0100;
inline constexpr USHORT SWP_MINIMIZE = 0x0400;
inline constexpr USHORT SWP_MAXIMIZE = 0x0800;
inline constexpr USHORT SWP_RESTORE = 0x1000;

inline constexpr SHORT QW_NEXT = 0;
inline constexpr SHORT QW_PREV = 1;
inline constexpr SHORT QW_TOP = 2;
inline constexpr SHORT QW_BOTTOM = 3;
inline constexpr SHORT QW_OWNER = 4;
inline constexpr SHORT QW_PARENT = 5;

// Window words: non-negative indexes reach the class's own window words (cbWindowData bytes);
// the negative ones are the window system's.
inline constexpr SHORT QWS_ID = -1;
inline constexpr SHORT QWL_STYLE = -2;
inline constexpr SHORT QWP_PFNWP = -3;
inline constexpr SHORT QWS_XRESTORE = -20;
inline constexpr SHORT QWS_YRESTORE = -21;
inline constexpr SHORT QWS_CXRESTORE = -22;
inline constexpr SHORT QWS_CYRESTORE = -23;
inline constexpr SHORT QWS_XMINIMIZE = -24;
inline constexpr SHORT QWS_YMINIMIZE = -25;

inline constexpr SHORT SV_CXSCREEN = 20;
inline constexpr SHORT SV_CYSCREEN = 21;
inline constexpr SHORT SV_CXBORDER = 22;
inline constexpr SHORT SV_CYBORDER = 23;
inline constexpr SHORT SV_CXSIZEBORDER = 24;
inline constexpr SHORT SV_CYSIZEBORDER = 25;
inline constexpr SHORT SV_CXDLGFRAME = 26;
inline constexpr SHORT SV_CYDLGFRAME = 27;
inline constexpr SHORT SV_CYTITLEBAR = 28;
inline constexpr SHORT SV_CXMINMAXBUTTON = 29;
inline constexpr SHORT SV_CYMINMAXBUTTON = 30;
inline constexpr SHORT SV_CYMENU = 31;
inline constexpr SHORT SV_CXICON = 32;
inline constexpr SHORT SV_CYICON = 33;
inline constexpr SHORT SV_CXDBLCLK = 34;
inline constexpr SHORT SV_CYDBLCLK = 35;
inline constexpr SHORT SV_DBLCLKTIME = 36;
// The dots per inch the desktop draws its fonts at (96 when it says nothing); the sizes above
// (borders, title bar, buttons, icons) are at that resolution already.
inline constexpr SHORT SV_DESKTOPDPI = 37;

// ---- Queue ---------------------------------------------------------------------------------------

inline constexpr SHORT HK_INPUT = 1;

inline constexpr USHORT PM_REMOVE = 0x0001;
inline constexpr USHORT PM_NOREMOVE = 0x0000;

// Queue status bits (WinQueryQueueStatus, low word).
inline constexpr USHORT QS_KEY = 0x0001;
inline constexpr USHORT QS_MOUSEBUTTON = 0x0002;
inline constexpr USHORT QS_MOUSEMOVE = 0x0004;
inline constexpr USHORT QS_MOUSE = QS_MOUSEBUTTON | QS_MOUSEMOVE;
inline constexpr USHORT QS_POSTMSG = 0x0008;
inline constexpr USHORT QS_PAINT = 0x0010;
inline constexpr USHORT QS_TIMER = 0x0020;
inline constexpr USHORT QS_INPUT = QS_KEY | QS_MOUSE;

HAB WinInitialize(USHORT fsOptions);
BOOL WinTerminate(HAB hab);
HMQ WinCreateMsgQueue(HAB hab, SHORT cmsg);
BOOL WinDestroyMsgQueue(HMQ hmq);
BOOL WinGetMsg(HAB hab, QMSG* pqmsg, HWND hwndFilter, USHORT msgFilterFirst, USHORT msgFilterLast);
BOOL WinPeekMsg(HAB hab, QMSG* pqmsg, HWND hwndFilter, USHORT msgFilterFirst, USHORT msgFilterLast, USHORT fs);
MRESULT WinDispatchMsg(HAB hab, QMSG* pqmsg);
BOOL WinPostMsg(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
MRESULT WinSendMsg(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
BOOL WinSetHook(HAB hab, HMQ hmq, SHORT iHook, PFNINPUTHOOK pfnHook, HMODULE hmod);
BOOL WinReleaseHook(HAB hab, HMQ hmq, SHORT iHook, PFNINPUTHOOK pfnHook, HMODULE hmod);
ULONG WinQueryQueueStatus(HWND hwndDesktop);
USHORT WinStartTimer(HAB hab, HWND hwnd, USHORT idTimer, USHORT dtTimeout);
BOOL WinStopTimer(HAB hab, HWND hwnd, USHORT idTimer);

// ---- Windows -------------------------------------------------------------------------------------

BOOL WinRegisterClass(HAB hab, PCSZ pszClassName, PFNWP pfnWndProc, ULONG flStyle, USHORT cbWindowData);
HWND WinCreateWindow(HWND hwndParent, PCSZ pszClass, PCSZ pszName, ULONG flStyle, LONG x, LONG y, LONG cx, LONG cy,
                     HWND hwndOwner, HWND hwndInsertBehind, USHORT id, PVOID pCtlData, PVOID pPresParams);
HWND WinCreateStdWindow(HWND hwndParent, ULONG flStyle, ULONG* pflCreateFlags, PCSZ pszClientClass, PCSZ pszTitle,
                        ULONG styleClient, HMODULE hmod, USHORT idResources, HWND* phwndClient);
BOOL WinDestroyWindow(HWND hwnd);
PFNWP WinSubclassWindow(HWND hwnd, PFNWP pfnwp);
MRESULT WinDefWindowProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
BOOL WinIsWindow(HAB hab, HWND hwnd);

BOOL WinSetWindowText(HWND hwnd, PCSZ pszText);
SHORT WinQueryWindowText(HWND hwnd, SHORT cchBufferMax, PSZ pszBuffer);
SHORT WinQueryWindowTextLength(HWND hwnd);

BOOL WinSetParent(HWND hwnd, HWND hwndNewParent, BOOL fRedraw);
BOOL WinSetOwner(HWND hwnd, HWND hwndNewOwner);
HWND WinQueryWindow(HWND hwnd, SHORT cmd, BOOL fLock);
HWND WinWindowFromID(HWND hwndParent, USHORT id);
HWND WinWindowFromPoint(HWND hwnd, const POINTL* pptl, BOOL fChildren, BOOL fLock);

BOOL WinShowWindow(HWND hwnd, BOOL fShow);
BOOL WinEnableWindow(HWND hwnd, BOOL fEnable);
BOOL WinIsWindowEnabled(HWND hwnd);
BOOL WinIsWindowVisible(HWND hwnd);
BOOL WinIsWindowShowing(HWND hwnd);  // TRUE when any part of the window can be seen
BOOL WinSetWindowPos(HWND hwnd, HWND hwndInsertBehind, LONG x, LONG y, LONG cx, LONG cy, USHORT fs);
BOOL WinQueryWindowPos(HWND hwnd, SWP* pswp);
BOOL WinQueryWindowRect(HWND hwnd, RECTL* prcl);
BOOL WinCalcFrameRect(HWND hwndFrame, RECTL* prcl, BOOL fClient);
BOOL WinMapWindowPoints(HWND hwndFrom, HWND hwndTo, POINTL* aptl, LONG cptl);
HWND WinQuerySysModalWindow(HWND hwndDesktop);
BOOL WinRegisterWindowDestroy(HWND hwnd, BOOL fRegister);

USHORT WinQueryWindowUShort(HWND hwnd, SHORT index);
BOOL WinSetWindowUShort(HWND hwnd, SHORT index, USHORT us);
ULONG WinQueryWindowULong(HWND hwnd, SHORT index);
BOOL WinSetWindowULong(HWND hwnd, SHORT index, ULONG ul);
PVOID WinQueryWindowPtr(HWND hwnd, SHORT index);
BOOL WinSetWindowPtr(HWND hwnd, SHORT index, PVOID p);
BOOL WinQueryWindowProcess(HWND hwnd, PID* ppid, TID* ptid);
LONG WinQuerySysValue(HWND hwndDesktop, SHORT iSysValue);

HWND WinQueryActiveWindow(HWND hwndDesktop);
BOOL WinSetActiveWindow(HWND hwndDesktop, HWND hwnd);
HWND WinQueryFocus(HWND hwndDesktop);
BOOL WinSetFocus(HWND hwndDesktop, HWND hwndFocus);
BOOL WinSetCapture(HWND hwndDesktop, HWND hwnd);
HWND WinQueryCapture(HWND hwndDesktop);

// ---- Painting ------------------------------------------------------------------------------------

inline constexpr USHORT DBM_NORMAL = 0x0000;
inline constexpr USHORT DBM_IMAGEATTRS = 0x0002;

HPS WinGetPS(HWND hwnd);
BOOL WinReleasePS(HPS hps);
HPS WinBeginPaint(HWND hwnd, HPS hps, RECTL* prclPaint);
BOOL WinEndPaint(HPS hps);
BOOL WinInvalidateRect(HWND hwnd, const RECTL* prcl, BOOL fIncludeChildren);
BOOL WinValidateRect(HWND hwnd, const RECTL* prcl, BOOL fIncludeChildren);
BOOL WinQueryUpdateRect(HWND hwnd, RECTL* prcl);
BOOL WinUpdateWindow(HWND hwnd);
BOOL WinFillRect(HPS hps, const RECTL* prcl, LONG lColor);
BOOL WinDrawBitmap(HPS hpsDst, HBITMAP hbm, const RECTL* pwrcSrc, const POINTL* pptlDst, LONG clrFore, LONG clrBack,
                   USHORT fs);

// Text drawing flags.
inline constexpr USHORT DT_LEFT = 0x0000;
inline constexpr USHORT DT_CENTER = 0x0100;
inline constexpr USHORT DT_RIGHT = 0x0200;
inline constexpr USHORT DT_TOP = 0x0000;
inline constexpr USHORT DT_VCENTER = 0x0400;
inline constexpr USHORT DT_BOTTOM = 0x0800;
inline constexpr USHORT DT_HALFTONE = 0x1000;  // greyed
inline constexpr USHORT DT_MNEMONIC = 0x2000;  // '~' underlines the next character
inline constexpr USHORT DT_WORDBREAK = 0x4000;
inline constexpr USHORT DT_ERASERECT = 0x8000;
inline constexpr USHORT DT_QUERYEXTENT = 0x0002;

// Draws cchText characters (-1: up to the terminating zero) in prcl; with DT_QUERYEXTENT only
// measures, leaving the text's extent in prcl.
SHORT WinDrawText(HPS hps, SHORT cchText, PCSZ pchText, RECTL* prcl, LONG clrFore, LONG clrBack, USHORT flCmd);

BOOL WinSetRect(HAB hab, RECTL* prcl, LONG xLeft, LONG yBottom, LONG xRight, LONG yTop);
BOOL WinSetRectEmpty(HAB hab, RECTL* prcl);
BOOL WinCopyRect(HAB hab, RECTL* prclDst, const RECTL* prclSrc);
BOOL WinIsRectEmpty(HAB hab, const RECTL* prcl);
BOOL WinEqualRect(HAB hab, const RECTL* prcl1, const RECTL* prcl2);
BOOL WinPtInRect(HAB hab, const RECTL* prcl, const POINTL* pptl);
BOOL WinOffsetRect(HAB hab, RECTL* prcl, LONG cx, LONG cy);
BOOL WinInflateRect(HAB hab, RECTL* prcl, LONG cx, LONG cy);
BOOL WinUnionRect(HAB hab, RECTL* prclDst, const RECTL* prclSrc1, const RECTL* prclSrc2);
BOOL WinIntersectRect(HAB hab, RECTL* prclDst, const RECTL* prclSrc1, const RECTL* prclSrc2);

// ---- Input ---------------------------------------------------------------------------------------

BOOL WinQueryPointerPos(HWND hwndDesktop, POINTL* pptl);
// Bit 15 set: the key or button is down; bit 0 toggles on each press.
SHORT WinGetKeyState(HWND hwndDesktop, SHORT vkey);

// ---- Switch list ---------------------------------------------------------------------------------

inline constexpr UCHAR SWL_INVISIBLE = 1;
inline constexpr UCHAR SWL_GRAYED = 2;
inline constexpr UCHAR SWL_VISIBLE = 4;
inline constexpr UCHAR SWL_NOTJUMPABLE = 1;
inline constexpr UCHAR SWL_JUMPABLE = 2;

HSWITCH WinAddSwitchEntry(const SWCNTRL* pswctl);
USHORT WinRemoveSwitchEntry(HSWITCH hsw);

// ---- Menus ---------------------------------------------------------------------------------------

inline constexpr USHORT MM_INSERTITEM = 0x0180;     // mp1 MENUITEM*, mp2 text; returns the position
inline constexpr USHORT MM_DELETEITEM = 0x0181;     // mp1 (id, fIncludeSubmenus)
inline constexpr USHORT MM_QUERYITEM = 0x0182;      // mp1 (id, fIncludeSubmenus), mp2 MENUITEM*
inline constexpr USHORT MM_SETITEMATTR = 0x0183;    // mp1 (id, fIncludeSubmenus), mp2 (mask, data)
inline constexpr USHORT MM_QUERYITEMATTR = 0x0184;  // mp1 (id, fIncludeSubmenus), mp2 mask
inline constexpr USHORT MM_QUERYITEMCOUNT = 0x0185;
inline constexpr USHORT MM_ITEMIDFROMPOSITION = 0x0186;  // mp1 position; returns the id
inline constexpr USHORT MM_ITEMPOSITIONFROMID = 0x0187;
inline constexpr USHORT MM_SETITEMTEXT = 0x0188;    // mp1 id, mp2 text
inline constexpr USHORT MM_QUERYITEMTEXT = 0x0189;  // mp1 (id, cch), mp2 buffer
inline constexpr USHORT MM_SELECTITEM = 0x018A;     // mp1 (id, fIncludeSubmenus); opens or chooses
inline constexpr USHORT MM_ENDMENUMODE = 0x018B;
inline constexpr USHORT MM_QUERYITEMRECT = 0x018C;  // mp1 (id, fIncludeSubmenus), mp2 RECTL* (menu coordinates)

inline constexpr USHORT MIS_TEXT = 0x0001;
inline constexpr USHORT MIS_BITMAP = 0x0002;
inline constexpr USHORT MIS_SEPARATOR = 0x0004;
inline constexpr USHORT MIS_SUBMENU = 0x0010;
inline constexpr USHORT MIS_SYSCOMMAND = 0x0040;
inline constexpr USHORT MIS_STATIC = 0x0100;

inline constexpr USHORT MIA_FRAMED = 0x1000;
inline constexpr USHORT MIA_CHECKED = 0x2000;
inline constexpr USHORT MIA_DISABLED = 0x4000;
inline constexpr USHORT MIA_HILITED = 0x8000;

inline constexpr SHORT MIT_END = -1;
inline constexpr SHORT MIT_NONE = -1;
inline constexpr SHORT MIT_ERROR = -1;

// ---- Buttons and statics ---------------------------------------------------------------------------

inline constexpr ULONG BS_PUSHBUTTON = 0;
inline constexpr ULONG BS_CHECKBOX = 1;
inline constexpr ULONG BS_AUTOCHECKBOX = 2;
inline constexpr ULONG BS_RADIOBUTTON = 3;
inline constexpr ULONG BS_AUTORADIOBUTTON = 4;
inline constexpr ULONG BS_PRIMARYSTYLES = 0x000F;
inline constexpr ULONG BS_DEFAULT = 0x0400;

inline constexpr USHORT BM_CLICK = 0x0120;
inline constexpr USHORT BM_QUERYCHECKINDEX = 0x0121;
inline constexpr USHORT BM_QUERYHILITE = 0x0122;
inline constexpr USHORT BM_SETHILITE = 0x0123;
inline constexpr USHORT BM_QUERYCHECK = 0x0124;
inline constexpr USHORT BM_SETCHECK = 0x0125;
inline constexpr USHORT BM_SETDEFAULT = 0x0126;

inline constexpr USHORT BN_CLICKED = 1;
inline constexpr USHORT BN_DBLCLICKED = 2;

inline constexpr ULONG SS_TEXT = 0x0001;
inline constexpr ULONG SS_GROUPBOX = 0x0002;
inline constexpr ULONG SS_ICON = 0x0003;
inline constexpr ULONG SS_BITMAP = 0x0004;

// ---- Presentation parameters ---------------------------------------------------------------------

inline constexpr ULONG PP_FOREGROUNDCOLOR = 1;
inline constexpr ULONG PP_FOREGROUNDCOLORINDEX = 2;
inline constexpr ULONG PP_BACKGROUNDCOLOR = 3;
inline constexpr ULONG PP_BACKGROUNDCOLORINDEX = 4;

BOOL WinSetPresParam(HWND hwnd, ULONG id, ULONG cbParam, PVOID pbParam);
// Copies the parameter into pbParam (at most cbParamMax bytes) and returns the bytes copied, 0 if unset.
ULONG WinQueryPresParam(HWND hwnd, ULONG id, ULONG cbParamMax, PVOID pbParam);

// ---- Dialogs ---------------------------------------------------------------------------------------

inline constexpr USHORT DID_OK = 1;
inline constexpr USHORT DID_CANCEL = 2;
inline constexpr USHORT DID_ERROR = 0xFFFF;  // no such dialog template: nothing opened

struct DLGTEMPLATE;

// Makes the dialog of a template, hidden, and sends it WM_INITDLG; NULLHANDLE on failure.
HWND WinCreateDlg(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, const DLGTEMPLATE* pdlgt, PVOID pCreateParams);
// Shows the dialog and runs it modally until WinDismissDlg; returns its result (DID_CANCEL when a
// WM_QUIT or its destruction ended it). The dialog is hidden, not destroyed.
USHORT WinProcessDlg(HWND hwndDlg);
// WinCreateDlg on the program's template idDlg, WinProcessDlg, WinDestroyWindow; DID_ERROR when
// there is no such template.
USHORT WinDlgBox(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, HMODULE hmod, USHORT idDlg, PVOID pCreateParams);
MRESULT WinDefDlgProc(HWND hwndDlg, USHORT msg, MPARAM mp1, MPARAM mp2);
BOOL WinDismissDlg(HWND hwndDlg, USHORT usResult);
MRESULT WinSendDlgItemMsg(HWND hwndDlg, USHORT idItem, USHORT msg, MPARAM mp1, MPARAM mp2);
