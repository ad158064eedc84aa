#include "platform/controls/frame_tracking.h"

#include <cstdlib>

#include "platform/controls/modal_input.h"
#include "platform/controls/screen_rect.h"
#include "platform/controls/track_rect.h"
#include "platform/core/toolkit.h"
#include "platform/window.h"

namespace platform::controls {

namespace {

// Places the frame as tracking from startRect gives when the pointer has moved by (dx, dy).
void PlaceTracked(HWND hwndFrame, const RECTL& startRect, LONG dx, LONG dy, USHORT fs, const TRACKINFO& info) {
  const RECTL r = TrackedRect(startRect, dx, dy, fs, info);
  WinSetWindowPos(hwndFrame, NULLHANDLE, r.xLeft, r.yBottom, r.xRight - r.xLeft, r.yTop - r.yBottom, SWP_MOVE | SWP_SIZE);
}

// Follows the pointer or the arrow keys, placing the frame at each step.
class FrameTracker final : public ModalInput {
 public:
  FrameTracker(HWND hwndFrame, USHORT fs, const TRACKINFO& info, POINTL start, bool keyboard)
      : frame_(hwndFrame),
        fs_(fs),
        info_(info),
        startRect_(ScreenRectOf(hwndFrame)),
        start_(start),
        keyboard_(keyboard) {}

  void OnMouse(USHORT msg, POINTL ptl) override {
    switch (msg) {
      case WM_MOUSEMOVE:
        // From the keyboard, the pointer only joins in once it moves.
        if (keyboard_ && !pointerSeen_) {
          pointerSeen_ = true;
          start_ = {ptl.x - dx_, ptl.y - dy_};
        }
        dx_ = ptl.x - start_.x;
        dy_ = ptl.y - start_.y;
        Place();
        break;
      case WM_BUTTON1UP:
        if (!keyboard_) End();
        break;
      case WM_BUTTON1DOWN:
      case WM_BUTTON2DOWN:
      case WM_BUTTON3DOWN:
        if (keyboard_) End();
        break;
      default: break;
    }
  }

  void OnKey(USHORT, char32_t, USHORT vkey) override {
    switch (vkey) {
      case VK_LEFT: dx_ -= info_.cxKeyboard; break;
      case VK_RIGHT: dx_ += info_.cxKeyboard; break;
      case VK_UP: dy_ += info_.cyKeyboard; break;
      case VK_DOWN: dy_ -= info_.cyKeyboard; break;
      case VK_ENTER:
      case VK_NEWLINE: End(); return;
      case VK_ESC:
        dx_ = dy_ = 0;
        Place();
        End();
        return;
      default: return;
    }
    Place();
  }

 private:
  void Place() { PlaceTracked(frame_, startRect_, dx_, dy_, fs_, info_); }

  HWND frame_;
  USHORT fs_;
  TRACKINFO info_;
  RECTL startRect_;
  POINTL start_;
  bool keyboard_;
  bool pointerSeen_ = false;
  LONG dx_ = 0;
  LONG dy_ = 0;
};

// How far the pointer must move with the button held before a press on the title bar or the
// border becomes a drag. A click, or a tap on a touchpad (press and release at once), moves nothing.
// At 96 dpi; it grows with the desktop's scale.
constexpr LONG kDragThreshold = 4;

// Waits, with the pointer captured, for the pointer to move past the threshold with the button
// held (dragged) or for the button to come up first (a click).
class DragStart final : public ModalInput {
 public:
  explicit DragStart(POINTL start) : start_(start), at_(start) {}

  void OnMouse(USHORT msg, POINTL ptl) override {
    switch (msg) {
      case WM_MOUSEMOVE: {
        at_ = ptl;
        const LONG threshold = core::ScaledPels(kDragThreshold);
        if (std::abs(ptl.x - start_.x) >= threshold || std::abs(ptl.y - start_.y) >= threshold) {
          dragged_ = true;
          End();
        }
        break;
      }
      case WM_BUTTON1UP:
      case WM_BUTTON2DOWN:
      case WM_BUTTON3DOWN: End(); break;
      default: break;
    }
  }

  void OnKey(USHORT, char32_t, USHORT vkey) override {
    if (vkey == VK_ESC) End();
  }

  bool dragged() const { return dragged_; }
  POINTL at() const { return at_; }

 private:
  POINTL start_;
  POINTL at_;
  bool dragged_ = false;
};

}  // namespace

void FillDefaultTrackInfo(HWND hwndFrame, USHORT fs, const FrameMetrics& m, TRACKINFO& info) {
  const LONG cxScreen = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN);
  const LONG cyScreen = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
  const SIZEL minimum = MinimumFrameSize(m);
  info.cxBorder = static_cast<SHORT>(m.cxBorder);
  info.cyBorder = static_cast<SHORT>(m.cyBorder);
  info.cxGrid = 1;
  info.cyGrid = 1;
  info.cxKeyboard = static_cast<SHORT>(core::ScaledPels(8));
  info.cyKeyboard = static_cast<SHORT>(core::ScaledPels(8));
  info.rclTrack = ScreenRectOf(hwndFrame);
  info.rclBoundary = {0, 0, cxScreen, cyScreen};
  info.ptlMinTrackSize = {minimum.cx, minimum.cy};
  info.ptlMaxTrackSize = {cxScreen, cyScreen};
  info.fs = fs;
}

bool QueryTrackInfo(HWND hwndFrame, USHORT fs, TRACKINFO& info) {
  info = TRACKINFO{};
  return WinSendMsg(hwndFrame, WM_QUERYTRACKINFO, MPFROMSHORT(fs), MPFROMP(&info)) != nullptr;
}

void TrackFrame(HWND hwndFrame, USHORT fs, const POINTL* pptlStart) {
  TRACKINFO info{};
  if (!QueryTrackInfo(hwndFrame, fs, info)) return;
  const SIZEL minimum{info.ptlMinTrackSize.x, info.ptlMinTrackSize.y};
  const SIZEL maximum{info.ptlMaxTrackSize.x, info.ptlMaxTrackSize.y};
  core::SetWindowSizeLimits(hwndFrame, minimum, maximum);

  POINTL start{};
  if (pptlStart != nullptr)
    start = *pptlStart;
  else
    WinQueryPointerPos(HWND_DESKTOP, &start);
  FrameTracker tracker(hwndFrame, fs, info, start, pptlStart == nullptr);
  WinSetCapture(HWND_DESKTOP, hwndFrame);
  auto release = [hwndFrame] {
    if (WinQueryCapture(HWND_DESKTOP) == hwndFrame) WinSetCapture(HWND_DESKTOP, NULLHANDLE);
  };
  if (pptlStart != nullptr) {
    DragStart drag(start);
    if (!RunModalInput(drag) || !drag.dragged()) return release();
    // The frame follows the pointer as far as it has come; the window manager goes on from there,
    // or, if it comes to it only once the button is up, the frame is placed where it was dropped.
    tracker.OnMouse(WM_MOUSEMOVE, drag.at());
    const RECTL startRect = ScreenRectOf(hwndFrame);
    auto drop = [hwndFrame, fs, info, startRect, from = drag.at()](POINTL to) {
      PlaceTracked(hwndFrame, startRect, to.x - from.x, to.y - from.y, fs, info);
    };
    if (core::BeginWindowManagerTracking(hwndFrame, fs, drag.at(), 1, drop)) return release();
  }
  RunModalInput(tracker);
  release();
}

}  // namespace platform::controls
