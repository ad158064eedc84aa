#include "platform/host/x11/event_translator.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>

#include "platform/host/x11/clock.h"
#include "platform/host/x11/key_translation.h"
#include "platform/host/x11/properties.h"
#include "platform/host/x11/stacking_query.h"

namespace platform::host::x11 {
namespace {

bool operator!=(const Rect& a, const Rect& b) { return a.x != b.x || a.y != b.y || a.cx != b.cx || a.cy != b.cy; }

XRect Union(const XRect& a, const XRect& b) {
  const int left = std::min(a.x, b.x);
  const int top = std::min(a.y, b.y);
  const int right = std::max(a.x + a.width, b.x + b.width);
  const int bottom = std::max(a.y + a.height, b.y + b.height);
  return {left, top, right - left, bottom - top};
}

// X's buttons 1, 2, 3 (left, middle, right) are the layer's 1, 3, 2; others (the wheel) are none.
unsigned LayerButton(unsigned xButton) {
  switch (xButton) {
    case Button1: return 1;
    case Button2: return 3;
    case Button3: return 2;
    default: return 0;
  }
}

Event Make(EventKind kind, SurfaceId surface) {
  Event event;
  event.kind = kind;
  event.surface = surface;
  return event;
}

}  // namespace

EventTranslator::EventTranslator(Connection& connection, const Atoms& atoms, WindowManager& wm,
                                 SurfaceDirectory& surfaces, DestroyWatch& watch)
    : connection_(connection), atoms_(atoms), wm_(wm), surfaces_(surfaces), watch_(watch) {}

void EventTranslator::forget(SurfaceId surface, Window window) {
  exposed_.erase(window);
  if (active_ == surface) active_ = 0;
}

void EventTranslator::pushStackingChanged(std::deque<Event>& out) {
  // One notice stands for any number of changes that have not been picked up yet.
  if (std::none_of(out.begin(), out.end(), [](const Event& e) { return e.kind == EventKind::StackingChanged; })) {
    out.push_back(Make(EventKind::StackingChanged, 0));
  }
}

void EventTranslator::translate(XEvent& xevent, std::deque<Event>& out) {
  const Window root = connection_.root();
  const int screenHeight = connection_.screenSize().cy;
  switch (xevent.type) {
    case Expose:
      if (Surface* s = surfaces_.findWindow(xevent.xexpose.window)) onExpose(xevent.xexpose, *s, out);
      break;
    case ConfigureNotify: {
      const XConfigureEvent& e = xevent.xconfigure;
      if (e.window == root) {
        onRootChange(xevent, out);
      } else if (e.event == root) {
        // Our stand-ins are nothing on the screen; they follow the windows they stand in for.
        if (surfaces_.findStandIn(e.window)) break;
        for (const auto& [window, id] : surfaces_.windows()) {
          if (Surface* s = surfaces_.find(id)) s->rootChildConfigured(e);
        }
        pushStackingChanged(out);
        coveredByAnother(e);
        // Our window moves with its frame without being told (the window manager may tell it
        // before it moves the frame).
        if (Surface* s = surfaces_.findFrame(e.window))
          onConfigure(*s, s->rect().cx, s->rect().cy, e.serial, false, out);
      } else if (Surface* s = surfaces_.findWindow(e.window)) {
        onConfigure(*s, e.width, e.height, e.serial, true, out);
      }
      break;
    }
    case ReparentNotify:
      if (xevent.xreparent.event == root) {
        pushStackingChanged(out);
      } else if (Surface* s = surfaces_.findWindow(xevent.xreparent.window)) {
        s->reparented();
        onConfigure(*s, s->rect().cx, s->rect().cy, xevent.xreparent.serial, false, out);
      }
      break;
    case MapNotify:
      if (xevent.xmap.event == root) {
        if (!surfaces_.findStandIn(xevent.xmap.window)) pushStackingChanged(out);
      } else if (Surface* s = surfaces_.findWindow(xevent.xmap.window)) {
        tell(*s, s->mappedByServer(), out);
        s->tookIn();
        if (s->takeActivationDue()) s->activate();
        // Only now is the window where the window manager has put it.
        onConfigure(*s, s->rect().cx, s->rect().cy, xevent.xmap.serial, false, out);
      }
      break;
    case UnmapNotify:
      if (xevent.xunmap.event == root) {
        pushStackingChanged(out);
      } else if (Surface* s = surfaces_.findWindow(xevent.xunmap.window)) {
        tell(*s, s->unmappedByServer(), out);
      }
      break;
    case CreateNotify:
      if (!surfaces_.findStandIn(xevent.xcreatewindow.window)) pushStackingChanged(out);
      break;
    case CirculateNotify: pushStackingChanged(out); break;
    case DestroyNotify: {
      const XDestroyWindowEvent& e = xevent.xdestroywindow;
      if (auto lastSeen = watch_.takeDestroyed(e.window)) {
        Event destroyed = Make(EventKind::ForeignDestroyed, 0);
        destroyed.foreign = e.window;
        destroyed.rect = *lastSeen;
        out.push_back(destroyed);
      }
      if (e.event == root) pushStackingChanged(out);
      break;
    }
    case PropertyNotify: onProperty(xevent.xproperty, out); break;
    case FocusIn:
    case FocusOut: {
      const XFocusChangeEvent& e = xevent.xfocus;
      // Grabs (a menu, a window manager's move) and moves within the window are no change of
      // the active window.
      if (e.mode == NotifyGrab || e.mode == NotifyUngrab || e.detail == NotifyInferior || e.detail == NotifyPointer)
        break;
      if (Surface* s = surfaces_.findWindow(e.window)) {
        if (xevent.type == FocusIn) {
          if (s->mayBePickedByUser()) setActive(s->id(), out);
        } else if (active_ == s->id()) {
          setActive(0, out);
        }
      }
      break;
    }
    case ClientMessage: onClientMessage(xevent.xclient, out); break;
    case ButtonPress:
    case ButtonRelease: {
      const XButtonEvent& e = xevent.xbutton;
      const unsigned button = LayerButton(e.button);
      if (button == 0) break;
      Surface* s = surfaces_.findPointerTarget(e.window);
      Event event = Make(xevent.type == ButtonPress ? EventKind::ButtonDown : EventKind::ButtonUp, s ? s->id() : 0);
      event.button = button;
      event.point = PointFromX(e.x_root, e.y_root, screenHeight);
      out.push_back(event);
      break;
    }
    case MotionNotify: {
      const XMotionEvent& e = xevent.xmotion;
      Surface* s = surfaces_.findPointerTarget(e.window);
      Event event = Make(EventKind::Motion, s ? s->id() : 0);
      event.point = PointFromX(e.x_root, e.y_root, screenHeight);
      // Only where the pointer is now matters.
      if (!out.empty() && out.back().kind == EventKind::Motion && out.back().surface == event.surface) {
        out.back() = event;
      } else {
        out.push_back(event);
      }
      break;
    }
    case KeyPress:
    case KeyRelease: {
      Surface* s = surfaces_.findWindow(xevent.xkey.window);
      if (!s) break;
      char text[16];
      KeySym symbol = NoSymbol;
      XLookupString(&xevent.xkey, text, sizeof text, &symbol, nullptr);
      if (auto key = TranslateKey(symbol, xevent.xkey.state, xevent.type == KeyRelease)) {
        Event event = Make(EventKind::Key, s->id());
        event.key = *key;
        out.push_back(event);
      }
      break;
    }
    default: break;
  }
}

void EventTranslator::onExpose(const XExposeEvent& e, Surface& surface, std::deque<Event>& out) {
  const XRect area{e.x, e.y, e.width, e.height};
  auto it = exposed_.find(e.window);
  const XRect merged = it == exposed_.end() ? area : Union(it->second, area);
  // X announces how many more exposures of this burst follow; show the whole burst at once.
  if (e.count > 0) {
    exposed_[e.window] = merged;
    return;
  }
  if (it != exposed_.end()) exposed_.erase(it);
  if (surface.repaintsFromPixels()) {
    // Among them a window drawn from what lies behind it: a repaint request for what its showing
    // again uncovered would throw away the image just composed from what lay behind it.
    surface.present(FromX(merged, surface.rect().cy));
    return;
  }
  Event event = Make(EventKind::Exposed, surface.id());
  event.rect = FromX(merged, surface.rect().cy);
  out.push_back(event);
}

void EventTranslator::onConfigure(Surface& surface, int width, int height, unsigned long serial, bool mayAnswer,
                                  std::deque<Event>& out) {
  // Sent before our last move or size reached the server: it shows a place already left.
  if (serial < surface.lastRequestSerial()) return;
  const bool answer = mayAnswer && surface.takeAnswer();
  // Until the window manager has taken the window in, what it does with the window on the way
  // (reparenting it, or nothing yet) is no choice of the user's: the window stays where the
  // program put it.
  if (surface.awaitingWindowManager()) return;
  // Hidden by the program but still on the screen, the window is on its way off it: what the
  // window manager does with it meanwhile (taking off, say, the title bar it gave it before it
  // read that the window wants none) is no move of the user's.
  if (surface.hiddenInTaskbar() && surface.mapped()) return;
  // Under a reparenting window manager the event's position is relative to its frame (or, when
  // it sends one itself, already on the root): ask where the window is now. That also skips
  // stale notices of moves already overtaken by newer requests.
  Window child = None;
  int x = 0;
  int y = 0;
  if (!XTranslateCoordinates(connection_.display(), surface.window(), connection_.root(), 0, 0, &x, &y, &child)) return;
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(connection_.display(), surface.window(), &attributes)) {
    width = attributes.width;
    height = attributes.height;
  }
  const Rect now = FromX({x, y, width, height}, connection_.screenSize().cy);
  if (now != surface.rect()) {
    surface.takeRect(now);
    Event event = Make(EventKind::Configured, surface.id());
    event.rect = now;
    event.answer = answer;
    out.push_back(event);
  }
}

void EventTranslator::onClientMessage(const XClientMessageEvent& e, std::deque<Event>& out) {
  Surface* s = surfaces_.findWindow(e.window);
  if (!s) return;
  if (e.message_type == atoms_.wmProtocols) {
    const Atom protocol = static_cast<Atom>(e.data.l[0]);
    if (protocol == atoms_.wmDeleteWindow) {
      out.push_back(Make(EventKind::CloseRequested, s->id()));
    } else if (protocol == atoms_.netWmPing) {
      // Answering tells the window manager that we are alive.
      XEvent reply{};
      reply.xclient = e;
      reply.xclient.window = connection_.root();
      XSendEvent(connection_.display(), connection_.root(), False, SubstructureNotifyMask | SubstructureRedirectMask,
                 &reply);
    }
  } else if (e.message_type == atoms_.netActiveWindow && (!s->mapped() || s->iconifyHeld()) &&
             e.data.l[0] != 1) {
    // A task bar or pager asks for a window of ours that is not on the screen (a hidden frame,
    // or one still to be iconified): no window manager acts on that, so the program is told
    // directly. Our own requests (source 1, an application) are not news. A window manager that
    // restores the window as well adds nothing: the activation is reported once. One still to be
    // iconified may have the focus yet: that was for the window the program has since hidden.
    if (active_ == s->id() && s->iconifyHeld()) active_ = 0;
    setActive(s->id(), out);
  }
}

void EventTranslator::coveredByAnother(const XConfigureEvent& e) {
  // The window of another application that has the keyboard put right above one of ours (the
  // window below it is ours).
  if (e.above == None || e.window != foreignActive_) return;
  Surface* s = surfaces_.findFrame(e.above);
  if (!s) s = surfaces_.findWindow(e.above);
  if (s) s->coveredByActive(foreignActiveSince_);
}

void EventTranslator::onProperty(const XPropertyEvent& e, std::deque<Event>& out) {
  if (e.window == connection_.root()) {
    if (e.atom == atoms_.netClientListStacking || e.atom == atoms_.netClientList) {
      pushStackingChanged(out);
    } else if (e.atom == atoms_.netActiveWindow) {
      const auto active = ReadLongs(connection_.display(), e.window, atoms_.netActiveWindow, XA_WINDOW);
      // Only as news of activation: window managers pass through "none" on the way from one
      // window to the next, and focus events tell when we lose it.
      Surface* s = active && !active->empty() ? surfaces_.findWindow((*active)[0]) : nullptr;
      // A window off the screen is no active one: a notice of the window manager's activation
      // of the window it has just taken in may come after the program has hidden it again (the
      // pick of a hidden window shows it first).
      if (s && s->mapped() && !s->iconic() && s->mayBePickedByUser()) setActive(s->id(), out);
      const Window foreign = !s && active && !active->empty() ? static_cast<Window>((*active)[0]) : None;
      if (foreign != None) {
        foreignActive_ = TopLevelOf(connection_.display(), connection_.root(), foreign);
        foreignActiveSince_ = MonotonicMs();
        // Activating it, the window manager may already have raised it over ours.
        for (const auto& [window, id] : surfaces_.windows()) {
          Surface* held = surfaces_.find(id);
          if (held && held->mapped() &&
              LiesAbove(connection_.display(), connection_.root(), foreignActive_, held->frame()))
            held->coveredByActive(foreignActiveSince_);
        }
      } else if (s) {
        foreignActive_ = None;
      }
    }
    return;
  }
  Surface* s = surfaces_.findWindow(e.window);
  if (s && e.atom == atoms_.netWmState) s->refuseAttention();
  if (s && (e.atom == atoms_.wmState || (e.atom == atoms_.netWmState && s->mapped()))) tell(*s, s->stateWritten(), out);
}

void EventTranslator::onRootChange(XEvent& xevent, std::deque<Event>& out) {
  connection_.setScreenSize({xevent.xconfigure.width, xevent.xconfigure.height});
  pushStackingChanged(out);
}

void EventTranslator::tell(const Surface& surface, Surface::News news, std::deque<Event>& out) {
  switch (news) {
    case Surface::News::Nothing: break;
    case Surface::News::Minimized: out.push_back(Make(EventKind::Minimized, surface.id())); break;
    case Surface::News::Restored: out.push_back(Make(EventKind::Restored, surface.id())); break;
    case Surface::News::Picked: setActive(surface.id(), out); break;
    case Surface::News::RestoredAndPicked:
      out.push_back(Make(EventKind::Restored, surface.id()));
      setActive(surface.id(), out);
      break;
  }
}

void EventTranslator::setActive(SurfaceId surface, std::deque<Event>& out) {
  if (surface == active_) return;
  // A change that is undone before the program has heard of it (a window manager re-focusing
  // the active window) is no change.
  auto report = [&out](EventKind kind, EventKind opposite, SurfaceId id) {
    auto it = std::find_if(out.rbegin(), out.rend(), [&](const Event& e) {
      return (e.kind == EventKind::Activated || e.kind == EventKind::Deactivated) && e.surface == id;
    });
    if (it != out.rend() && it->kind == opposite) {
      out.erase(std::next(it).base());
    } else {
      out.push_back(Make(kind, id));
    }
  };
  if (active_ != 0 && surfaces_.find(active_)) report(EventKind::Deactivated, EventKind::Activated, active_);
  active_ = surface;
  if (surface != 0) report(EventKind::Activated, EventKind::Deactivated, surface);
}

}  // namespace platform::host::x11
