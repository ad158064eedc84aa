// The title bar: shows the frame's title, moves the frame when dragged, and maximizes or
// restores it on a double click when the frame has a maximize button.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/controls/control_classes.h"
#include "platform/controls/control_ids.h"
#include "platform/controls/frame_look.h"
#include "platform/controls/window_data.h"
#include "platform/core/toolkit.h"
#include "platform/graphics.h"
#include "platform/window.h"

namespace platform::controls {

namespace {

// Lasts between presses, since a double click is recognised here from two WM_BUTTON1DOWN messages
// as well as from WM_BUTTON1DBLCLK.
struct TitleBarState {
  bool active = false;
  // The last press, to see a second one as a double click.
  std::int64_t lastPressMs = -1;
  // In screen coordinates, so the comparison holds even if the frame has moved in between.
  POINTL lastPress{};
};

// Asks for the length first, then copies with one byte more for the terminator and cuts the string
// to what was really copied. A negative count becomes 0, so it can't turn into a huge size.
std::string TitleOf(HWND hwndFrame) {
  const SHORT length = WinQueryWindowTextLength(hwndFrame);
  if (length <= 0) return {};
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  const SHORT copied = WinQueryWindowText(hwndFrame, static_cast<SHORT>(text.size()), text.data());
  text.resize(static_cast<std::size_t>(std::max<SHORT>(copied, 0)));
  return text;
}

// Measures only: DT_QUERYEXTENT sets the rectangle to the extent of the text and draws nothing.
// The large starting rectangle leaves room for long titles.
LONG TextWidth(HPS hps, const std::string& text) {
  RECTL extent{0, 0, 0x7FFF, 0x7FFF};
  WinDrawText(hps, -1, text.c_str(), &extent, 0, 0, DT_LEFT | DT_BOTTOM | DT_QUERYEXTENT);
  return extent.xRight - extent.xLeft;
}

// The title as it fits in width pels: whole, or cut short with an ellipsis.
std::string Fitted(HPS hps, const std::string& title, LONG width) {
  // Tried without the ellipsis first, so a title that fits exactly isn't shortened.
  if (TextWidth(hps, title) <= width) return title;
  std::string cut = title;
  while (!cut.empty()) {
    // Drop one character, with all the bytes of its UTF-8 sequence.
    do cut.pop_back();
    while (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xC0) == 0x80);
    if (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xC0) == 0xC0) cut.pop_back();
    // The dots count towards the width. When everything has been dropped the dots alone are tried,
    // and if even they are too wide nothing is shown.
    if (TextWidth(hps, cut + "...") <= width) return cut + "...";
  }
  return {};
}

void Paint(HWND hwnd, const TitleBarState& state) {
  RECTL rcl{};
  TitleColors colors{};
  const HPS hps = BeginTitleRowPaint(hwnd, state.active, &rcl, &colors);
  if (hps == NULLHANDLE) return;
  const std::string title = TitleOf(WinQueryWindow(hwnd, QW_PARENT, FALSE));
  if (!title.empty()) {
    const LONG padding = core::ScaledPels(6);
    RECTL text{rcl.xLeft + padding, rcl.yBottom, rcl.xRight - padding, rcl.yTop};
    const std::string shown = Fitted(hps, title, text.xRight - text.xLeft);
    WinDrawText(hps, -1, shown.c_str(), &text, colors.text, colors.background, DT_CENTER | DT_VCENTER);
  }
  WinEndPaint(hps);
}

// Whether this press, with the one before, makes a double click.
bool IsSecondClick(TitleBarState& state, POINTL ptl) {
  const std::int64_t now = core::MonotonicMs();
  const bool second = state.lastPressMs >= 0 &&
                      now - state.lastPressMs <= WinQuerySysValue(HWND_DESKTOP, SV_DBLCLKTIME) &&
                      std::abs(ptl.x - state.lastPress.x) <= WinQuerySysValue(HWND_DESKTOP, SV_CXDBLCLK) &&
                      std::abs(ptl.y - state.lastPress.y) <= WinQuerySysValue(HWND_DESKTOP, SV_CYDBLCLK);
  // A completed pair is forgotten, so a third press starts a new one: presses at 1000, 1200 and
  // 1300 ms in one place, with a 500 ms limit, give false, true, false.
  state.lastPressMs = second ? -1 : now;
  state.lastPress = ptl;
  return second;
}

// Maximizes or restores the frame, when it has a maximize button.
void ToggleMaximized(HWND hwndFrame) {
  FrameCtlData data{};
  // An unanswered query counts as no maximize button.
  if (WinSendMsg(hwndFrame, WMP_QUERYFRAMEFLAGS, MPFROMP(&data), MPVOID) == nullptr ||
      !(data.flCreateFlags & FCF_MAXBUTTON)) {
    return;
  }
  const ULONG style = WinQueryWindowULong(hwndFrame, QWL_STYLE);
  // Minimized counts as well as maximized: from either state the double click restores.
  WinPostMsg(hwndFrame, WM_SYSCOMMAND, MPFROMSHORT((style & (WS_MAXIMIZED | WS_MINIMIZED)) ? SC_RESTORE : SC_MAXIMIZE),
             MPFROM2SHORT(CMDSRC_OTHER, TRUE));
}

}  // namespace

MRESULT TitleBarWndProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  TitleBarState* state = StateOf<TitleBarState>(hwnd);
  switch (msg) {
    case WM_CREATE: AttachState(hwnd, std::make_unique<TitleBarState>()); return WinDefWindowProc(hwnd, msg, mp1, mp2);
    case WM_DESTROY: ReleaseState<TitleBarState>(hwnd); return WinDefWindowProc(hwnd, msg, mp1, mp2);
    case WM_PAINT:
      // Paint needs the state; without it the default procedure handles the message.
      if (state != nullptr)
        Paint(hwnd, *state);
      else
        WinDefWindowProc(hwnd, msg, mp1, mp2);
      return MRFROMSHORT(0);
    case TBM_SETHILITE:
      // Repaints only when the highlight really changes.
      if (state != nullptr && state->active != (SHORT1FROMMP(mp1) != 0)) {
        state->active = SHORT1FROMMP(mp1) != 0;
        WinInvalidateRect(hwnd, nullptr, FALSE);
      }
      return MRFROMSHORT(TRUE);
    case WM_BUTTON1DOWN: {
      const HWND hwndFrame = WinQueryWindow(hwnd, QW_PARENT, FALSE);
      POINTL ptl{static_cast<SHORT>(SHORT1FROMMP(mp1)), static_cast<SHORT>(SHORT2FROMMP(mp1))};
      WinMapWindowPoints(hwnd, HWND_DESKTOP, &ptl, 1);
      // Tested before the check for a minimized or maximized frame, so that a double click can
      // restore a frame that can't be dragged.
      if (state != nullptr && IsSecondClick(*state, ptl)) {
        ToggleMaximized(hwndFrame);
        return MRFROMSHORT(TRUE);
      }
      if (WinQueryWindowULong(hwndFrame, QWL_STYLE) & (WS_MINIMIZED | WS_MAXIMIZED)) return MRFROMSHORT(TRUE);
      // Sent, not posted, because the frame gets the address of ptl, which is gone once this case
      // returns.
      WinSendMsg(hwndFrame, WM_TRACKFRAME, MPFROMSHORT(TF_MOVE), MPFROMP(&ptl));
      return MRFROMSHORT(TRUE);
    }
    case WM_BUTTON1DBLCLK: ToggleMaximized(WinQueryWindow(hwnd, QW_PARENT, FALSE)); return MRFROMSHORT(TRUE);
    default: return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

}  // namespace platform::controls
