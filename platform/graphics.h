// Graphics: memory device contexts, presentation spaces, bitmaps and the drawing operations.
// Shapes are drawn without anti-aliasing: boxes include both corners, filled arcs include their
// edge, fillets are one pel wide.
#pragma once

#include "platform/types.h"

// ---- Colours -----------------------------------------------------------------------------------
// Indexes into the default colour table, and the system colours.

inline constexpr LONG CLR_WHITE = -2;
inline constexpr LONG CLR_BLACK = -1;
inline constexpr LONG CLR_BACKGROUND = 0;
inline constexpr LONG CLR_BLUE = 1;
inline constexpr LONG CLR_RED = 2;
inline constexpr LONG CLR_PINK = 3;
inline constexpr LONG CLR_GREEN = 4;
inline constexpr LONG CLR_CYAN = 5;
inline constexpr LONG CLR_YELLOW = 6;
inline constexpr LONG CLR_NEUTRAL = 7;
inline constexpr LONG CLR_DARKGRAY = 8;
inline constexpr LONG CLR_DARKBLUE = 9;
inline constexpr LONG CLR_DARKRED = 10;
inline constexpr LONG CLR_DARKPINK = 11;
inline constexpr LONG CLR_DARKGREEN = 12;
inline constexpr LONG CLR_DARKCYAN = 13;
inline constexpr LONG CLR_BROWN = 14;
inline constexpr LONG CLR_PALEGRAY = 15;

inline constexpr LONG SYSCLR_BACKGROUND = -24;  // the desktop background
inline constexpr LONG SYSCLR_WINDOW = -25;
inline constexpr LONG SYSCLR_WINDOWTEXT = -26;
inline constexpr LONG SYSCLR_WINDOWFRAME = -27;
inline constexpr LONG SYSCLR_ACTIVETITLE = -28;
inline constexpr LONG SYSCLR_INACTIVETITLE = -29;
inline constexpr LONG SYSCLR_ACTIVETITLETEXT = -30;
inline constexpr LONG SYSCLR_INACTIVETITLETEXT = -31;
inline constexpr LONG SYSCLR_ACTIVEBORDER = -32;
inline constexpr LONG SYSCLR_INACTIVEBORDER = -33;
inline constexpr LONG SYSCLR_MENU = -34;
inline constexpr LONG SYSCLR_MENUTEXT = -35;
inline constexpr LONG SYSCLR_MENUHILITE = -36;
inline constexpr LONG SYSCLR_MENUHILITEBGND = -37;
inline constexpr LONG SYSCLR_MENUDISABLEDTEXT = -38;
inline constexpr LONG SYSCLR_DIALOGBACKGROUND = -39;
inline constexpr LONG SYSCLR_BUTTONLIGHT = -40;
inline constexpr LONG SYSCLR_BUTTONMIDDLE = -41;
inline constexpr LONG SYSCLR_BUTTONDARK = -42;
inline constexpr LONG SYSCLR_BUTTONDEFAULT = -43;
inline constexpr LONG SYSCLR_HILITEBACKGROUND = -44;
inline constexpr LONG SYSCLR_HILITEFOREGROUND = -45;

inline constexpr LONG CLR_ERROR = -255;  // GpiQueryColor of a handle that is not a presentation space

// ---- Device contexts, presentation spaces, bitmaps ---------------------------------------------

inline constexpr LONG OD_MEMORY = 8;

inline constexpr ULONG PU_PELS = 0x0008;
inline constexpr ULONG GPIT_MICRO = 0x1000;
inline constexpr ULONG GPIA_ASSOC = 0x4000;

HDC DevOpenDC(HAB hab, LONG lType, PCSZ pszToken, LONG lCount, PVOID pdopData, HDC hdcComp);
HDC DevCloseDC(HDC hdc);  // NULLHANDLE on success
HPS GpiCreatePS(HAB hab, HDC hdc, const SIZEL* psizlSize, ULONG flOptions);
BOOL GpiDestroyPS(HPS hps);

BOOL GpiQueryDeviceBitmapFormats(HPS hps, LONG lCount, LONG* alArray);  // pairs of planes, bits per pel
HBITMAP GpiCreateBitmap(HPS hps, const BITMAPINFOHEADER* pbmpNew, ULONG flOptions, const BYTE* pbInitData,
                        PVOID pbmiInfoTable);
inline constexpr HBITMAP HBM_ERROR = 0xFFFFFFFF;
HBITMAP GpiSetBitmap(HPS hps, HBITMAP hbm);  // returns the bitmap set before, HBM_ERROR on failure
BOOL GpiDeleteBitmap(HBITMAP hbm);

// ---- Attributes and drawing ----------------------------------------------------------------------

inline constexpr LONG DRO_FILL = 1;
inline constexpr LONG DRO_OUTLINE = 2;
inline constexpr LONG DRO_OUTLINEFILL = 3;

inline constexpr LONG LINETYPE_DEFAULT = 0;
inline constexpr LONG LINETYPE_SOLID = 7;
inline constexpr LONG LINETYPE_INVISIBLE = 8;

inline constexpr LONG GPI_ERROR = 0;
inline constexpr LONG GPI_OK = 1;

BOOL GpiSetColor(HPS hps, LONG lColor);
LONG GpiQueryColor(HPS hps);
BOOL GpiSetBackColor(HPS hps, LONG lColor);
BOOL GpiSetArcParams(HPS hps, const ARCPARAMS* parcpArcParams);
BOOL GpiSetLineType(HPS hps, LONG lLineType);
BOOL GpiMove(HPS hps, const POINTL* pptlPoint);
BOOL GpiQueryCurrentPosition(HPS hps, POINTL* pptlPoint);
LONG GpiLine(HPS hps, const POINTL* pptlEndPoint);
LONG GpiFullArc(HPS hps, LONG lControl, FIXED fxMultiplier);
// Arc from the start angle through the sweep (degrees, counter-clockwise); a line joins the
// current position to the arc's start; the current position ends at the arc's end.
LONG GpiPartialArc(HPS hps, const POINTL* pptlCenter, FIXED fxMultiplier, FIXED fxStartAngle, FIXED fxSweepAngle);
LONG GpiBox(HPS hps, LONG lControl, const POINTL* pptlPoint, LONG lHRound, LONG lVRound);
LONG GpiPolyFillet(HPS hps, LONG lCount, const POINTL* aptlPoints);

// ---- Paths and clipping --------------------------------------------------------------------------

inline constexpr LONG SCP_ALTERNATE = 0;
inline constexpr LONG SCP_WINDING = 2;
inline constexpr LONG SCP_AND = 4;
inline constexpr LONG SCP_RESET = 0;

BOOL GpiBeginPath(HPS hps, LONG idPath);
BOOL GpiEndPath(HPS hps);
BOOL GpiSetClipPath(HPS hps, LONG idPath, LONG lOptions);

// ---- Fonts ---------------------------------------------------------------------------------------
// Every presentation space draws text in the desktop font.

struct FONTMETRICS {
  LONG lMaxAscender;     // pels above the baseline
  LONG lMaxDescender;    // pels below it
  LONG lMaxBaselineExt;  // the height of a line: ascender and descender
  LONG lAveCharWidth;
};

// Copies the first lMetricsLength bytes of the metrics of the space's font; FALSE for a handle
// that is not a presentation space.
BOOL GpiQueryFontMetrics(HPS hps, LONG lMetricsLength, FONTMETRICS* pfmMetrics);

// ---- Bit-block transfer --------------------------------------------------------------------------

inline constexpr LONG ROP_SRCCOPY = 0x00CC;
inline constexpr ULONG BBO_IGNORE = 2;

// aptl: target lower-left, target upper-right (exclusive), source lower-left. Reading through a
// window's presentation space reads the screen at the window's place.
LONG GpiBitBlt(HPS hpsTarget, HPS hpsSource, LONG cPoints, const POINTL* aptlPoints, LONG lRop, ULONG flOptions);
