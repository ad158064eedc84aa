// The headless host: a virtual screen in memory for tests, benchmarks and tools.
//
// Time: the monotonic clock starts at 0 and moves only when told. advance(ms) moves it; and
// nextEvent(timeout) with no event queued moves it forward by the whole timeout and returns
// false, as if the time had been waited out, so a WinGetMsg waiting for a timer gets its
// WM_TIMER at once in host time. nextEvent with a negative timeout and nothing queued would wait
// for ever: it throws std::logic_error instead, which points at a test that forgot to give the
// program something to do. The wall clock is a base (seconds since 1970, UTC) plus the
// monotonic clock.
//
// Screen: 640 x 480 unless given. Composition paints the desktop colour, then every visible
// top-level window from the bottom up: ours from their pixels, other applications' as filled
// rectangles. Of our surfaces only what has been presented since the surface was last shown or
// sized is on the screen; elsewhere the screen still shows what lies behind, as on a display
// whose windows have no background.
//
// Input: tests move the pointer and press buttons; the events go to the topmost of our surfaces
// under the pointer (0 when another application's window or the desktop is there).
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/host/host.h"
#include "platform/host/region.h"

namespace platform::host::headless {

class HeadlessHost : public Host {
 public:
  explicit HeadlessHost(SIZEL screen = {640, 480});

  // ---- Host
  SIZEL screenSize() const override { return screen_; }
  std::vector<Rect> monitors() override;
  double desktopDpi() const override { return dpi_; }
  SurfaceId createSurface(const Rect& screenRect) override;
  void destroySurface(SurfaceId surface) override;
  PixelBuffer pixels(SurfaceId surface) override;
  void present(SurfaceId surface, const Rect& changed) override;
  void setRect(SurfaceId surface, const Rect& screenRect) override;
  void setVisible(SurfaceId surface, bool visible) override;
  void raise(SurfaceId surface) override;
  void lower(SurfaceId surface) override;
  void activate(SurfaceId surface) override;
  void setMinimized(SurfaceId surface, bool minimized) override;
  void setTitle(SurfaceId surface, std::string_view title) override;
  void setTaskbarEntry(SurfaceId surface, bool listed, std::string_view title) override;
  void setIcon(SurfaceId surface, const std::vector<PixelBuffer>& sizes) override;
  void setSizeLimits(SurfaceId surface, SIZEL minimum, SIZEL maximum) override;
  void setKeepAbove(SurfaceId surface, bool above) override;
  bool keptAbove(ForeignId window) override;
  void setFocusOnShow(SurfaceId surface, bool takesFocus) override;
  void setDialogOwner(SurfaceId dialog, SurfaceId owner) override;
  void setPopup(SurfaceId surface, bool popup) override;
  bool grabPointer(SurfaceId surface) override;
  void releasePointer() override { pointerGrab_ = 0; }
  void watchPointerMotion(bool watch) override { watchingMotion_ = watch; }
  double refreshRate(const Rect& monitor) override;
  bool canOutline() const override { return canOutline_; }
  void setOutline(SurfaceId surface, const std::vector<Rect>& rects) override;
  bool readScreen(const Rect& screenRect, const PixelBuffer& out) override;
  POINTL pointer() override { return pointer_; }
  unsigned buttons() override { return buttons_; }
  std::vector<StackEntry> stacking() override;
  void watchDestroy(ForeignId window, bool watch) override;
  std::int64_t monotonicMs() override { return now_; }
  WallClock wallClock() override;
  void pause(std::int64_t ms) override { advance(ms); }
  bool nextEvent(Event& event, std::int64_t timeoutMs) override;

  // ---- Time
  void advance(std::int64_t ms) { now_ += ms; }
  void setWallClockBase(ULONG secondsSinceEpoch) { wallBase_ = secondsSinceEpoch; }

  // ---- The user: pointer, buttons, keys
  void movePointer(POINTL to);  // and report the motion (also as PointerMoved while it is watched)
  void press(unsigned button);  // 1, 2 or 3, at the pointer
  void release(unsigned button);
  void setButtons(unsigned buttons) { buttons_ = buttons; }  // state only, no event
  void typeKey(const KeyInput& key);                         // to the active surface

  // ---- The monitors: one the size of the screen unless set. Setting them (the primary first)
  // reports the change, as plugging or unplugging one does.
  void setMonitors(std::vector<Rect> monitors);
  // How often each monitor (in the order of monitors()) shows a new picture, in hertz; a monitor
  // without a rate here, or with 0, is one whose rate is not known.
  void setRefreshRates(std::vector<double> hz) { refreshRates_ = std::move(hz); }
  // Whether surfaces can be cut to an outline (not unless set), as on an X server with SHAPE.
  void setCanOutline(bool can) { canOutline_ = can; }

  // ---- The window manager acting on our surfaces
  void requestClose(SurfaceId surface);
  void configure(SurfaceId surface, const Rect& screenRect);  // moves / sizes and reports it
  // Answers the program's last move or size with a rectangle of its own (a tiling window manager).
  void answerWith(SurfaceId surface, const Rect& screenRect);
  void minimizeByUser(SurfaceId surface);
  void restoreByUser(SurfaceId surface);
  void activateByUser(SurfaceId surface);  // as when picked in the task bar
  void expose(SurfaceId surface, const Rect& surfaceRect);
  void endSession(std::string reason);
  void loseDisplay();  // the display goes away under the program

  // ---- Other applications' windows (each opens on top, under those kept above)
  ForeignId openForeign(const Rect& screenRect, std::uint32_t argb, bool visible = true);
  void moveForeign(ForeignId window, const Rect& screenRect);
  void showForeign(ForeignId window, bool visible);
  // The window manager's always-on-top state: a window kept above stays over every window that
  // is not, whoever raises what; taken away, the window stays where it lies until restacked.
  void keepForeignAbove(ForeignId window, bool above);
  void raiseForeign(ForeignId window);
  void lowerForeign(ForeignId window);
  void destroyForeign(ForeignId window);
  bool isWatched(ForeignId window) const { return watched_.count(window) != 0; }

  // ---- Looking at the result
  struct SurfaceState {
    Rect rect;
    bool visible = false;
    bool minimized = false;
    Rect shownAt;  // where it was when it was last shown: where a window manager would first see it
    std::string title;
    bool listed = false;
    std::string taskbarTitle;
    int presents = 0;
    Rect lastPresented;       // surface coordinates, as given
    SIZEL minimumSize{0, 0};  // as the window manager was told
    SIZEL maximumSize{0, 0};
    std::vector<int> iconWidths;  // of the sizes of the last icon given, none for no icon
    bool keepAbove = false;
    bool takesFocus = true;
    SurfaceId dialogOwner = 0;
    bool popup = false;
    std::vector<Rect> outline;  // surface coordinates; none: the whole surface shows
  };
  std::optional<SurfaceState> surfaceState(SurfaceId surface) const;
  SurfaceId activeSurface() const { return active_; }
  SurfaceId pointerGrab() const { return pointerGrab_; }  // 0 for none
  bool watchingPointerMotion() const { return watchingMotion_; }
  SurfaceId surfaceAt(POINTL screenPoint) const;
  void setDesktopColor(std::uint32_t argb) { desktop_ = argb; }
  // A window manager that puts each of our shown surfaces in a frame of this colour (as X ones
  // that reparent do): where a surface has shown nothing since it was shown, the frame shows
  // rather than what lies behind.
  void setFrameColor(std::uint32_t argb) { frame_ = argb; }
  // The resolution the desktop asks text to be drawn at (96 unless set): taken when the layer
  // starts; a change is reported as X11's change of Xft.dpi is.
  void setDesktopDpi(double dpi);
  // The whole screen as the user sees it: rows from the top down.
  std::vector<std::uint32_t> composeScreen() const;
  std::uint32_t screenPixel(LONG x, LONG y) const;  // layer coordinates (origin bottom-left)
  bool writePng(const std::string& path) const;
  size_t pendingEvents() const { return events_.size(); }

 private:
  struct Window {
    bool ours = false;
    SurfaceId surface = 0;
    ForeignId foreign = 0;
    Rect rect;
    bool visible = false;
    bool minimized = false;
    std::uint32_t colour = 0;           // theirs
    bool keptAbove = false;             // theirs
    std::vector<std::uint32_t> pixels;  // ours, rows top-down
    Region presented;                   // ours, surface coordinates
    SurfaceState state;
  };
  Window* find(SurfaceId surface);
  const Window* find(SurfaceId surface) const;
  Window* findForeign(ForeignId window);
  void queue(Event event) { events_.push_back(std::move(event)); }
  void reportRect(SurfaceId surface, const Rect& screenRect, bool answer);
  void queueStackingChanged();
  // Puts the windows kept above back over all others, keeping the order within each layer.
  void restackLayers();
  void mouseEvent(EventKind kind, unsigned button);
  void paint(std::vector<std::uint32_t>& screen, const Window& w) const;
  // What shows of one of our surfaces: what was presented, within its outline.
  Region shown(const Window& w) const;
  // Where the window manager's frame of one of our surfaces lies: all of it, within its outline.
  Region framed(const Window& w) const;

  SIZEL screen_;
  std::vector<Rect> monitors_;   // empty: the whole screen
  double dpi_ = 96.0;
  std::vector<double> refreshRates_;
  std::vector<Window> windows_;  // bottom to top
  std::deque<Event> events_;
  std::set<ForeignId> watched_;
  SurfaceId nextSurface_ = 1;
  ForeignId nextForeign_ = 1;
  SurfaceId active_ = 0;
  SurfaceId pointerGrab_ = 0;
  bool watchingMotion_ = false;
  bool canOutline_ = false;
  POINTL pointer_{0, 0};
  unsigned buttons_ = 0;
  std::int64_t now_ = 0;
  ULONG wallBase_ = 1767225600;  // 2026-01-01 00:00:00 UTC
  std::uint32_t desktop_ = 0xFF3A6EA5;
  std::optional<std::uint32_t> frame_;  // none: our surfaces have no frame behind them
};

}  // namespace platform::host::headless
