// The static class: a line of text (SS_TEXT, placed by its DT_ style bits; with DT_WORDBREAK,
// as many lines from the top as the text needs, broken at blanks and line breaks), a group box
// (SS_GROUPBOX: a frame with its title on the top edge) and a picture (SS_BITMAP: its text is
// the byte 0xFF and the bitmap's 16-bit id, low byte first; the control takes the bitmap's size,
// keeping its lower-left corner). Statics take no input and hide nothing: the mouse goes through
// them, and the painting shows through them, to what lies below, such as the check boxes inside a
// group box.
#include <string>
#include <string_view>

#include "platform/controls/control_classes.h"
#include "platform/controls/control_ids.h"
#include "platform/controls/control_paint.h"
#include "platform/controls/frame_look.h"
#include "platform/core/toolkit.h"
#include "platform/graphics.h"
#include "platform/resources.h"
#include "platform/window.h"

namespace platform::controls {

namespace {

// Static text that no presentation parameter colours: dark blue on the dialog background.
constexpr LONG kDefaultTextColor = CLR_DARKBLUE;
constexpr ULONG kTextFlags = DT_CENTER | DT_RIGHT | DT_VCENTER | DT_BOTTOM | DT_HALFTONE | DT_MNEMONIC;

ULONG TypeOf(HWND hwnd) { return WinQueryWindowULong(hwnd, QWL_STYLE) & 0x7F; }

// The colour index of each entry of the pictures' colour table.
constexpr LONG kPictureEntryColor[16] = {
    CLR_BLACK,    CLR_WHITE,    CLR_BLUE,    CLR_RED,      CLR_PINK,      CLR_GREEN,    CLR_CYAN,  CLR_YELLOW,
    CLR_DARKGRAY, CLR_DARKBLUE, CLR_DARKRED, CLR_DARKPINK, CLR_DARKGREEN, CLR_DARKCYAN, CLR_BROWN, CLR_PALEGRAY};

// The bitmap a static names in its text, or nullptr.
const PICTURE* BitmapNamedBy(PCSZ text) {
  if (text == nullptr || static_cast<unsigned char>(text[0]) != 0xFF || text[1] == '\0') return nullptr;
  const USHORT id =
      static_cast<USHORT>(static_cast<unsigned char>(text[1]) | (static_cast<unsigned char>(text[2]) << 8));
  for (const BITMAPRESOURCE* b = WinQueryProgramResources().aBitmaps; b != nullptr && b->id != 0; ++b)
    if (b->id == id) return b->pPicture;
  return nullptr;
}

// Line after line from the top of rcl, each as much of the text as fits its width.
void DrawWrappedText(HPS hps, std::string_view text, RECTL rcl, LONG color, USHORT flags) {
  RECTL rclLine = rcl;
  WinDrawText(hps, 1, "X", &rclLine, 0, 0, DT_QUERYEXTENT | DT_LEFT | DT_TOP);
  const LONG cyLine = rclLine.yTop - rclLine.yBottom;
  while (!text.empty() && rcl.yTop > rcl.yBottom && cyLine > 0) {
    rclLine = rcl;
    const SHORT used = WinDrawText(hps, static_cast<SHORT>(text.size()), text.data(), &rclLine, color, 0, flags);
    if (used <= 0) break;
    text.remove_prefix(static_cast<std::size_t>(used));
    rcl.yTop -= cyLine;
  }
}

int EntryOf(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;  // transparent
}

// Each row in runs of one colour; every pel of the picture a square of zoom x zoom pels.
void DrawPicture(HPS hps, const PICTURE& picture, LONG zoom) {
  for (USHORT row = 0; row < picture.cy; ++row) {
    const char* pels = picture.apszRows[row];
    const LONG y = (picture.cy - 1 - row) * zoom;
    for (USHORT x = 0; x < picture.cx;) {
      const int entry = EntryOf(pels[x]);
      USHORT end = x + 1;
      while (end < picture.cx && EntryOf(pels[end]) == entry) ++end;
      if (entry >= 0) {
        const RECTL run{x * zoom, y, end * zoom, y + zoom};
        WinFillRect(hps, &run, kPictureEntryColor[entry]);
      }
      x = end;
    }
  }
}

std::string TextOf(HWND hwnd) {
  char text[256];
  const SHORT n = WinQueryWindowText(hwnd, sizeof text, text);
  return std::string(text, static_cast<std::size_t>(n > 0 ? n : 0));
}

void PaintGroupBox(HWND hwnd, HPS hps, const RECTL& rcl, LONG background) {
  const std::string text = TextOf(hwnd);
  RECTL extent = rcl;
  WinDrawText(hps, -1, text.c_str(), &extent, 0, 0, DT_QUERYEXTENT | DT_MNEMONIC | DT_LEFT | DT_TOP);
  const LONG lineY = rcl.yTop - (extent.yTop - extent.yBottom) / 2 - 1;
  DrawOutline(hps, {rcl.xLeft, rcl.yBottom, rcl.xRight, lineY + 1}, SYSCLR_BUTTONDARK);
  if (text.empty()) return;
  const LONG indent = core::ScaledPels(6);
  RECTL title{rcl.xLeft + indent, rcl.yBottom, rcl.xRight - indent, rcl.yTop};
  RECTL behind = title;
  WinDrawText(hps, -1, text.c_str(), &behind, 0, 0, DT_QUERYEXTENT | DT_MNEMONIC | DT_LEFT | DT_TOP);
  WinInflateRect(NULLHANDLE, &behind, core::ScaledPels(2), 0);
  WinFillRect(hps, &behind, background);
  WinDrawText(hps, -1, text.c_str(), &title, PresColorIndex(hwnd, PP_FOREGROUNDCOLORINDEX, kDefaultTextColor), 0,
              ControlTextFlags(hwnd, DT_LEFT | DT_TOP));
}

void Paint(HWND hwnd) {
  RECTL rclPaint{};
  const HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &rclPaint);
  if (hps == NULLHANDLE) return;
  RECTL rcl{};
  WinQueryWindowRect(hwnd, &rcl);
  const LONG background = PresColorIndex(hwnd, PP_BACKGROUNDCOLORINDEX, SYSCLR_DIALOGBACKGROUND);
  // A group box draws its frame and title only: the dialog shows through it, and so do the
  // controls it surrounds, whichever of them lies on top.
  if (TypeOf(hwnd) != SS_GROUPBOX) WinFillRect(hps, &rcl, background);
  switch (TypeOf(hwnd)) {
    case SS_TEXT: {
      const std::string text = TextOf(hwnd);
      const ULONG style = WinQueryWindowULong(hwnd, QWL_STYLE);
      const LONG color = PresColorIndex(hwnd, PP_FOREGROUNDCOLORINDEX, kDefaultTextColor);
      if (style & DT_WORDBREAK) {
        const USHORT flags = ControlTextFlags(
            hwnd, static_cast<USHORT>((style & (kTextFlags & ~DT_VCENTER & ~DT_BOTTOM)) | DT_WORDBREAK));
        DrawWrappedText(hps, text, rcl, color, flags);
      } else {
        WinDrawText(hps, -1, text.c_str(), &rcl, color, 0,
                    ControlTextFlags(hwnd, static_cast<USHORT>(style & kTextFlags)));
      }
      break;
    }
    case SS_GROUPBOX: PaintGroupBox(hwnd, hps, rcl, background); break;
    case SS_BITMAP: {
      const std::string text = TextOf(hwnd);
      if (const PICTURE* picture = BitmapNamedBy(text.c_str())) DrawPicture(hps, *picture, core::PictureZoom());
      break;
    }
    default: break;
  }
  WinEndPaint(hps);
}

}  // namespace

MRESULT StaticWndProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_CREATE: {
      const auto* cs = static_cast<const CREATESTRUCT*>(PVOIDFROMMP(mp2));
      if (cs != nullptr && (cs->flStyle & 0x7F) == SS_BITMAP) {
        if (const PICTURE* picture = BitmapNamedBy(cs->pszText)) {
          const LONG zoom = core::PictureZoom();
          WinSetWindowPos(hwnd, NULLHANDLE, 0, 0, picture->cx * zoom, picture->cy * zoom, SWP_SIZE);
        }
      }
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
    case CMP_QUERYKIND: return MRFROMSHORT(static_cast<USHORT>(ControlKind::Static));
    case WM_HITTEST: return MRFROMLONG(static_cast<ULONG>(HT_TRANSPARENT));
    case WM_PAINT: Paint(hwnd); return MRFROMSHORT(0);
    case WM_ENABLE:
    case WM_PRESPARAMCHANGED: WinInvalidateRect(hwnd, nullptr, FALSE); return WinDefWindowProc(hwnd, msg, mp1, mp2);
    default: return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

}  // namespace platform::controls
