// The standard frame: WinCreateStdWindow, WinCalcFrameRect and the frame's window procedure.
#include <algorithm>
#include <memory>
#include <string>

#include "platform/controls/control_classes.h"
#include "platform/controls/control_ids.h"
#include "platform/controls/dialog_run.h"
#include "platform/controls/frame_look.h"
#include "platform/controls/frame_metrics.h"
#include "platform/controls/frame_scale.h"
#include "platform/controls/frame_tracking.h"
#include "platform/controls/system_menu.h"
#include "platform/controls/window_data.h"
#include "platform/core/toolkit.h"
#include "platform/display.h"
#include "platform/graphics.h"
#include "platform/window.h"

namespace platform::controls {

namespace {

// One of these hangs on each frame window from WM_CREATE to WM_DESTROY. fcf is copied from the
// creation data and not changed afterwards; the border, the layout, the system menu and the sizing
// rules are all worked out from it.
struct FrameState {
  ULONG fcf = 0;
  bool active = false;
  std::string title;  // the text the title bar was last told about
};

// Null until WM_CREATE has attached the state and again once WM_DESTROY has released it, so
// callers must check before using it.
FrameState* FrameOf(HWND hwnd) { return StateOf<FrameState>(hwnd); }

// The frame's creation flags as the frame answers them; FALSE when hwnd is not a frame.
bool QueryFrameFlags(HWND hwnd, ULONG& fcf) {
  FrameCtlData data{};
  // The frame's own procedure replies TRUE only while its state is attached. On a zero reply fcf
  // keeps the value the caller gave it.
  if (WinSendMsg(hwnd, WMP_QUERYFRAMEFLAGS, MPFROMP(&data), MPVOID) == nullptr) return false;
  fcf = data.flCreateFlags;
  return true;
}

HWND ClientOf(HWND hwndFrame) { return WinWindowFromID(hwndFrame, FID_CLIENT); }

// The first match wins, so a frame asked for with both FCF_SIZEBORDER and FCF_BORDER gets
// FS_SIZEBORDER alone.
ULONG FrameStyleBits(ULONG fcf) {
  if (fcf & FCF_SIZEBORDER) return FS_SIZEBORDER;
  if (fcf & FCF_DLGBORDER) return FS_DLGBORDER;
  if (fcf & FCF_BORDER) return FS_BORDER;
  return 0;
}

// Puts each control and the client where the layout says; returns how many were placed.
int FormatFrame(HWND hwnd, const FrameState& state) {
  RECTL rcl{};
  WinQueryWindowRect(hwnd, &rcl);
  const FrameLayout layout = LayoutFrame(rcl.xRight - rcl.xLeft, rcl.yTop - rcl.yBottom, FrameMetricsFor(state.fcf));
  // The entries refer to rectangles inside layout rather than copying them, so layout has to live
  // as long as this table.
  const struct {
    USHORT id;
    const RECTL& rect;
  } places[] = {{FID_SYSMENU, layout.sysMenu},
                {FID_TITLEBAR, layout.titleBar},
                {FID_MINMAX, layout.minMax},
                {FID_CLIENT, layout.client}};
  int placed = 0;
  for (const auto& place : places) {
    const HWND hwndControl = WinWindowFromID(hwnd, place.id);
    // Which controls exist depends on the creation flags. An absent one is skipped and not
    // counted.
    if (hwndControl == NULLHANDLE) continue;
    // Without SWP_ZORDER the NULLHANDLE is ignored and the control keeps its place in the stacking
    // order.
    WinSetWindowPos(hwndControl, NULLHANDLE, place.rect.xLeft, place.rect.yBottom, place.rect.xRight - place.rect.xLeft,
                    place.rect.yTop - place.rect.yBottom, SWP_MOVE | SWP_SIZE);
    ++placed;
  }
  return placed;
}

// Lets the window manager know the limits the frame (or its subclass) sets for sizing.
void PublishLimits(HWND hwnd) {
  TRACKINFO info{};
  // Naming all four edges asks for the sizing limits. If tracking is refused, the limits published
  // before stay in force.
  if (!QueryTrackInfo(hwnd, TF_LEFT | TF_TOP | TF_RIGHT | TF_BOTTOM, info)) return;
  core::SetWindowSizeLimits(hwnd, {info.ptlMinTrackSize.x, info.ptlMinTrackSize.y},
                            {info.ptlMaxTrackSize.x, info.ptlMaxTrackSize.y});
}

// Setting the frame's text repaints the frame; the title bar shows it.
void RefreshTitle(HWND hwnd, FrameState& state) {
  // One more than the length, for the terminating zero: a text of 4 characters gets a buffer of 5,
  // and the resize below cuts it back to the 4 copied. A negative length counts as 0.
  std::string text(static_cast<std::size_t>(std::max<SHORT>(WinQueryWindowTextLength(hwnd), 0)) + 1, '\0');
  text.resize(static_cast<std::size_t>(
      std::max<SHORT>(WinQueryWindowText(hwnd, static_cast<SHORT>(text.size()), text.data()), 0)));
  // This runs on every paint of the frame, so without the comparison the title bar would be
  // redrawn each time even though its text had not changed.
  if (text == state.title) return;
  state.title = std::move(text);
  if (const HWND hwndTitleBar = WinWindowFromID(hwnd, FID_TITLEBAR)) WinInvalidateRect(hwndTitleBar, nullptr, FALSE);
}

// The title is refreshed before painting begins, so the title bar hears of a new text even when no
// presentation space can be had.
void PaintFrame(HWND hwnd, FrameState& state) {
  RefreshTitle(hwnd, state);
  RECTL rclPaint{};
  const HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &rclPaint);
  if (hps == NULLHANDLE) return;
  RECTL rcl{};
  WinQueryWindowRect(hwnd, &rcl);
  const FrameMetrics m = FrameMetricsFor(state.fcf);
  const LONG fill = state.active ? SYSCLR_ACTIVEBORDER : SYSCLR_INACTIVEBORDER;
  // A minimized frame has no separate border strips: its whole rectangle takes the border colour.
  if (WinQueryWindowULong(hwnd, QWL_STYLE) & WS_MINIMIZED) {
    WinFillRect(hps, &rcl, fill);
  } else {
    // Only the border: the controls and the client paint themselves.
    const RECTL strips[] = {{rcl.xLeft, rcl.yBottom, rcl.xRight, rcl.yBottom + m.cyBorder},
                            {rcl.xLeft, rcl.yTop - m.cyBorder, rcl.xRight, rcl.yTop},
                            {rcl.xLeft, rcl.yBottom, rcl.xLeft + m.cxBorder, rcl.yTop},
                            {rcl.xRight - m.cxBorder, rcl.yBottom, rcl.xRight, rcl.yTop}};
    // With a 200 x 100 frame and borders of 4, the strips are y 0 to 4, y 96 to 100, x 0 to 4 and
    // x 196 to 200. They overlap at the corners, which does no harm as they share one colour.
    for (const RECTL& strip : strips) {
      // A border of 0 gives strips without area, which are left out.
      if (strip.xRight > strip.xLeft && strip.yTop > strip.yBottom) WinFillRect(hps, &strip, fill);
    }
    // A frame without a client (a dialog) shows its controls on the dialog background.
    const RECTL inside{rcl.xLeft + m.cxBorder, rcl.yBottom + m.cyBorder, rcl.xRight - m.cxBorder,
                       rcl.yTop - m.cyBorder};
    // On a frame smaller than its two borders together the inner rectangle turns inside out, hence
    // the size checks.
    if (ClientOf(hwnd) == NULLHANDLE && inside.xRight > inside.xLeft && inside.yTop > inside.yBottom) {
      WinFillRect(hps, &inside, SYSCLR_DIALOGBACKGROUND);
    }
  }
  // Drawn last, or the fills above would cover it.
  if (m.cxBorder > 0) DrawOutline(hps, rcl, SYSCLR_WINDOWFRAME);
  WinEndPaint(hps);
}

// Records the new look first, because the repaint asked for at the end picks the border colour
// from state.active.
void SetActiveLook(HWND hwnd, FrameState& state, bool active) {
  state.active = active;
  for (USHORT id : {FID_SYSMENU, FID_TITLEBAR, FID_MINMAX}) {
    const HWND hwndControl = WinWindowFromID(hwnd, id);
    if (hwndControl != NULLHANDLE) WinSendMsg(hwndControl, TBM_SETHILITE, MPFROMSHORT(active), MPVOID);
  }
  WinInvalidateRect(hwnd, nullptr, FALSE);
}

// The window system places a minimized, maximized or restored frame (the maximized one within
// the WM_QUERYTRACKINFO limits); the frame hides its client while minimized.
void OnMinMax(HWND hwnd, const SWP& swp) {
  const HWND hwndClient = ClientOf(hwnd);
  if (hwndClient == NULLHANDLE) return;
  // Minimizing is tested first, so it wins if the flags also name another change.
  if (swp.fs & SWP_MINIMIZE)
    WinShowWindow(hwndClient, FALSE);
  else if (swp.fs & (SWP_MAXIMIZE | SWP_RESTORE))
    WinShowWindow(hwndClient, TRUE);
}

// Each command checks the window's present state for itself, as WM_SYSCOMMAND can come without the
// menu having been opened, for example from Alt+F4.
void OnSysCommand(HWND hwnd, const FrameState& state, USHORT command) {
  const ULONG style = WinQueryWindowULong(hwnd, QWL_STYLE);
  switch (command) {
    // WM_CLOSE goes back through the frame's procedure, which hands it to the client, so the
    // client decides what closing means.
    case SC_CLOSE: WinSendMsg(hwnd, WM_CLOSE, MPVOID, MPVOID); break;
    case SC_MINIMIZE:
      // The zeros are not a position or size: without SWP_MOVE and SWP_SIZE they are ignored.
      if (!(style & WS_MINIMIZED)) WinSetWindowPos(hwnd, NULLHANDLE, 0, 0, 0, 0, SWP_MINIMIZE);
      break;
    case SC_MAXIMIZE:
      if ((state.fcf & FCF_MAXBUTTON) && !(style & WS_MAXIMIZED)) {
        WinSetWindowPos(hwnd, NULLHANDLE, 0, 0, 0, 0, SWP_MAXIMIZE);
      }
      break;
    case SC_RESTORE:
      if (style & (WS_MINIMIZED | WS_MAXIMIZED)) WinSetWindowPos(hwnd, NULLHANDLE, 0, 0, 0, 0, SWP_RESTORE);
      break;
    case SC_MOVE:
      // No starting point is passed, which makes TrackFrame work from the arrow keys instead of a
      // mouse drag. Going through a message lets a subclass step in first.
      if (!(style & WS_MAXIMIZED)) WinSendMsg(hwnd, WM_TRACKFRAME, MPFROMSHORT(TF_MOVE), MPVOID);
      break;
    case SC_SIZE:
      if (!(style & (WS_MINIMIZED | WS_MAXIMIZED)) && (state.fcf & FCF_SIZEBORDER)) {
        // The right and bottom edges move, so the upper-left corner stays where it is.
        WinSendMsg(hwnd, WM_TRACKFRAME, MPFROMSHORT(TF_RIGHT | TF_BOTTOM), MPVOID);
      }
      break;
    case SC_SYSMENU:
      if (const HWND hwndSysMenu = WinWindowFromID(hwnd, FID_SYSMENU)) {
        WinSendMsg(hwndSysMenu, MM_SELECTITEM, MPFROM2SHORT(SC_SYSMENU, FALSE), MPVOID);
      }
      break;
    default: break;
  }
}

// Alt+Space opens the system menu, Alt+F4 closes.
bool OnChar(HWND hwnd, MPARAM mp1, MPARAM mp2) {
  const USHORT fs = SHORT1FROMMP(mp1);
  // Key releases are ignored, otherwise one keystroke would act twice.
  if ((fs & KC_KEYUP) || !(fs & KC_ALT)) return false;
  // Each half of mp2 counts only when its KC_ flag is set; otherwise it is taken as 0 and matches
  // nothing below.
  const USHORT vkey = (fs & KC_VIRTUALKEY) ? SHORT2FROMMP(mp2) : 0;
  const USHORT ch = (fs & KC_CHAR) ? SHORT1FROMMP(mp2) : 0;
  // The space bar is accepted as a virtual key or as a character. It counts as handled even when
  // the frame has no system menu.
  if (vkey == VK_SPACE || ch == ' ') {
    // At once, not posted: the keys typed after it belong to the menu.
    if (const HWND hwndSysMenu = WinWindowFromID(hwnd, FID_SYSMENU)) {
      WinSendMsg(hwndSysMenu, MM_SELECTITEM, MPFROM2SHORT(SC_SYSMENU, FALSE), MPVOID);
    }
    return true;
  }
  if (vkey == VK_F4) {
    // Posted, so that the key message is finished before closing, which may destroy the window,
    // begins.
    WinPostMsg(hwnd, WM_SYSCOMMAND, MPFROMSHORT(SC_CLOSE), MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
    return true;
  }
  return false;
}

// Starts sizing when the button goes down on a sizing border. FALSE leaves the press to the
// default handling.
bool OnButton1Down(HWND hwnd, const FrameState& state, MPARAM mp1) {
  if (!(state.fcf & FCF_SIZEBORDER) || (WinQueryWindowULong(hwnd, QWL_STYLE) & (WS_MINIMIZED | WS_MAXIMIZED))) {
    return false;
  }
  RECTL rcl{};
  WinQueryWindowRect(hwnd, &rcl);
  // The casts keep the sign: 0xFFFF becomes -1, not 65535.
  POINTL ptl{static_cast<SHORT>(SHORT1FROMMP(mp1)), static_cast<SHORT>(SHORT2FROMMP(mp1))};
  // The window's rectangle starts at 0,0, so its right and top serve as width and height.
  const USHORT edges = SizingEdgesAt(ptl, rcl.xRight, rcl.yTop, FrameMetricsFor(state.fcf));
  if (edges == 0) return false;
  // TrackFrame expects the starting point in screen coordinates, while the message gave it
  // relative to the frame.
  WinMapWindowPoints(hwnd, HWND_DESKTOP, &ptl, 1);
  // The message carries the address of a local variable, so it must be sent and not posted.
  WinSendMsg(hwnd, WM_TRACKFRAME, MPFROMSHORT(edges), MPFROMP(&ptl));
  return true;
}

// A frame without a client falls back to the default handling.
MRESULT PassToClient(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  const HWND hwndClient = ClientOf(hwnd);
  if (hwndClient == NULLHANDLE) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  return WinSendMsg(hwndClient, msg, mp1, mp2);
}

}  // namespace

// The first switch holds the messages that must work without state, the second those that rely on
// it. The state pointer is read before either, so it is still null during WM_CREATE and dangles
// once WM_DESTROY has released the state; both cases return without using it.
MRESULT FrameWndProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  FrameState* state = FrameOf(hwnd);
  switch (msg) {
    case WM_CREATE: {
      auto created = std::make_unique<FrameState>();
      // A frame created without creation data keeps fcf at 0 and so counts as having no border or
      // controls.
      if (const auto* data = static_cast<const FrameCtlData*>(PVOIDFROMMP(mp1))) created->fcf = data->flCreateFlags;
      AttachState(hwnd, std::move(created));
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
    case WM_DESTROY:
      ReleaseState<FrameState>(hwnd);
      ReleaseDialogRun(hwnd);
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
    case WMP_QUERYFRAMEFLAGS:
      if (state == nullptr || mp1 == nullptr) return MRFROMSHORT(FALSE);
      static_cast<FrameCtlData*>(PVOIDFROMMP(mp1))->flCreateFlags = state->fcf;
      return MRFROMSHORT(TRUE);
    default: break;
  }
  // From here on state can be used without further checks.
  if (state == nullptr) return WinDefWindowProc(hwnd, msg, mp1, mp2);

  switch (msg) {
    case WM_SIZE: FormatFrame(hwnd, *state); return WinDefWindowProc(hwnd, msg, mp1, mp2);
    case WM_UPDATEFRAME:
      FormatFrame(hwnd, *state);
      PublishLimits(hwnd);
      WinInvalidateRect(hwnd, nullptr, TRUE);
      return MRFROMSHORT(TRUE);
    case WM_FORMATFRAME: return MRFROMSHORT(static_cast<USHORT>(FormatFrame(hwnd, *state)));
    case WM_SCALECHANGED:
      // A dialog stays as it was made: its controls were placed in the dialog units of then.
      if (!(state->fcf & FCF_DLGBORDER))
        FollowScale(hwnd, static_cast<LONG>(LONGFROMMP(mp1)), static_cast<LONG>(LONGFROMMP(mp2)));
      return MRFROMSHORT(0);
    case WM_SHOW:
      if (SHORT1FROMMP(mp1)) PublishLimits(hwnd);
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
    case WM_PAINT:
      // A subclass installed after the frame was first shown may set other limits: the window
      // manager hears them again whenever the frame is drawn.
      PublishLimits(hwnd);
      PaintFrame(hwnd, *state);
      return MRFROMSHORT(0);
    case WM_ACTIVATE: SetActiveLook(hwnd, *state, SHORT1FROMMP(mp1) != 0); return WinDefWindowProc(hwnd, msg, mp1, mp2);
    case WM_BUTTON1DOWN:
      if (OnButton1Down(hwnd, *state, mp1)) return MRFROMSHORT(TRUE);
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
    case WM_TRACKFRAME:
      TrackFrame(hwnd, SHORT1FROMMP(mp1), static_cast<const POINTL*>(PVOIDFROMMP(mp2)));
      return MRFROMSHORT(TRUE);
    case WM_QUERYTRACKINFO:
      if (mp2 == nullptr) return MRFROMSHORT(FALSE);
      FillDefaultTrackInfo(hwnd, SHORT1FROMMP(mp1), FrameMetricsFor(state->fcf),
                           *static_cast<TRACKINFO*>(PVOIDFROMMP(mp2)));
      return MRFROMSHORT(TRUE);
    case WM_MINMAXFRAME:
      // The FALSE returned below lets the window system carry on with its own placing of the
      // frame.
      if (mp1 != nullptr) OnMinMax(hwnd, *static_cast<SWP*>(PVOIDFROMMP(mp1)));
      return MRFROMSHORT(FALSE);
    case WM_SYSCOMMAND: OnSysCommand(hwnd, *state, SHORT1FROMMP(mp1)); return MRFROMSHORT(0);
    case WM_INITMENU:
      // Other menus send WM_INITMENU too; only the system menu's pull-down has its items enabled
      // here.
      if (SHORT1FROMMP(mp1) == SC_SYSMENU) UpdateSystemMenu(hwnd, HWNDFROMMP(mp2), state->fcf);
      return MRFROMSHORT(0);
    case WM_CHAR:
      if (OnChar(hwnd, mp1, mp2)) return MRFROMSHORT(TRUE);
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
    case WM_CLOSE:
    case WM_SAVEAPPLICATION:
    case WM_COMMAND: return PassToClient(hwnd, msg, mp1, mp2);
    default: return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

}  // namespace platform::controls

using namespace platform::controls;

// Creates the frame, then its controls and client as children of it, lays them out and shows the
// result. The children start with no size and get one from the layout.
HWND WinCreateStdWindow(HWND hwndParent, ULONG flStyle, ULONG* pflCreateFlags, PCSZ pszClientClass, PCSZ pszTitle,
                        ULONG styleClient, HMODULE /*hmod*/, USHORT idResources, HWND* phwndClient) {
  RegisterControlClasses();
  // A null pointer counts as no flags. The block lives on this stack, which is enough because
  // WM_CREATE copies the flags out before WinCreateWindow returns.
  FrameCtlData data{pflCreateFlags != nullptr ? *pflCreateFlags : 0};
  const ULONG fcf = data.flCreateFlags;
  // Built hidden; shown at the end when asked, with everything in place.
  const ULONG frameStyle = (flStyle & ~WS_VISIBLE) | WS_CLIPCHILDREN | FrameStyleBits(fcf);
  const HWND hwndFrame = WinCreateWindow(hwndParent, WC_FRAME, pszTitle, frameStyle, 0, 0, 0, 0, NULLHANDLE, HWND_TOP,
                                         idResources, &data, nullptr);
  // Cleared before the failure check, so that the caller finds no stale handle when creation
  // fails.
  if (phwndClient != nullptr) *phwndClient = NULLHANDLE;
  if (hwndFrame == NULLHANDLE) return NULLHANDLE;

  if (fcf & FCF_SYSMENU) CreateSystemMenu(hwndFrame, fcf);
  if (fcf & FCF_TITLEBAR) {
    WinCreateWindow(hwndFrame, WC_TITLEBAR, "", WS_VISIBLE, 0, 0, 0, 0, hwndFrame, HWND_TOP, FID_TITLEBAR, nullptr,
                    nullptr);
  }
  if (fcf & FCF_MINMAX) {
    WinCreateWindow(hwndFrame, kMinMaxClass, "", WS_VISIBLE, 0, 0, 0, 0, hwndFrame, HWND_TOP, FID_MINMAX, nullptr,
                    nullptr);
  }
  HWND hwndClient = NULLHANDLE;
  // A null or empty class name makes a frame without a client, which PaintFrame then fills with
  // the dialog background.
  if (pszClientClass != nullptr && *pszClientClass != '\0') {
    hwndClient = WinCreateWindow(hwndFrame, pszClientClass, nullptr, styleClient | WS_VISIBLE, 0, 0, 0, 0, hwndFrame,
                                 HWND_BOTTOM, FID_CLIENT, nullptr, nullptr);
  }
  if (phwndClient != nullptr) *phwndClient = hwndClient;
  // Must come after the last child is created, since only children that exist by then are placed.
  WinSendMsg(hwndFrame, WM_FORMATFRAME, MPVOID, MPVOID);
  if (flStyle & WS_VISIBLE) WinShowWindow(hwndFrame, TRUE);
  return hwndFrame;
}

// Converts in place: with fClient a frame rectangle becomes its client rectangle, without it the
// reverse. When the window is not a frame, the rectangle is left as it was.
BOOL WinCalcFrameRect(HWND hwndFrame, RECTL* prcl, BOOL fClient) {
  ULONG fcf = 0;
  if (prcl == nullptr || !QueryFrameFlags(hwndFrame, fcf)) return FALSE;
  const FrameMetrics m = FrameMetricsFor(fcf);
  *prcl = fClient ? ClientRectFromFrame(*prcl, m) : FrameRectFromClient(*prcl, m);
  return TRUE;
}
