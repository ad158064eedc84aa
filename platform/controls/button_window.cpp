// The button class: push buttons (with the default-button mark), check boxes and radio buttons,
// in their plain and automatic kinds.
//
// A push button posts WM_COMMAND (CMDSRC_PUSHBUTTON) to its owner; the others send WM_CONTROL
// with BN_CLICKED, after an automatic one has changed its own check (and, for a radio button,
// cleared the rest of its group). A click is the mouse released over the button, Space while it
// has the focus, or BM_CLICK.
#include <algorithm>
#include <memory>

#include "platform/controls/control_classes.h"
#include "platform/controls/control_ids.h"
#include "platform/controls/control_order.h"
#include "platform/controls/control_paint.h"
#include "platform/controls/frame_look.h"
#include "platform/controls/window_data.h"
#include "platform/core/toolkit.h"
#include "platform/graphics.h"
#include "platform/window.h"

namespace platform::controls {

namespace {

struct ButtonState {
  USHORT check = 0;
  bool hilite = false;    // drawn pressed
  bool tracking = false;  // button 1 went down on it and is held
};

// At 96 dpi; they grow with the desktop's scale, as the text does.
constexpr LONG kBoxSide = 13;  // the square of a check box, the circle of a radio button
constexpr LONG kBoxGap = 5;    // between the box and the text

LONG S(LONG pelsAt96) { return core::ScaledPels(pelsAt96); }

ULONG StyleOf(HWND hwnd) { return WinQueryWindowULong(hwnd, QWL_STYLE); }
ULONG PrimaryStyle(HWND hwnd) { return StyleOf(hwnd) & BS_PRIMARYSTYLES; }

ControlKind KindOf(ULONG primary) {
  switch (primary) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX: return ControlKind::CheckBox;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return ControlKind::RadioButton;
    default: return ControlKind::PushButton;
  }
}

POINTL PointOf(MPARAM mp1) { return {static_cast<SHORT>(SHORT1FROMMP(mp1)), static_cast<SHORT>(SHORT2FROMMP(mp1))}; }

bool Inside(HWND hwnd, POINTL ptl) {
  RECTL rcl{};
  WinQueryWindowRect(hwnd, &rcl);
  return WinPtInRect(NULLHANDLE, &rcl, &ptl) != FALSE;
}

void SetHilite(HWND hwnd, ButtonState& state, bool hilite) {
  if (state.hilite == hilite) return;
  state.hilite = hilite;
  WinInvalidateRect(hwnd, nullptr, FALSE);
}

void SetCheck(HWND hwnd, ButtonState& state, USHORT check) {
  if (state.check == check) return;
  state.check = check;
  WinInvalidateRect(hwnd, nullptr, FALSE);
}

// The other automatic radio buttons of the group lose their check.
void UncheckGroupOf(HWND hwnd) {
  for (HWND other : GroupOf(hwnd)) {
    if (other != hwnd && (WinQueryWindowULong(other, QWL_STYLE) & BS_PRIMARYSTYLES) == BS_AUTORADIOBUTTON) {
      WinSendMsg(other, BM_SETCHECK, MPFROMSHORT(0), MPVOID);
    }
  }
}

void Click(HWND hwnd, ButtonState& state) {
  if (!WinIsWindowEnabled(hwnd)) return;
  const HWND hwndOwner = WinQueryWindow(hwnd, QW_OWNER, FALSE);
  const USHORT id = WinQueryWindowUShort(hwnd, QWS_ID);
  switch (PrimaryStyle(hwnd)) {
    case BS_PUSHBUTTON:
      WinPostMsg(hwndOwner, WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_PUSHBUTTON, TRUE));
      return;
    case BS_AUTOCHECKBOX: SetCheck(hwnd, state, state.check ? 0 : 1); break;
    case BS_AUTORADIOBUTTON:
      SetCheck(hwnd, state, 1);
      UncheckGroupOf(hwnd);
      break;
    default: break;
  }
  WinSendMsg(hwndOwner, WM_CONTROL, MPFROM2SHORT(id, BN_CLICKED), MPFROMHWND(hwnd));
}

LONG TextColor(HWND hwnd) { return PresColorIndex(hwnd, PP_FOREGROUNDCOLORINDEX, SYSCLR_WINDOWTEXT); }

void DrawText(HWND hwnd, HPS hps, RECTL rcl, USHORT flAlign) {
  char text[256];
  WinQueryWindowText(hwnd, sizeof text, text);
  WinDrawText(hps, -1, text, &rcl, TextColor(hwnd), 0, ControlTextFlags(hwnd, flAlign));
}

// Where the text of a check box or radio button lands, for its focus mark.
RECTL TextBoxOf(HWND hwnd, HPS hps, RECTL rcl) {
  char text[256];
  WinQueryWindowText(hwnd, sizeof text, text);
  WinDrawText(hps, -1, text, &rcl, 0, 0, DT_QUERYEXTENT | DT_MNEMONIC | DT_LEFT | DT_VCENTER);
  return rcl;
}

void PaintPushButton(HWND hwnd, HPS hps, const RECTL& rcl, const ButtonState& state) {
  const bool isDefault = (StyleOf(hwnd) & BS_DEFAULT) != 0;
  WinFillRect(hps, &rcl, PresColorIndex(hwnd, PP_BACKGROUNDCOLORINDEX, SYSCLR_BUTTONMIDDLE));
  const LONG w = LineWidth();
  RECTL face = rcl;
  // The default button carries a second, darker outline.
  DrawOutline(hps, face, isDefault ? SYSCLR_BUTTONDEFAULT : SYSCLR_WINDOWFRAME);
  WinInflateRect(NULLHANDLE, &face, -w, -w);
  if (isDefault) {
    DrawOutline(hps, face, SYSCLR_BUTTONDEFAULT);
    WinInflateRect(NULLHANDLE, &face, -w, -w);
  }
  // A raised face: light above and left, dark below and right; pressed, the other way round.
  const LONG upper = state.hilite ? SYSCLR_BUTTONDARK : SYSCLR_BUTTONLIGHT;
  const LONG lower = state.hilite ? SYSCLR_BUTTONLIGHT : SYSCLR_BUTTONDARK;
  for (LONG d = 0; d < w; ++d) {
    const RECTL edge{face.xLeft + d, face.yBottom + d, face.xRight - d, face.yTop - d};
    if (edge.xRight - edge.xLeft < 2 || edge.yTop - edge.yBottom < 2) break;
    DrawLine(hps, edge.xLeft, edge.yBottom, edge.xLeft, edge.yTop - 1, upper);
    DrawLine(hps, edge.xLeft, edge.yTop - 1, edge.xRight - 1, edge.yTop - 1, upper);
    DrawLine(hps, edge.xRight - 1, edge.yBottom, edge.xRight - 1, edge.yTop - 1, lower);
    DrawLine(hps, edge.xLeft, edge.yBottom, edge.xRight - 1, edge.yBottom, lower);
  }
  RECTL textRect = face;
  if (state.hilite) WinOffsetRect(NULLHANDLE, &textRect, w, -w);
  DrawText(hwnd, hps, textRect, DT_CENTER | DT_VCENTER);
  if (HasFocus(hwnd)) {
    WinInflateRect(NULLHANDLE, &face, -2 * w, -2 * w);
    DrawFocusMark(hps, face, SYSCLR_WINDOWTEXT);
  }
}

void PaintTick(HPS hps, const RECTL& box) {
  // A tick, two lines thick.
  for (LONG d = 0; d < 2 * LineWidth(); ++d) {
    DrawLine(hps, box.xLeft + S(3), box.yBottom + S(6) + d, box.xLeft + S(5), box.yBottom + S(4) + d,
             SYSCLR_WINDOWTEXT);
    DrawLine(hps, box.xLeft + S(5), box.yBottom + S(4) + d, box.xRight - S(4), box.yTop - S(4) + d,
             SYSCLR_WINDOWTEXT);
  }
}

void PaintBox(HWND hwnd, HPS hps, const RECTL& rcl, const ButtonState& state, bool radio) {
  WinFillRect(hps, &rcl, PresColorIndex(hwnd, PP_BACKGROUNDCOLORINDEX, SYSCLR_DIALOGBACKGROUND));
  const LONG side = S(kBoxSide) | 1;  // odd, so that the circle has a centre pel
  const LONG y0 = rcl.yBottom + (rcl.yTop - rcl.yBottom - side) / 2;
  const RECTL box{rcl.xLeft, y0, rcl.xLeft + side, y0 + side};
  const LONG face = state.hilite ? SYSCLR_BUTTONMIDDLE : SYSCLR_WINDOW;
  const LONG edge = WinIsWindowEnabled(hwnd) ? SYSCLR_WINDOWFRAME : SYSCLR_BUTTONDARK;
  if (radio) {
    const POINTL centre{box.xLeft + side / 2, box.yBottom + side / 2};
    const ARCPARAMS circle{side / 2, side / 2, 0, 0};
    GpiSetArcParams(hps, &circle);
    GpiMove(hps, &centre);
    // The ring as thick as the other lines: the edge's disc with the face's inside it.
    const LONG w = LineWidth();
    GpiSetColor(hps, w > 1 ? edge : face);
    GpiFullArc(hps, DRO_FILL, MAKEFIXED(1, 0));
    GpiSetColor(hps, w > 1 ? face : edge);
    if (w > 1) {
      const ARCPARAMS inner{side / 2 - w, side / 2 - w, 0, 0};
      GpiSetArcParams(hps, &inner);
      GpiFullArc(hps, DRO_FILL, MAKEFIXED(1, 0));
      GpiSetArcParams(hps, &circle);
    } else {
      GpiFullArc(hps, DRO_OUTLINE, MAKEFIXED(1, 0));
    }
    if (state.check) {
      GpiSetColor(hps, SYSCLR_WINDOWTEXT);
      GpiFullArc(hps, DRO_OUTLINEFILL, MAKEFIXED(0, 0x8000));  // a dot of half the radius
    }
  } else {
    WinFillRect(hps, &box, face);
    DrawOutline(hps, box, edge);
    if (state.check) PaintTick(hps, box);
  }
  RECTL textRect{box.xRight + S(kBoxGap), rcl.yBottom, rcl.xRight, rcl.yTop};
  DrawText(hwnd, hps, textRect, DT_LEFT | DT_VCENTER);
  if (HasFocus(hwnd)) {
    RECTL mark = TextBoxOf(hwnd, hps, textRect);
    WinInflateRect(NULLHANDLE, &mark, 2 * LineWidth(), LineWidth());
    WinIntersectRect(NULLHANDLE, &mark, &mark, &rcl);
    DrawFocusMark(hps, mark, SYSCLR_WINDOWTEXT);
  }
}

void Paint(HWND hwnd, const ButtonState& state) {
  RECTL rclPaint{};
  const HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &rclPaint);
  if (hps == NULLHANDLE) return;
  RECTL rcl{};
  WinQueryWindowRect(hwnd, &rcl);
  switch (KindOf(PrimaryStyle(hwnd))) {
    case ControlKind::CheckBox: PaintBox(hwnd, hps, rcl, state, false); break;
    case ControlKind::RadioButton: PaintBox(hwnd, hps, rcl, state, true); break;
    default: PaintPushButton(hwnd, hps, rcl, state); break;
  }
  WinEndPaint(hps);
}

bool IsSpace(MPARAM mp1, MPARAM mp2) {
  const USHORT fs = SHORT1FROMMP(mp1);
  if (fs & (KC_ALT | KC_CTRL)) return false;
  return ((fs & KC_VIRTUALKEY) && static_cast<SHORT>(SHORT2FROMMP(mp2)) == VK_SPACE) ||
         ((fs & KC_CHAR) && SHORT1FROMMP(mp2) == ' ');
}

}  // namespace

MRESULT ButtonWndProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  ButtonState* state = StateOf<ButtonState>(hwnd);
  switch (msg) {
    case WM_CREATE: AttachState(hwnd, std::make_unique<ButtonState>()); return WinDefWindowProc(hwnd, msg, mp1, mp2);
    case WM_DESTROY: ReleaseState<ButtonState>(hwnd); return WinDefWindowProc(hwnd, msg, mp1, mp2);
    case CMP_QUERYKIND: return MRFROMSHORT(static_cast<USHORT>(KindOf(PrimaryStyle(hwnd))));
    default: break;
  }
  if (state == nullptr) return WinDefWindowProc(hwnd, msg, mp1, mp2);

  switch (msg) {
    case WM_PAINT: Paint(hwnd, *state); return MRFROMSHORT(0);
    case WM_BUTTON1DOWN:
    case WM_BUTTON1DBLCLK:
      if (!WinIsWindowEnabled(hwnd)) return MRFROMSHORT(TRUE);
      WinSetFocus(HWND_DESKTOP, hwnd);
      WinSetCapture(HWND_DESKTOP, hwnd);
      state->tracking = true;
      SetHilite(hwnd, *state, true);
      return MRFROMSHORT(TRUE);
    case WM_MOUSEMOVE:
      if (state->tracking) SetHilite(hwnd, *state, Inside(hwnd, PointOf(mp1)));
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
    case WM_BUTTON1UP:
      if (!state->tracking) return MRFROMSHORT(TRUE);
      state->tracking = false;
      WinSetCapture(HWND_DESKTOP, NULLHANDLE);
      SetHilite(hwnd, *state, false);
      if (Inside(hwnd, PointOf(mp1))) Click(hwnd, *state);
      return MRFROMSHORT(TRUE);
    case WM_CHAR:
      if (IsSpace(mp1, mp2)) {
        if (!(SHORT1FROMMP(mp1) & KC_KEYUP)) Click(hwnd, *state);
        return MRFROMSHORT(TRUE);
      }
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
    case BM_CLICK: Click(hwnd, *state); return MRFROMSHORT(0);
    case BM_QUERYCHECK: return MRFROMSHORT(state->check);
    case BM_SETCHECK: {
      const USHORT old = state->check;
      SetCheck(hwnd, *state, SHORT1FROMMP(mp1));
      return MRFROMSHORT(old);
    }
    case BM_QUERYCHECKINDEX: {
      // The position of the checked button in its group, -1 when none is.
      SHORT index = 0;
      for (HWND member : GroupOf(hwnd)) {
        if (WinSendMsg(member, CMP_QUERYKIND, MPVOID, MPVOID) ==
            MRFROMSHORT(static_cast<USHORT>(ControlKind::RadioButton))) {
          if (SHORT1FROMMR(WinSendMsg(member, BM_QUERYCHECK, MPVOID, MPVOID)))
            return MRFROMSHORT(static_cast<USHORT>(index));
          ++index;
        }
      }
      return MRFROMSHORT(static_cast<USHORT>(-1));
    }
    case BM_QUERYHILITE: return MRFROMSHORT(state->hilite ? TRUE : FALSE);
    case BM_SETHILITE: {
      const bool old = state->hilite;
      SetHilite(hwnd, *state, SHORT1FROMMP(mp1) != 0);
      return MRFROMSHORT(old ? TRUE : FALSE);
    }
    case BM_SETDEFAULT: {
      // Only a push button carries the default mark.
      if (PrimaryStyle(hwnd) != BS_PUSHBUTTON) return MRFROMSHORT(FALSE);
      const ULONG style = StyleOf(hwnd);
      const ULONG wanted = SHORT1FROMMP(mp1) ? (style | BS_DEFAULT) : (style & ~BS_DEFAULT);
      if (wanted != style) {
        WinSetWindowULong(hwnd, QWL_STYLE, wanted);
        WinInvalidateRect(hwnd, nullptr, FALSE);
      }
      return MRFROMSHORT(TRUE);
    }
    case WM_SETFOCUS:
    case WM_ENABLE:
    case WM_PRESPARAMCHANGED: WinInvalidateRect(hwnd, nullptr, FALSE); return WinDefWindowProc(hwnd, msg, mp1, mp2);
    default: return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

}  // namespace platform::controls
