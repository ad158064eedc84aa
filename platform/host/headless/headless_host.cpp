/*
 * Simulates a desktop in memory, with the program's surfaces and other applications' windows
 * together in windows_, ordered from bottom to top. The layer's calls change that state directly,
 * while the methods that play the user, the window manager or other applications mostly change it
 * and then queue an event. nextEvent hands those events out from the front, and with none left
 * moves the simulated clock instead of sleeping. Operations that can break the stacking order end
 * with restackLayers, which puts the kept-above windows back on top.
 */
#include "platform/host/headless/headless_host.h"

#include <algorithm>
#include <stdexcept>

namespace platform::host::headless {

namespace {
// From origin and size to exclusive edges: x 10, y 20, cx 30, cy 40 becomes {10, 20, 40, 60}.
RECTL ToRectl(const Rect& r) { return {r.x, r.y, r.x + r.cx, r.y + r.cy}; }
// The right and top edges are outside, so a point on the border of two adjoining windows belongs
// to one of them.
bool Contains(const Rect& r, POINTL p) { return p.x >= r.x && p.x < r.x + r.cx && p.y >= r.y && p.y < r.y + r.cy; }
}  // namespace

HeadlessHost::HeadlessHost(SIZEL screen) : screen_(screen) {}

// Surfaces and foreign windows are numbered by separate counters, so ours is tested along with the
// number. The pointer refers to a place in windows_: adding, erasing or restacking windows can
// leave it dangling or on another window.
HeadlessHost::Window* HeadlessHost::find(SurfaceId surface) {
  for (Window& w : windows_)
    if (w.ours && w.surface == surface) return &w;
  return nullptr;
}

const HeadlessHost::Window* HeadlessHost::find(SurfaceId surface) const {
  for (const Window& w : windows_)
    if (w.ours && w.surface == surface) return &w;
  return nullptr;
}

HeadlessHost::Window* HeadlessHost::findForeign(ForeignId window) {
  for (Window& w : windows_)
    if (!w.ours && w.foreign == window) return &w;
  return nullptr;
}

SurfaceId HeadlessHost::createSurface(const Rect& screenRect) {
  Window w;
  w.ours = true;
  w.surface = nextSurface_++;
  // Negative sizes become 0 before the multiplication below, where they would turn into huge
  // unsigned counts.
  w.rect = {screenRect.x, screenRect.y, std::max<LONG>(screenRect.cx, 0), std::max<LONG>(screenRect.cy, 0)};
  w.pixels.assign(static_cast<size_t>(w.rect.cx) * static_cast<size_t>(w.rect.cy), 0);
  const SurfaceId id = w.surface;
  windows_.push_back(std::move(w));
  // The new window was added at the very top; this moves it under any window kept above.
  restackLayers();
  return id;
}

void HeadlessHost::destroySurface(SurfaceId surface) {
  std::erase_if(windows_, [surface](const Window& w) { return w.ours && w.surface == surface; });
  // Forget the surface wherever it is remembered by number, or keys would still be addressed to a
  // window that is gone. 0 means none.
  if (active_ == surface) active_ = 0;
  if (pointerGrab_ == surface) pointerGrab_ = 0;  // a grab ends with its window
}

// An unknown or zero-sized surface gives an empty buffer. The last value is the length of a row in
// bytes, four to a pel. A buffer must be fetched again after setRect changes the size.
PixelBuffer HeadlessHost::pixels(SurfaceId surface) {
  Window* w = find(surface);
  if (!w || w->pixels.empty()) return {};
  return {w->pixels.data(), w->rect.cx, w->rect.cy, w->rect.cx * 4};
}

void HeadlessHost::present(SurfaceId surface, const Rect& changed) {
  Window* w = find(surface);
  if (!w) return;
  // Only the part within the surface counts as presented, while lastPresented keeps the rectangle
  // as given: on a surface 100 wide, x 90 with cx 20 adds 90 to 100 but is recorded with cx 20.
  w->presented.add(Intersection(ToRectl(changed), RECTL{0, 0, w->rect.cx, w->rect.cy}));
  ++w->state.presents;
  w->state.lastPresented = changed;
}

void HeadlessHost::setRect(SurfaceId surface, const Rect& screenRect) {
  Window* w = find(surface);
  if (!w) return;
  Rect r{screenRect.x, screenRect.y, std::max<LONG>(screenRect.cx, 0), std::max<LONG>(screenRect.cy, 0)};
  // A new size gives a zeroed surface with nothing presented, so everything must be drawn again. A
  // mere move keeps both the pels and the record.
  if (r.cx != w->rect.cx || r.cy != w->rect.cy) {
    w->pixels.assign(static_cast<size_t>(r.cx) * static_cast<size_t>(r.cy), 0);
    w->presented.clear();
  }
  w->rect = r;
}

void HeadlessHost::setOutline(SurfaceId surface, const std::vector<Rect>& rects) {
  if (Window* w = find(surface)) w->state.outline = rects;
}

void HeadlessHost::setVisible(SurfaceId surface, bool visible) {
  Window* w = find(surface);
  if (!w) return;
  // Only the step from hidden to shown starts a new record of what was presented; showing a
  // visible window again leaves it alone.
  if (visible && !w->visible) {
    w->presented.clear();
    w->state.shownAt = w->rect;
  }
  w->visible = visible;
}

void HeadlessHost::raise(SurfaceId surface) {
  auto it =
      std::find_if(windows_.begin(), windows_.end(), [&](const Window& w) { return w.ours && w.surface == surface; });
  // Moves the one window to the end, which is the top, and keeps the others in order: raising A in
  // A, B, C gives B, C, A.
  if (it != windows_.end()) std::rotate(it, it + 1, windows_.end());
  restackLayers();
}

void HeadlessHost::lower(SurfaceId surface) {
  auto it =
      std::find_if(windows_.begin(), windows_.end(), [&](const Window& w) { return w.ours && w.surface == surface; });
  // The reverse of raise: lowering C in A, B, C gives C, A, B.
  if (it != windows_.end()) std::rotate(windows_.begin(), it, it + 1);
}

void HeadlessHost::activate(SurfaceId surface) {
  // Queues no event, unlike activateByUser; an unknown surface leaves the active one as it was.
  if (find(surface)) active_ = surface;
}

void HeadlessHost::setMinimized(SurfaceId surface, bool minimized) {
  Window* w = find(surface);
  if (!w) return;
  // Coming back from minimized counts as being shown anew, so what was presented before no longer
  // does.
  if (!minimized && w->minimized) w->presented.clear();
  w->minimized = minimized;
}

void HeadlessHost::setTitle(SurfaceId surface, std::string_view title) {
  if (Window* w = find(surface)) w->state.title = title;
}

void HeadlessHost::setTaskbarEntry(SurfaceId surface, bool listed, std::string_view title) {
  if (Window* w = find(surface)) {
    w->state.listed = listed;
    w->state.taskbarTitle = title;
  }
}

void HeadlessHost::setIcon(SurfaceId surface, const std::vector<PixelBuffer>& sizes) {
  if (Window* w = find(surface)) {
    w->state.iconWidths.clear();
    for (const PixelBuffer& icon : sizes)
      if (icon.data) w->state.iconWidths.push_back(icon.width);
  }
}

void HeadlessHost::setSizeLimits(SurfaceId surface, SIZEL minimum, SIZEL maximum) {
  if (Window* w = find(surface)) {
    w->state.minimumSize = minimum;
    w->state.maximumSize = maximum;
  }
}

// There is no window manager here: the layer tracks moves and sizes itself.
void HeadlessHost::setKeepAbove(SurfaceId surface, bool above) {
  if (Window* w = find(surface)) w->state.keepAbove = above;
}

bool HeadlessHost::keptAbove(ForeignId window) {
  const Window* w = findForeign(window);
  return w && w->keptAbove;
}

void HeadlessHost::setFocusOnShow(SurfaceId surface, bool takesFocus) {
  if (Window* w = find(surface)) w->state.takesFocus = takesFocus;
}

void HeadlessHost::setDialogOwner(SurfaceId dialog, SurfaceId owner) {
  if (Window* w = find(dialog)) w->state.dialogOwner = owner;
}

void HeadlessHost::setPopup(SurfaceId surface, bool popup) {
  if (Window* w = find(surface)) w->state.popup = popup;
}

bool HeadlessHost::grabPointer(SurfaceId surface) {
  const Window* w = find(surface);
  if (!w || !w->visible) return false;  // as on X, only a window on the screen can take it
  pointerGrab_ = surface;
  return true;
}

std::vector<StackEntry> HeadlessHost::stacking() {
  std::vector<StackEntry> out;
  out.reserve(windows_.size());
  for (const Window& w : windows_) out.push_back({w.ours, w.surface, w.foreign, w.rect, w.visible && !w.minimized});
  return out;
}

void HeadlessHost::watchDestroy(ForeignId window, bool watch) {
  if (watch)
    watched_.insert(window);
  else
    watched_.erase(window);
}

WallClock HeadlessHost::wallClock() {
  // Wall time follows the simulated clock in whole seconds. For example, 45296 seconds into the
  // day gives 12:34:56.
  ULONG seconds = wallBase_ + static_cast<ULONG>(now_ / 1000);
  ULONG ofDay = seconds % 86400;
  return {seconds, static_cast<UCHAR>(ofDay / 3600), static_cast<UCHAR>(ofDay / 60 % 60),
          static_cast<UCHAR>(ofDay % 60)};
}

bool HeadlessHost::nextEvent(Event& event, std::int64_t timeoutMs) {
  // A waiting event is delivered without any time passing, whatever the timeout.
  if (!events_.empty()) {
    event = std::move(events_.front());
    events_.pop_front();
    return true;
  }
  // A negative timeout means waiting without end. Events come from calls on this object, so with
  // the queue empty the wait would hang; throwing shows the mistake at once.
  if (timeoutMs < 0) throw std::logic_error("headless host: the program waits for an event that will never come");
  now_ += timeoutMs;
  return false;
}

// ---- The user

SurfaceId HeadlessHost::surfaceAt(POINTL p) const {
  // Searches from the top down and stops at the first shown window under the point. A foreign
  // window there hides a surface beneath it, and the answer is 0, as for the bare desktop.
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
    if (it->visible && !it->minimized && Contains(it->rect, p)) return it->ours ? it->surface : 0;
  return 0;
}

void HeadlessHost::mouseEvent(EventKind kind, unsigned button) {
  Event e;
  e.kind = kind;
  e.button = button;
  e.point = pointer_;
  e.surface = surfaceAt(pointer_);
  queue(std::move(e));
}

void HeadlessHost::setDesktopDpi(double dpi) {
  if (dpi == dpi_) return;
  dpi_ = dpi;
  Event e;
  e.kind = EventKind::ScaleChanged;
  queue(std::move(e));
}

void HeadlessHost::movePointer(POINTL to) {
  // Compared before pointer_ is overwritten. Motion is queued even when the pointer stays put,
  // PointerMoved only after a real move while motion is watched.
  const bool moved = to.x != pointer_.x || to.y != pointer_.y;
  pointer_ = to;
  mouseEvent(EventKind::Motion, 0);
  if (moved && watchingMotion_) {
    Event e;
    e.kind = EventKind::PointerMoved;
    e.point = to;
    queue(std::move(e));
  }
}

void HeadlessHost::press(unsigned button) {
  if (button < 1 || button > 3) return;
  // Button 1 is bit 0 and button 3 is bit 2, so holding both gives 5. The range check above keeps
  // the shift valid.
  buttons_ |= 1u << (button - 1);
  mouseEvent(EventKind::ButtonDown, button);
}

void HeadlessHost::release(unsigned button) {
  if (button < 1 || button > 3) return;
  buttons_ &= ~(1u << (button - 1));
  mouseEvent(EventKind::ButtonUp, button);
}

void HeadlessHost::typeKey(const KeyInput& key) {
  Event e;
  e.kind = EventKind::Key;
  // Keys go to the active surface, not the one under the pointer; with none active the surface is
  // 0.
  e.surface = active_;
  e.key = key;
  e.point = pointer_;
  queue(std::move(e));
}

// ---- The window manager

void HeadlessHost::requestClose(SurfaceId surface) {
  Event e;
  e.kind = EventKind::CloseRequested;
  e.surface = surface;
  queue(std::move(e));
}

void HeadlessHost::configure(SurfaceId surface, const Rect& screenRect) { reportRect(surface, screenRect, false); }

void HeadlessHost::answerWith(SurfaceId surface, const Rect& screenRect) { reportRect(surface, screenRect, true); }

void HeadlessHost::reportRect(SurfaceId surface, const Rect& screenRect, bool answer) {
  // The new rectangle is in force before the event is read, so pixels already has the new size
  // when the program handles Configured.
  setRect(surface, screenRect);
  Event e;
  e.kind = EventKind::Configured;
  e.surface = surface;
  e.rect = screenRect;
  e.answer = answer;
  queue(std::move(e));
}

void HeadlessHost::minimizeByUser(SurfaceId surface) {
  setMinimized(surface, true);
  Event e;
  e.kind = EventKind::Minimized;
  e.surface = surface;
  queue(std::move(e));
}

void HeadlessHost::restoreByUser(SurfaceId surface) {
  setMinimized(surface, false);
  Event e;
  e.kind = EventKind::Restored;
  e.surface = surface;
  queue(std::move(e));
}

void HeadlessHost::activateByUser(SurfaceId surface) {
  // The old surface hears of its loss before the new one is told. Activating the surface that is
  // already active queues Activated alone.
  if (active_ && active_ != surface) {
    Event off;
    off.kind = EventKind::Deactivated;
    off.surface = active_;
    queue(std::move(off));
  }
  active_ = surface;
  Event on;
  on.kind = EventKind::Activated;
  on.surface = surface;
  queue(std::move(on));
}

void HeadlessHost::expose(SurfaceId surface, const Rect& surfaceRect) {
  Event e;
  e.kind = EventKind::Exposed;
  e.surface = surface;
  e.rect = surfaceRect;
  queue(std::move(e));
}

std::vector<Rect> HeadlessHost::monitors() { return monitors_.empty() ? Host::monitors() : monitors_; }

double HeadlessHost::refreshRate(const Rect& monitor) {
  const std::vector<Rect> all = monitors();
  // Rates are matched to monitors by position in the list, and the rectangle must agree exactly. A
  // monitor without a rate, or an unknown one, gives 0.
  for (std::size_t i = 0; i < all.size() && i < refreshRates_.size(); ++i) {
    const Rect& m = all[i];
    if (m.x == monitor.x && m.y == monitor.y && m.cx == monitor.cx && m.cy == monitor.cy) return refreshRates_[i];
  }
  return 0;
}

void HeadlessHost::setMonitors(std::vector<Rect> monitors) {
  monitors_ = std::move(monitors);
  Event e;
  e.kind = EventKind::MonitorsChanged;
  queue(std::move(e));
}

void HeadlessHost::endSession(std::string reason) {
  Event e;
  e.kind = EventKind::Quit;
  e.reason = std::move(reason);
  queue(std::move(e));
}

void HeadlessHost::loseDisplay() {
  Event e;
  e.kind = EventKind::Quit;
  e.reason = "lost the display";
  // Sets this Quit apart from the one endSession queues.
  e.displayLost = true;
  queue(std::move(e));
}

// ---- Other applications

void HeadlessHost::queueStackingChanged() {
  Event e;
  e.kind = EventKind::StackingChanged;
  queue(std::move(e));
}

ForeignId HeadlessHost::openForeign(const Rect& screenRect, std::uint32_t argb, bool visible) {
  Window w;
  w.foreign = nextForeign_++;
  w.rect = screenRect;
  w.visible = visible;
  w.colour = argb;
  const ForeignId id = w.foreign;
  windows_.push_back(std::move(w));
  restackLayers();
  queueStackingChanged();
  return id;
}

void HeadlessHost::moveForeign(ForeignId window, const Rect& screenRect) {
  if (Window* w = findForeign(window)) {
    w->rect = screenRect;
    queueStackingChanged();
  }
}

void HeadlessHost::showForeign(ForeignId window, bool visible) {
  if (Window* w = findForeign(window)) {
    w->visible = visible;
    queueStackingChanged();
  }
}

void HeadlessHost::raiseForeign(ForeignId window) {
  auto it =
      std::find_if(windows_.begin(), windows_.end(), [&](const Window& w) { return !w.ours && w.foreign == window; });
  if (it == windows_.end()) return;
  std::rotate(it, it + 1, windows_.end());
  restackLayers();
  queueStackingChanged();
}

void HeadlessHost::keepForeignAbove(ForeignId window, bool above) {
  if (Window* w = findForeign(window)) {
    w->keptAbove = above;
    restackLayers();
    queueStackingChanged();
  }
}

void HeadlessHost::restackLayers() {
  // Kept-above windows go to the end, and within each group the order stays: A, K, B with K kept
  // above becomes A, B, K. An unstable partition would shuffle the windows.
  std::stable_partition(windows_.begin(), windows_.end(), [](const Window& w) { return !w.keptAbove; });
}

void HeadlessHost::lowerForeign(ForeignId window) {
  auto it =
      std::find_if(windows_.begin(), windows_.end(), [&](const Window& w) { return !w.ours && w.foreign == window; });
  if (it == windows_.end()) return;
  std::rotate(windows_.begin(), it, it + 1);
  queueStackingChanged();
}

void HeadlessHost::destroyForeign(ForeignId window) {
  Window* w = findForeign(window);
  if (!w) return;
  // Copied now, because w is no longer valid after the erase and the event still needs the last
  // place.
  Rect last = w->rect;
  std::erase_if(windows_, [&](const Window& x) { return !x.ours && x.foreign == window; });
  // Erasing the watch doubles as the test for it, so ForeignDestroyed comes only for a watched
  // window, and before StackingChanged.
  if (watched_.erase(window)) {
    Event e;
    e.kind = EventKind::ForeignDestroyed;
    e.foreign = window;
    e.rect = last;
    queue(std::move(e));
  }
  queueStackingChanged();
}

std::optional<HeadlessHost::SurfaceState> HeadlessHost::surfaceState(SurfaceId surface) const {
  const Window* w = find(surface);
  if (!w) return std::nullopt;
  // Place and visibility live in the window itself, so they are filled into the copy here. The
  // result is a snapshot that later changes don't touch.
  SurfaceState s = w->state;
  s.rect = w->rect;
  s.visible = w->visible;
  s.minimized = w->minimized;
  return s;
}

}  // namespace platform::host::headless
