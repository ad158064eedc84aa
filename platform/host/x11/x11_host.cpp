#include "platform/host/x11/x11_host.h"

#include <X11/Xatom.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <deque>
#include <optional>
#include <thread>

#include "platform/host/x11/atoms.h"
#include "platform/host/x11/clock.h"
#include "platform/host/x11/connection.h"
#include "platform/host/x11/coordinates.h"
#include "platform/host/x11/destroy_watch.h"
#include "platform/host/x11/event_translator.h"
#include "platform/host/x11/monitor_list.h"
#include "platform/host/x11/outline.h"
#include "platform/host/x11/properties.h"
#include "platform/host/x11/raw_motion_watch.h"
#include "platform/host/x11/refresh_rates.h"
#include "platform/host/x11/screen_reader.h"
#include "platform/host/x11/signal_pipe.h"
#include "platform/host/x11/stacking_query.h"
#include "platform/host/x11/surface_directory.h"
#include "platform/host/x11/unread_news.h"
#include "platform/host/x11/window_manager.h"
#include "platform/host/x11/xft_dpi.h"

namespace platform::host::x11 {
namespace {

class X11Host final : public Host {
 public:
  X11Host(std::unique_ptr<Connection> connection, const X11HostOptions& options)
      : connection_(std::move(connection)),
        display_(connection_->display()),
        atoms_(display_),
        wm_(display_, connection_->root(), atoms_),
        watch_(display_),
        translator_(*connection_, atoms_, wm_, surfaces_, watch_),
        monitors_(display_, connection_->root()),
        refreshRates_(display_, connection_->root()),
        rawMotion_(*connection_),
        news_(*connection_),
        options_(options),
        shapes_(ServerShapes(display_)),
        dpi_(readDpi()) {
    // Other applications' top-level windows coming, going, moving and restacking; the window
    // manager's lists and the active window; changes of the screen's size.
    // Synced, so that every change after the host has opened is reported.
    XSelectInput(display_, connection_->root(), SubstructureNotifyMask | StructureNotifyMask | PropertyChangeMask);
    XSync(display_, False);
  }

  bool sharedMemory(SurfaceId id) const {
    Surface* s = surfaces_.find(id);
    return s && s->sharedMemory();
  }

  std::uint64_t syncs() const { return syncs_; }

  SIZEL screenSize() const override { return connection_->screenSize(); }
  double desktopDpi() const override { return dpi_; }
  std::vector<Rect> monitors() override {
    std::vector<Rect> rects = monitors_.rects(connection_->screenSize().cy);
    return rects.empty() ? Host::monitors() : rects;
  }
  double refreshRate(const Rect& monitor) override {
    return lost() ? 0 : refreshRates_.of(ToX(monitor, connection_->screenSize().cy));
  }
  void watchPointerMotion(bool watch) override { rawMotion_.watch(watch); }
  bool canOutline() const override { return shapes_; }
  void setOutline(SurfaceId surface, const std::vector<Rect>& rects) override {
    if (Surface* s = live(surface); s && shapes_) s->setOutline(rects);
  }

  SurfaceId createSurface(const Rect& screenRect) override {
    if (lost()) return 0;
    stacking_.reset();
    return surfaces_.add(
        std::make_unique<Surface>(*connection_, atoms_, wm_, surfaces_.nextId(), screenRect, options_.sharedMemory,
                                  options_.holdOnTopMs));
  }

  void destroySurface(SurfaceId surface) override {
    if (Surface* s = surfaces_.find(surface)) {
      stacking_.reset();
      translator_.forget(surface, s->window());
      surfaces_.remove(surface);
      if (!lost()) XFlush(display_);
    }
  }

  PixelBuffer pixels(SurfaceId surface) override {
    awaitSharedPelsRead();
    Surface* s = surfaces_.find(surface);
    return s ? s->pixels() : PixelBuffer{};
  }

  // Presents go out together when the program next goes to its queue or pauses: a paint of a
  // dialog of many controls presents once per control, and costs one round trip in all.
  void present(SurfaceId surface, const Rect& changed) override {
    if (Surface* s = live(surface)) {
      if (s->shapedAway()) stacking_.reset();
      if (s->present(changed)) presentsUnread_ = true;
    }
  }

  void setRect(SurfaceId surface, const Rect& screenRect) override {
    stacking_.reset();
    if (Surface* s = surfaces_.find(surface)) {
      if (lost()) {
        s->noteRect(screenRect);
      } else {
        s->setRect(screenRect);
      }
    }
  }

  void setVisible(SurfaceId surface, bool visible) override {
    stacking_.reset();
    if (Surface* s = live(surface)) s->setVisible(visible);
  }
  void raise(SurfaceId surface) override {
    stacking_.reset();
    if (Surface* s = live(surface)) s->raise();
  }
  void lower(SurfaceId surface) override {
    stacking_.reset();
    if (Surface* s = live(surface)) s->lower();
  }
  void activate(SurfaceId surface) override {
    stacking_.reset();
    if (Surface* s = live(surface)) s->activate();
  }
  void setMinimized(SurfaceId surface, bool minimized) override {
    stacking_.reset();
    if (Surface* s = live(surface)) s->setMinimized(minimized);
  }
  void setTitle(SurfaceId surface, std::string_view title) override {
    if (Surface* s = live(surface)) s->setTitle(title);
  }
  void setTaskbarEntry(SurfaceId surface, bool listed, std::string_view title) override {
    if (Surface* s = live(surface)) s->setTaskbarEntry(listed, title);
  }
  void setIcon(SurfaceId surface, const std::vector<PixelBuffer>& sizes) override {
    if (Surface* s = live(surface)) s->setIcon(sizes);
  }
  void setSizeLimits(SurfaceId surface, SIZEL minimum, SIZEL maximum) override {
    if (Surface* s = live(surface)) s->setSizeLimits(minimum, maximum);
  }
  bool beginInteractiveMove(SurfaceId surface, unsigned edges, POINTL pointer, unsigned button) override {
    Surface* s = live(surface);
    return s && s->beginInteractiveMove(edges, pointer, button);
  }
  void cancelInteractiveMove(SurfaceId surface) override {
    if (Surface* s = live(surface)) s->cancelInteractiveMove();
  }
  void setKeepAbove(SurfaceId surface, bool above) override {
    if (Surface* s = live(surface)) s->setKeepAbove(above);
  }
  // The window's own _NET_WM_STATE: a window manager changes it without restacking anything
  // when the window already lies where its new layer would put it, so it is read on each call.
  bool keptAbove(ForeignId window) override {
    if (lost()) return false;
    const auto state = ReadLongs(display_, static_cast<Window>(window), atoms_.netWmState, XA_ATOM);
    return state && std::find(state->begin(), state->end(), atoms_.netWmStateAbove) != state->end();
  }
  void setFocusOnShow(SurfaceId surface, bool takesFocus) override {
    if (Surface* s = live(surface)) s->setFocusOnShow(takesFocus);
  }
  void setDialogOwner(SurfaceId dialog, SurfaceId owner) override {
    Surface* o = surfaces_.find(owner);
    if (Surface* s = live(dialog)) s->setDialogOwner(o && o != s ? o->window() : None);
  }
  void setPopup(SurfaceId surface, bool popup) override {
    stacking_.reset();
    if (Surface* s = live(surface)) s->setPopup(popup);
  }
  bool grabPointer(SurfaceId surface) override {
    Surface* s = live(surface);
    return s && s->grabInput();
  }
  void releasePointer() override {
    if (lost()) return;
    XUngrabPointer(display_, CurrentTime);
    XUngrabKeyboard(display_, CurrentTime);
    XFlush(display_);
  }

  // The stacking order is built again only when an event or a request of ours may have changed
  // it. The server sends us its notices of other applications' changes as it makes them, so
  // reading what has arrived is enough to see them; no round trip is needed while nothing changed.
  std::vector<StackEntry> currentStacking() {
    if (lost()) return {};
    readX();
    if (lost()) return {};
    if (!stacking_) {
      stacking_ = QueryStacking(*connection_, atoms_, wm_, surfaces_.windows());
      for (StackEntry& entry : *stacking_) {
        if (Surface* s = entry.ours ? surfaces_.find(entry.surface) : nullptr; s && s->shapedAway())
          entry.visible = false;
      }
      watch_.noteRects(*stacking_);
    }
    return *stacking_;
  }

  // Other applications' windows may come, go or move at the place while it is read. A copy is
  // only kept when the same windows lay there, in the same places, before and after it, and no
  // other window came or went meanwhile (one that came and went again would be in the copy and
  // in neither list): then the stacking order the program reads next names every window the copy
  // holds, and the program can watch them. A place that never keeps still for a copy reads as
  // nothing.
  bool readScreen(const Rect& screenRect, const PixelBuffer& out) override {
    for (int tries = 0; tries < kUnsteadyReadTries; ++tries) {
      const std::vector<StackEntry> before = othersAt(screenRect);
      const std::uint64_t changesBefore = othersChanged_;
      if (!readScreenOnce(screenRect, out)) return false;
      std::vector<StackEntry> after = othersAt(screenRect);
      if (SameWindows(after, before) && othersChanged_ == changesBefore) {
        heldByCopy_.insert(heldByCopy_.end(), after.begin(), after.end());
        return true;
      }
    }
    return false;
  }

  // The pointer and the buttons are read from the server at most once between two visits of the
  // program to its event queue: the program asks for them several times while it handles one
  // message, and every answer from the server is a round trip, which is most of what an idle
  // tick costs.
  POINTL pointer() override {
    queryPointer();
    return pointer_;
  }

  unsigned buttons() override {
    queryPointer();
    return buttons_;
  }

  // The windows a copy of the screen holds stay in the stacking order, at the bottom, until the
  // program next goes to its queue, even if they went meanwhile: the program lists the windows
  // at the place after the copy, and one that is gone by then would be in the copy and in no
  // list. Watching one that has gone tells the program so at once.
  std::vector<StackEntry> stacking() override {
    std::vector<StackEntry> order = currentStacking();
    for (const StackEntry& held : heldByCopy_) {
      if (std::none_of(order.begin(), order.end(), [&](const StackEntry& e) { return !e.ours && e.foreign == held.foreign; }))
        order.insert(order.begin(), held);
    }
    return order;
  }

  void watchDestroy(ForeignId window, bool watch) override {
    if (lost()) return;
    const bool exists = watch_.watch(static_cast<Window>(window), watch);
    if (exists && watch) watch_.noteRects(stacking());
    if (!exists) {
      // Already gone: that is what the caller wants to hear about.
      Event destroyed;
      destroyed.kind = EventKind::ForeignDestroyed;
      destroyed.foreign = window;
      ready_.push_back(destroyed);
    }
  }

  std::int64_t monotonicMs() override { return MonotonicMs(); }
  WallClock wallClock() override { return wallClock_.now(); }

  void pause(std::int64_t ms) override {
    // A round trip, not just a flush: the frame must have been drawn by the server before the
    // time starts.
    if (!lost()) sync();
    presentsUnread_ = false;
    sharedSentUpTo_ = 0;
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }

  bool nextEvent(Event& event, std::int64_t timeoutMs) override {
    pointerCurrent_ = false;
    heldByCopy_.clear();
    finishPresents();
    const std::int64_t deadline = timeoutMs < 0 ? -1 : MonotonicMs() + timeoutMs;
    for (;;) {
      // With time to wait, what is on the socket is left to the wait, which shows it. What the
      // server reported before a signal came is known when the program saves: a window manager's
      // minimize just before a hang-up is stored.
      if (!lost()) readX(timeoutMs != 0);
      if (auto signal = signals_.take()) {
        if (!lost()) readX();
        ready_.push_back(Quit(*signal));
      }
      if (!lost()) doWhatIsDue();
      if (lost() && !quitReported_) {
        quitReported_ = true;
        Event quit = Quit("lost the X display");
        quit.displayLost = true;
        ready_.push_back(std::move(quit));
      }
      if (!ready_.empty()) {
        event = std::move(ready_.front());
        ready_.pop_front();
        return true;
      }
      const std::int64_t now = MonotonicMs();
      if (deadline >= 0 && now >= deadline) return false;
      settleBeforeWaiting();
      pollfd fds[2] = {{signals_.fd(), POLLIN, 0}, {lost() ? -1 : connection_->fd(), POLLIN, 0}};
      std::int64_t until = deadline;
      if (const std::int64_t due = nextDue(); due > 0 && (until < 0 || due < until)) until = std::max(due, now);
      const int ready = poll(fds, 2, until < 0 ? -1 : static_cast<int>(until - now));
      if (ready < 0 && errno != EINTR) {
        connection_->markLost();  // cannot wait any more: treat as the end of the session
      } else if (ready > 0 && (fds[1].revents & (POLLHUP | POLLERR | POLLNVAL))) {
        connection_->markLost();
      } else if (ready > 0 && (fds[1].revents & POLLIN)) {
        news_.socketReady();
      }
    }
  }

 private:
  bool lost() const { return connection_->lost(); }

  void sync() {
    XSync(display_, False);
    ++syncs_;
  }

  // What was presented is sent when the program goes to its queue, by the look at what the server
  // sent that follows (readX: XPending flushes first), which a flush of its own would only repeat,
  // reading the socket once more. Shared pels are drawn into again only once the server has read
  // them (awaitSharedPelsRead); the round trip the program makes anyway before it draws (it asks
  // where the pointer is) usually shows that it has.
  void finishPresents() {
    if (!lost() && presentsUnread_) sharedSentUpTo_ = NextRequest(display_) - 1;
    presentsUnread_ = false;
  }

  void awaitSharedPelsRead() {
    if (sharedSentUpTo_ != 0 && !lost() && LastKnownRequestProcessed(display_) < sharedSentUpTo_) sync();
    sharedSentUpTo_ = 0;
  }
  Surface* live(SurfaceId surface) { return lost() ? nullptr : surfaces_.find(surface); }

  static Event Quit(std::string reason) {
    Event quit;
    quit.kind = EventKind::Quit;
    quit.reason = std::move(reason);
    return quit;
  }

  // Everything the server has sent, without waiting. The socket is read once, and not at all
  // when nothing can have come: the program asks several times per message it handles. With
  // waitFollows, what is only on the socket is left to the wait that comes next.
  void readX(bool waitFollows = false) {
    if (lost()) return;
    // Nothing new asked of the server since the last look, which sent everything: no flush due.
    if (!news_.mayBeThere(waitFollows)) return;
    news_.looking();
    XPending(display_);
    while (!lost() && XQLength(display_) > 0) {
      XEvent xevent;
      XNextEvent(display_, &xevent);
      if (MayRestack(xevent)) stacking_.reset();
      if (ChangesAnotherWindow(xevent)) ++othersChanged_;
      if (monitors_.follow(xevent)) noteMonitorsChanged();
      if (xevent.type == PropertyNotify && xevent.xproperty.window == connection_->root() &&
          xevent.xproperty.atom == XA_RESOURCE_MANAGER)
        followDpi();
      refreshRates_.follow(xevent);
      if (rawMotion_.claims(xevent)) {
        notePointerMoved();
        continue;
      }
      bool mayTellOfAChange = wm_.mayTellOfAChange(xevent);
      Surface* s = surfaceWhoseLifeItTellsOf(xevent, mayTellOfAChange);
      if (mayTellOfAChange && wm_.follow()) handOverEveryWindow();
      // What becomes of our windows while the window manager changes is nobody's choice, and what
      // was reported of them before they were handed over is stale.
      if (s && (wm_.changing() || xevent.xany.serial < s->handedOverAt())) continue;
      translator_.translate(xevent, ready_);
      if (s) s->followStandIn();
    }
  }

  // One notice for a burst of motion: the program asks where the pointer is now.
  void notePointerMoved() {
    if (std::none_of(ready_.begin(), ready_.end(), [](const Event& e) { return e.kind == EventKind::PointerMoved; })) {
      Event moved;
      moved.kind = EventKind::PointerMoved;
      ready_.push_back(moved);
    }
  }

  // Our surface whose life with the window manager the event tells of: shown, hidden, taken in,
  // let go, moved, or its state written (nullptr: none). One shown, hidden, taken in or let go, or
  // the window manager's state written on it, may be the first news that the window manager has
  // changed: the server maps the windows a dead one held before it destroys the dead one's windows.
  Surface* surfaceWhoseLifeItTellsOf(const XEvent& e, bool& mayTellOfAChange) const {
    const Window root = connection_->root();
    Surface* s = nullptr;
    bool news = true;
    switch (e.type) {
      case MapNotify:
        if (e.xmap.event != root) s = surfaces_.findWindow(e.xmap.window);
        break;
      case UnmapNotify:
        if (e.xunmap.event != root) s = surfaces_.findWindow(e.xunmap.window);
        break;
      case ReparentNotify:
        if (e.xreparent.event != root) s = surfaces_.findWindow(e.xreparent.window);
        break;
      case ConfigureNotify:
        s = e.xconfigure.event == root ? surfaces_.findFrame(e.xconfigure.window)
                                       : surfaces_.findWindow(e.xconfigure.window);
        news = false;
        break;
      case PropertyNotify:
        if (e.xproperty.atom == atoms_.wmState || e.xproperty.atom == atoms_.netWmState)
          s = surfaces_.findWindow(e.xproperty.window);
        news = e.xproperty.atom == atoms_.wmState;
        break;
      default: break;
    }
    if (s && news) mayTellOfAChange = true;
    return s;
  }

  // Every window goes to the new window manager (or to none) as the program holds it.
  void handOverEveryWindow() {
    stacking_.reset();
    for (const auto& [window, id] : surfaces_.windows()) {
      Surface* s = surfaces_.find(id);
      if (!s || !s->handOver()) continue;
      Event restored;
      restored.kind = EventKind::Restored;
      restored.surface = id;
      ready_.push_back(restored);
    }
  }

  // One notice for a burst of changes: the program reads the list anew in any case.
  void noteMonitorsChanged() {
    if (std::none_of(ready_.begin(), ready_.end(),
                     [](const Event& e) { return e.kind == EventKind::MonitorsChanged; })) {
      Event changed;
      changed.kind = EventKind::MonitorsChanged;
      ready_.push_back(changed);
    }
  }

  // The root's resource database, where the desktop publishes the resolution it asks text to be
  // drawn at (xrdb, a settings daemon); 96 when it names none.
  double readDpi() const {
    const std::optional<std::string> resources = ReadText(display_, connection_->root(), XA_RESOURCE_MANAGER, XA_STRING);
    return resources ? XftDpi(*resources).value_or(96.0) : 96.0;
  }

  // The database was written again (xrdb -merge writes all of it): a notice only when the
  // resolution is another one.
  void followDpi() {
    const double dpi = readDpi();
    if (dpi == dpi_) return;
    dpi_ = dpi;
    Event changed;
    changed.kind = EventKind::ScaleChanged;
    ready_.push_back(changed);
  }

  bool MayRestack(const XEvent& xevent) const {
    switch (xevent.type) {
      case ConfigureNotify:
      case MapNotify:
      case UnmapNotify:
      case CreateNotify:
      case DestroyNotify:
      case ReparentNotify:
      case CirculateNotify: return true;
      case PropertyNotify: return xevent.xproperty.window == connection_->root();
      default: return false;
    }
  }

  // Another application's top-level window (or its window manager's frame) was shown, hidden,
  // moved, restacked or destroyed.
  bool ChangesAnotherWindow(const XEvent& xevent) const {
    const Window root = connection_->root();
    Window changed = None;
    switch (xevent.type) {
      case ConfigureNotify:
        if (xevent.xconfigure.event == root && xevent.xconfigure.window != root) changed = xevent.xconfigure.window;
        break;
      case MapNotify:
        if (xevent.xmap.event == root) changed = xevent.xmap.window;
        break;
      case UnmapNotify:
        if (xevent.xunmap.event == root) changed = xevent.xunmap.window;
        break;
      case DestroyNotify:
        if (xevent.xdestroywindow.event == root) changed = xevent.xdestroywindow.window;
        break;
      case ReparentNotify:
        if (xevent.xreparent.event == root) changed = xevent.xreparent.window;
        break;
      case CirculateNotify: changed = xevent.xcirculate.window; break;
      default: break;
    }
    return changed != None && !surfaces_.findFrame(changed) && !surfaces_.findWindow(changed) &&
           !surfaces_.findStandIn(changed);
  }

  // One read of the place, waiting a little while it still shows our own hidden window.
  bool readScreenOnce(const Rect& screenRect, const PixelBuffer& out) {
    if (lost() || hiddenSurfaceShowsAt(screenRect) || !ReadScreen(*connection_, screenRect, out)) return false;
    // Under a compositing manager the screen is drawn by another client, some time after a
    // window went: while our hidden window still shows there, wait a little for the screen
    // behind it. One that never draws it (a compositor that ignores shapes) reads as nothing.
    for (int tries = 0; showsHiddenSurface(screenRect, out); ++tries) {
      if (tries == kStaleReadTries) return false;
      XSync(display_, False);
      std::this_thread::sleep_for(std::chrono::milliseconds(kStaleReadPauseMs));
      if (lost() || !ReadScreen(*connection_, screenRect, out)) return false;
    }
    return true;
  }

  static constexpr int kStaleReadTries = 10;
  static constexpr int kStaleReadPauseMs = 20;
  static constexpr int kUnsteadyReadTries = 3;

  // Other applications' shown windows that cover some of the place, from the bottom up, once the
  // server has reported every change made so far.
  std::vector<StackEntry> othersAt(const Rect& place) {
    if (!lost()) XSync(display_, False);
    std::vector<StackEntry> at;
    for (const StackEntry& e : currentStacking()) {
      const bool overlaps = e.rect.x < place.x + place.cx && place.x < e.rect.x + e.rect.cx &&
                            e.rect.y < place.y + place.cy && place.y < e.rect.y + e.rect.cy;
      if (!e.ours && e.visible && overlaps) at.push_back(e);
    }
    return at;
  }

  static bool SameWindows(const std::vector<StackEntry>& a, const std::vector<StackEntry>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const StackEntry& x, const StackEntry& y) {
      return x.foreign == y.foreign && x.rect.x == y.rect.x && x.rect.y == y.rect.y && x.rect.cx == y.rect.cx &&
             x.rect.cy == y.rect.cy;
    });
  }

  // One of our windows, hidden but still on the screen, lies over some of the place: a copy of it
  // would hold the window rather than what lies behind.
  bool hiddenSurfaceShowsAt(const Rect& place) {
    for (const auto& [window, id] : surfaces_.windows()) {
      const Surface* s = surfaces_.find(id);
      if (!s || !s->hiddenButShown()) continue;
      const Rect& r = s->rect();
      if (r.x < place.x + place.cx && place.x < r.x + r.cx && r.y < place.y + place.cy && place.y < r.y + r.cy)
        return true;
    }
    return false;
  }

  // Does the read show, pel for pel, the last pels of a hidden surface of ours at that place?
  bool showsHiddenSurface(const Rect& screenRect, const PixelBuffer& read) {
    for (const auto& [window, id] : surfaces_.windows()) {
      Surface* s = surfaces_.find(id);
      // Pels never shown cannot be told from a screen that happens to look like them.
      if (!s || !s->shapedAway() || !s->presented()) continue;
      const Rect& r = s->rect();
      const PixelBuffer own = s->pixels();
      if (r.x != screenRect.x || r.y != screenRect.y || own.width != read.width || own.height != read.height) continue;
      bool same = true;
      for (int y = 0; y < read.height && same; ++y) {
        const auto* a = reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const unsigned char*>(read.data) +
                                                               static_cast<std::ptrdiff_t>(y) * read.stride);
        const auto* b = reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const unsigned char*>(own.data) +
                                                               static_cast<std::ptrdiff_t>(y) * own.stride);
        for (int x = 0; x < read.width; ++x) {
          if ((a[x] ^ b[x]) & 0x00FFFFFFu) {
            same = false;
            break;
          }
        }
      }
      if (same) return true;
    }
    return false;
  }

  // What the windows have due by now. Pels shown again are read by the server before the program
  // may draw into them once more, which it may as soon as it has its next event.
  void doWhatIsDue() {
    const std::int64_t now = MonotonicMs();
    bool shown = false;
    bool unread = false;
    for (const auto& [window, id] : surfaces_.windows()) {
      Surface* s = surfaces_.find(id);
      if (!s) continue;
      const Surface::Done done = s->doWhatIsDue(now);
      if (done.asked) stacking_.reset();
      shown = shown || done.shownAgain;
      unread = unread || done.pelsUnread;
      if (done.restored) {
        Event restored;
        restored.kind = EventKind::Restored;
        restored.surface = id;
        ready_.push_back(restored);
      }
    }
    if (unread) {
      sync();
    } else if (shown) {
      XFlush(display_);
    }
  }

  // The earliest of the windows' deadlines (0: none).
  std::int64_t nextDue() const {
    std::int64_t next = 0;
    for (const auto& [window, id] : surfaces_.windows()) {
      const Surface* s = surfaces_.find(id);
      const std::int64_t at = s ? s->nextDue() : 0;
      if (at > 0 && (next == 0 || at < next)) next = at;
    }
    return next;
  }

  // The program has handled everything and now waits: what it has not shown stays hidden, and
  // what it has shown shows.
  void settleBeforeWaiting() {
    if (lost()) return;
    for (const auto& [window, id] : surfaces_.windows()) {
      if (Surface* s = surfaces_.find(id); s && s->settleBeforeWaiting()) stacking_.reset();
    }
  }

  void queryPointer() {
    if (lost() || pointerCurrent_) return;
    Window root = None;
    Window child = None;
    int rootX = 0;
    int rootY = 0;
    int x = 0;
    int y = 0;
    unsigned mask = 0;
    if (!XQueryPointer(display_, connection_->root(), &root, &child, &rootX, &rootY, &x, &y, &mask)) return;
    pointer_ = PointFromX(rootX, rootY, connection_->screenSize().cy);
    buttons_ = ((mask & Button1Mask) ? kButton1 : 0u) | ((mask & Button3Mask) ? kButton2 : 0u) |
               ((mask & Button2Mask) ? kButton3 : 0u);
    pointerCurrent_ = true;
  }

  std::unique_ptr<Connection> connection_;  // first in, last out: everything below uses it
  Display* display_;
  Atoms atoms_;
  WindowManager wm_;
  SurfaceDirectory surfaces_;
  DestroyWatch watch_;
  EventTranslator translator_;
  MonitorList monitors_;
  RefreshRates refreshRates_;
  RawMotionWatch rawMotion_;
  UnreadNews news_;
  SignalPipe signals_;
  LocalWallClockReader wallClock_;
  X11HostOptions options_;
  bool shapes_;  // the server has SHAPE: surfaces can be cut to an outline
  double dpi_;  // the desktop's Xft.dpi as last read
  std::deque<Event> ready_;
  std::optional<std::vector<StackEntry>> stacking_;
  std::uint64_t othersChanged_ = 0;  // changes of other applications' windows read so far
  std::vector<StackEntry> heldByCopy_;  // other applications' windows in copies made this turn
  bool quitReported_ = false;
  POINTL pointer_{};
  unsigned buttons_ = 0;
  bool pointerCurrent_ = false;  // pointer_ and buttons_ read since the program last went to its queue
  bool presentsUnread_ = false;  // shared pels presented, not yet sent
  unsigned long sharedSentUpTo_ = 0;  // the last present of shared pels the server may not have read (0: none)
  std::uint64_t syncs_ = 0;      // round trips made to have presents carried out
};

}  // namespace

std::unique_ptr<Host> OpenX11Host(std::string* error, const X11HostOptions& options) {
  auto connection = Connection::Open(error);
  if (!connection) return nullptr;
  return std::make_unique<X11Host>(std::move(connection), options);
}

DESKTOPHOST X11Desktop(const X11HostOptions& options) {
  return {"X11", [options](std::string* error) { return OpenX11Host(error, options); }};
}

std::uint64_t RoundTripsForPresents(Host& host) {
  auto* x11 = dynamic_cast<X11Host*>(&host);
  return x11 ? x11->syncs() : 0;
}

bool UsesSharedMemory(Host& host, SurfaceId surface) {
  auto* x11 = dynamic_cast<X11Host*>(&host);
  return x11 && x11->sharedMemory(surface);
}

}  // namespace platform::host::x11
