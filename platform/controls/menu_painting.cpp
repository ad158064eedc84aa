/*
 * Lays out and paints the two looks of a menu, and finds the pull-down item under a point.
 * MeasurePullDown computes the window size and fills state.itemRects, one rectangle per item;
 * PaintPullDown and PullDownItemAt then read those rectangles, so drawing and hit testing agree.
 * Measuring has to be repeated after the items change, before the pull-down is shown. Coordinates
 * have their origin at the bottom left, with y growing upwards.
 */
#include <algorithm>
#include <string_view>

#include "platform/controls/frame_look.h"
#include "platform/controls/menu_state.h"
#include "platform/core/toolkit.h"
#include "platform/graphics.h"
#include "platform/window.h"

namespace platform::controls {

namespace {

// The pull-down's sizes at 96 dpi; they grow with the desktop's scale, as its text does.
constexpr LONG kEdge = 1;         // the pull-down's outline
constexpr LONG kInset = 3;        // between the outline and the items
constexpr LONG kTextLeft = 12;    // from an item's left to its text
constexpr LONG kTextRight = 14;   // from the right part (a key hint) to the item's right
constexpr LONG kHintGap = 28;     // between an item's text and its key hint
constexpr LONG kItemPadding = 7;  // added to the text height
constexpr LONG kSeparatorHeight = 9;
constexpr LONG kSeparatorInset = 4;  // from an item's sides to the separator's line
constexpr LONG kMinimumWidth = 120;
constexpr LONG kMinimumTextHeight = 10;

LONG S(LONG pelsAt96) { return core::ScaledPels(pelsAt96); }

// An item's text before a tab, and its key hint after it.
std::pair<std::string_view, std::string_view> SplitAtTab(std::string_view text) {
  const std::size_t tab = text.find('\t');
  // "Open\tCtrl+O" gives "Open" and "Ctrl+O"; without a tab the hint is empty and takes no room.
  if (tab == std::string_view::npos) return {text, {}};
  return {text.substr(0, tab), text.substr(tab + 1)};
}

SIZEL TextExtent(HPS hps, std::string_view text, USHORT flags) {
  if (text.empty()) return {0, 0};
  // DT_QUERYEXTENT draws nothing and sets rcl to the bounds of the text, so the rectangle starts
  // far larger than a menu text needs.
  RECTL rcl{0, 0, 0x7FFF, 0x7FFF};
  WinDrawText(hps, static_cast<SHORT>(text.size()), text.data(), &rcl, SYSCLR_MENUTEXT, SYSCLR_MENU,
              flags | DT_LEFT | DT_BOTTOM | DT_QUERYEXTENT);
  return {rcl.xRight - rcl.xLeft, rcl.yTop - rcl.yBottom};
}

}  // namespace

SIZEL MeasurePullDown(HWND hwnd, MenuState& state) {
  const HPS hps = WinGetPS(hwnd);
  LONG textHeight = 0;
  LONG widest = 0;
  LONG widestHint = 0;
  // Without a presentation space the extents stay 0, and the minimum sizes below still give a
  // usable layout.
  if (hps != NULLHANDLE) {
    textHeight = TextExtent(hps, "Mg", 0).cy;
    for (int i = 0; i < state.items.Count(); ++i) {
      const MenuEntry& entry = *state.items.At(i);
      if (entry.item.afStyle & MIS_SEPARATOR) continue;
      const auto [text, hint] = SplitAtTab(entry.text);
      // DT_MNEMONIC must match the flag used when painting, or the '~' would be counted in the
      // width.
      widest = std::max(widest, TextExtent(hps, text, DT_MNEMONIC).cx);
      widestHint = std::max(widestHint, TextExtent(hps, hint, 0).cx);
    }
    WinReleasePS(hps);
  }
  const LONG itemHeight = std::max<LONG>(textHeight, S(kMinimumTextHeight)) + S(kItemPadding);
  const LONG margin = S(kEdge) + S(kInset);
  // Texts and hints form two columns, so the widest of each counts even when they belong to
  // different items. Unscaled, a text of 80 and a hint of 40 give 2 * 4 + 12 + 80 + 28 + 40 + 14 =
  // 182.
  const LONG cx = std::max(S(kMinimumWidth), 2 * margin + S(kTextLeft) + widest +
                                                 (widestHint > 0 ? S(kHintGap) + widestHint : 0) + S(kTextRight));
  const LONG separatorHeight = S(kSeparatorHeight);
  LONG cy = 2 * margin;
  for (int i = 0; i < state.items.Count(); ++i) {
    cy += (state.items.At(i)->item.afStyle & MIS_SEPARATOR) ? separatorHeight : itemHeight;
  }
  state.itemRects.clear();
  // The first item lies at the top, so rectangles are handed out downwards from cy. With item
  // heights 17, 9 (a separator) and 17, cy is 51 and the items span y 30 to 47, 21 to 30 and 4 to
  // 21.
  LONG top = cy - margin;
  for (int i = 0; i < state.items.Count(); ++i) {
    const LONG height = (state.items.At(i)->item.afStyle & MIS_SEPARATOR) ? separatorHeight : itemHeight;
    state.itemRects.push_back({margin, top - height, cx - margin, top});
    top -= height;
  }
  return {cx, cy};
}

void PaintPullDown(HWND hwnd, const MenuState& state) {
  RECTL rclPaint{};
  const HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &rclPaint);
  if (hps == NULLHANDLE) return;
  RECTL rcl{};
  WinQueryWindowRect(hwnd, &rcl);
  WinFillRect(hps, &rcl, SYSCLR_MENU);
  DrawOutline(hps, rcl, SYSCLR_WINDOWFRAME);
  // Items inserted since the last measuring may have no rectangle yet; the smaller count keeps the
  // index within both lists.
  const int count = std::min(state.items.Count(), static_cast<int>(state.itemRects.size()));
  for (int i = 0; i < count; ++i) {
    const MenuEntry& entry = *state.items.At(i);
    const RECTL& r = state.itemRects[static_cast<std::size_t>(i)];
    if (entry.item.afStyle & MIS_SEPARATOR) {
      const LONG w = LineWidth();
      // Centres a line of thickness w: for a separator from 21 to 30 and w = 1, it covers 25 to
      // 26.
      const RECTL line{r.xLeft + S(kSeparatorInset), (r.yBottom + r.yTop - w + 1) / 2, r.xRight - S(kSeparatorInset),
                       (r.yBottom + r.yTop - w + 1) / 2 + w};
      WinFillRect(hps, &line, SYSCLR_BUTTONDARK);
      continue;
    }
    const bool hilite = i == state.selected;
    const LONG back = hilite ? SYSCLR_MENUHILITEBGND : SYSCLR_MENU;
    LONG fore = hilite ? SYSCLR_MENUHILITE : SYSCLR_MENUTEXT;
    // Comes after the highlight choice so that a disabled item keeps its grey text even if it is
    // the selected one.
    if (entry.item.afAttribute & MIA_DISABLED) fore = SYSCLR_MENUDISABLEDTEXT;
    if (hilite) WinFillRect(hps, &r, back);
    const auto [text, hint] = SplitAtTab(entry.text);
    RECTL left{r.xLeft + S(kTextLeft), r.yBottom, r.xRight - S(kTextRight), r.yTop};
    WinDrawText(hps, static_cast<SHORT>(text.size()), text.data(), &left, fore, back,
                DT_LEFT | DT_VCENTER | DT_MNEMONIC);
    if (!hint.empty()) {
      // The hint is drawn into the same rectangle from the other side; the gap reserved by
      // MeasurePullDown keeps it clear of the text.
      RECTL right = left;
      WinDrawText(hps, static_cast<SHORT>(hint.size()), hint.data(), &right, fore, back, DT_RIGHT | DT_VCENTER);
    }
  }
  WinEndPaint(hps);
}

void PaintTitleButton(HWND hwnd, const MenuState& state) {
  RECTL rcl{};
  TitleColors colors{};
  const HPS hps = BeginTitleRowPaint(hwnd, state.active, &rcl, &colors);
  if (hps == NULLHANDLE) return;
  LONG glyph = colors.text;
  // An open pull-down shows as swapped colours: the inside is filled with the text colour and the
  // glyph takes the background colour. The inset of one line width leaves the border as it was.
  if (state.pressed) {
    const LONG w = LineWidth();
    const RECTL inner{rcl.xLeft + w, rcl.yBottom + w, rcl.xRight - w, rcl.yTop - w};
    WinFillRect(hps, &inner, colors.text);
    glyph = colors.background;
  }
  DrawGlyph(hps, Glyph::SystemMenu, rcl, glyph);
  WinEndPaint(hps);
}

int PullDownItemAt(const MenuState& state, POINTL ptl) {
  for (std::size_t i = 0; i < state.itemRects.size(); ++i) {
    const RECTL& r = state.itemRects[i];
    // Left and bottom edges belong to an item, right and top edges do not, so a point on the edge
    // shared by two items hits just the upper one.
    if (ptl.x >= r.xLeft && ptl.x < r.xRight && ptl.y >= r.yBottom && ptl.y < r.yTop) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace platform::controls
