// The frame's minimize and maximize buttons, side by side in one control (FID_MINMAX). Each
// posts its system command to the frame when clicked; a button whose state is already reached
// shows and sends Restore instead.
#include <memory>
#include <vector>

#include "platform/controls/control_classes.h"
#include "platform/controls/control_ids.h"
#include "platform/controls/frame_look.h"
#include "platform/controls/window_data.h"
#include "platform/graphics.h"
#include "platform/window.h"

namespace platform::controls {

namespace {

// Kept between the messages of one press. inside can be true only while pressed is 0 or more.
struct MinMaxState {
  bool active = false;
  int pressed = -1;     // the button held down, or -1
  bool inside = false;  // the pointer is still over the pressed button
};

struct Button {
  Glyph glyph;
  USHORT command;
};

HWND FrameOf(HWND hwnd) { return WinQueryWindow(hwnd, QW_PARENT, FALSE); }

// Works the buttons out afresh from the frame's creation flags and present style, so no copy of
// them can go stale when the frame is minimized or maximized. Minimize comes before maximize, and
// pressed is an index into this list. With both flags and WS_MAXIMIZED set the result is Minimize,
// Restore.
std::vector<Button> ButtonsOf(HWND hwnd) {
  FrameCtlData data{};
  const HWND hwndFrame = FrameOf(hwnd);
  WinSendMsg(hwndFrame, WMP_QUERYFRAMEFLAGS, MPFROMP(&data), MPVOID);
  const ULONG style = WinQueryWindowULong(hwndFrame, QWL_STYLE);
  std::vector<Button> buttons;
  if (data.flCreateFlags & FCF_MINBUTTON) {
    buttons.push_back((style & WS_MINIMIZED) ? Button{Glyph::Restore, SC_RESTORE}
                                             : Button{Glyph::Minimize, SC_MINIMIZE});
  }
  if (data.flCreateFlags & FCF_MAXBUTTON) {
    buttons.push_back((style & WS_MAXIMIZED) ? Button{Glyph::Restore, SC_RESTORE}
                                             : Button{Glyph::Maximize, SC_MAXIMIZE});
  }
  return buttons;
}

// Shares the width equally and gives the pels left over by the division to the last button: 41
// pels for two buttons make 0..20 and 20..41. A count of 0 gives width 0 instead of dividing by
// it.
RECTL ButtonRect(HWND hwnd, int index, int count) {
  RECTL rcl{};
  WinQueryWindowRect(hwnd, &rcl);
  const LONG width = count > 0 ? (rcl.xRight - rcl.xLeft) / count : 0;
  const LONG left = rcl.xLeft + width * index;
  return {left, rcl.yBottom, index == count - 1 ? rcl.xRight : left + width, rcl.yTop};
}

int ButtonAt(HWND hwnd, MPARAM mp1, int count) {
  // The halves are read as signed: with the mouse captured the pointer can be left of or below the
  // window, where -5 would otherwise read as 65531.
  const POINTL ptl{static_cast<SHORT>(SHORT1FROMMP(mp1)), static_cast<SHORT>(SHORT2FROMMP(mp1))};
  for (int i = 0; i < count; ++i) {
    const RECTL r = ButtonRect(hwnd, i, count);
    // Right and top edges are excluded, so a point on a shared edge belongs to one button only.
    if (ptl.x >= r.xLeft && ptl.x < r.xRight && ptl.y >= r.yBottom && ptl.y < r.yTop) return i;
  }
  return -1;
}

void Paint(HWND hwnd, const MinMaxState& state) {
  RECTL rcl{};
  TitleColors colors{};
  const HPS hps = BeginTitleRowPaint(hwnd, state.active, &rcl, &colors);
  if (hps == NULLHANDLE) return;
  const std::vector<Button> buttons = ButtonsOf(hwnd);
  const int count = static_cast<int>(buttons.size());
  for (int i = 0; i < count; ++i) {
    const RECTL r = ButtonRect(hwnd, i, count);
    const bool down = state.pressed == i && state.inside;
    // A pressed button is shown inverted, inset by a pel so that neighbours stay apart.
    if (down) {
      const LONG w = LineWidth();
      const RECTL inner{r.xLeft + w, r.yBottom + w, r.xRight - w, r.yTop - w};
      WinFillRect(hps, &inner, colors.text);
    }
    DrawGlyph(hps, buttons[static_cast<std::size_t>(i)].glyph, r, down ? colors.background : colors.text);
  }
  WinEndPaint(hps);
}

}  // namespace

MRESULT MinMaxWndProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  MinMaxState* state = StateOf<MinMaxState>(hwnd);
  switch (msg) {
    case WM_CREATE: AttachState(hwnd, std::make_unique<MinMaxState>()); return WinDefWindowProc(hwnd, msg, mp1, mp2);
    case WM_DESTROY: ReleaseState<MinMaxState>(hwnd); return WinDefWindowProc(hwnd, msg, mp1, mp2);
    default: break;
  }
  // Messages can arrive before WM_CREATE has attached the state or after WM_DESTROY has released
  // it.
  if (state == nullptr) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case WM_PAINT: Paint(hwnd, *state); return MRFROMSHORT(0);
    case TBM_SETHILITE:
      state->active = SHORT1FROMMP(mp1) != 0;
      WinInvalidateRect(hwnd, nullptr, FALSE);
      return MRFROMSHORT(TRUE);
    case WM_BUTTON1DOWN:
    // Taken as an ordinary press, so that the second of two quick clicks still works a button.
    case WM_BUTTON1DBLCLK:
      state->pressed = ButtonAt(hwnd, mp1, static_cast<int>(ButtonsOf(hwnd).size()));
      state->inside = state->pressed >= 0;
      if (state->pressed >= 0) {
        // Capture brings the moves and the release here even when the pointer has left the
        // control.
        WinSetCapture(HWND_DESKTOP, hwnd);
        WinInvalidateRect(hwnd, nullptr, FALSE);
      }
      return MRFROMSHORT(TRUE);
    case WM_MOUSEMOVE:
      if (state->pressed >= 0) {
        const bool inside = ButtonAt(hwnd, mp1, static_cast<int>(ButtonsOf(hwnd).size())) == state->pressed;
        // Repaints only when the pointer enters or leaves the pressed button, not on each move.
        if (inside != state->inside) {
          state->inside = inside;
          WinInvalidateRect(hwnd, nullptr, FALSE);
        }
      }
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
    case WM_BUTTON1UP: {
      if (state->pressed < 0) return MRFROMSHORT(TRUE);
      const std::vector<Button> buttons = ButtonsOf(hwnd);
      const int pressed = state->pressed;
      // Releasing elsewhere cancels. A match also proves that pressed is a valid index into the
      // list just fetched, even if the frame's buttons changed during the press.
      const bool chosen = ButtonAt(hwnd, mp1, static_cast<int>(buttons.size())) == pressed;
      state->pressed = -1;
      state->inside = false;
      if (WinQueryCapture(HWND_DESKTOP) == hwnd) WinSetCapture(HWND_DESKTOP, NULLHANDLE);
      WinInvalidateRect(hwnd, nullptr, FALSE);
      if (chosen) {
        // Posted, not sent, so this handler returns before the frame acts on the command.
        WinPostMsg(FrameOf(hwnd), WM_SYSCOMMAND, MPFROMSHORT(buttons[static_cast<std::size_t>(pressed)].command),
                   MPFROM2SHORT(CMDSRC_OTHER, TRUE));
      }
      return MRFROMSHORT(TRUE);
    }
    default: return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

}  // namespace platform::controls
