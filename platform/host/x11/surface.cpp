#include "platform/host/x11/surface.h"

#include <X11/Xatom.h>
#include <X11/extensions/shape.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/x11/clock.h"
#include "platform/host/x11/coordinates.h"
#include "platform/host/x11/outline.h"
#include "platform/host/x11/properties.h"
#include "platform/host/x11/stacking_query.h"
#include "platform/program_identity.h"

namespace platform::host::x11 {
namespace {

// How long a window manager is given to take in a window it was asked to map before it is asked
// again: one still starting up may drop what it was asked before it was ready (openbox).
constexpr std::int64_t kAskAgainAfterMs = 3000;

// How long a window manager that does not list what it allows is given to iconify a window
// before the window is taken to stay as it is.
constexpr std::int64_t kIconifyWaitMs = 1500;

// How long a compositing window manager is given to finish showing a window it has just mapped
// before it is asked to iconify it. Such a one may animate the window's coming; iconified in the
// middle of that, the window stays invisible when it is later restored, until it is mapped anew
// (Mutter).
constexpr std::int64_t kMapSettleMs = 600;

// When the pixels of a window a compositing window manager has just shown are shown again, after
// it showed it: what the program drew while it animated the window's coming may never reach the
// screen (Mutter), and a loaded machine may stretch the animation.
constexpr std::array<std::int64_t, 3> kShowAgainAfterMs = {400, 1200, 3000};

// How soon after giving a window the keyboard a window manager may raise it on its own (an
// auto-raise; Fluxbox's comes 250 ms after), with room for a loaded machine. Sooner than a user
// raises a window they have just gone to, a moment after ours climbed over it.
constexpr std::int64_t kAutoRaiseMs = 750;

// X windows have at least one pel each way.
int AtLeastOne(LONG v) { return v < 1 ? 1 : static_cast<int>(v); }

constexpr long kEventMask = ExposureMask | StructureNotifyMask | PropertyChangeMask | FocusChangeMask |
                            ButtonPressMask | ButtonReleaseMask | PointerMotionMask | KeyPressMask | KeyReleaseMask;

Window CreateXWindow(const Connection& connection, const XRect& r) {
  XSetWindowAttributes attributes{};
  // No background: a window just shown and not yet drawn keeps showing what lay behind it,
  // which a program that shows its window over the desktop as it was reads.
  attributes.background_pixmap = None;
  attributes.border_pixel = 0;
  attributes.colormap = DefaultColormap(connection.display(), connection.screen());
  attributes.event_mask = kEventMask;
  return XCreateWindow(connection.display(), connection.root(), r.x, r.y, AtLeastOne(r.width), AtLeastOne(r.height), 0,
                       connection.depth(), InputOutput, connection.visual(),
                       CWBackPixmap | CWBorderPixel | CWColormap | CWEventMask, &attributes);
}

// _NET_WM_MOVERESIZE directions, by the edges being dragged.
int MoveResizeDirection(unsigned edges) {
  switch (edges & kAllEdges) {
    case kAllEdges: return 8;
    case kLeftEdge | kTopEdge: return 0;
    case kTopEdge: return 1;
    case kTopEdge | kRightEdge: return 2;
    case kRightEdge: return 3;
    case kBottomEdge | kRightEdge: return 4;
    case kBottomEdge: return 5;
    case kBottomEdge | kLeftEdge: return 6;
    case kLeftEdge: return 7;
    default: return -1;
  }
}

// Requests sent as a pager or task bar would: window managers carry these out for a window that is
// not the active one.
constexpr long kFromPager = 2;

// The layer's button 2 is X's right button (3), its button 3 the middle one (2).
int XButton(unsigned button) { return button == 2 ? 3 : button == 3 ? 2 : 1; }

void SetLegacyText(Display* display, Window window, std::string_view text, bool iconName) {
  std::string copy(text);
  char* list[] = {copy.data()};
  XTextProperty property{};
  if (Xutf8TextListToTextProperty(display, list, 1, XStdICCTextStyle, &property) < Success) return;
  if (iconName) {
    XSetWMIconName(display, window, &property);
  } else {
    XSetWMName(display, window, &property);
  }
  XFree(property.value);
}

}  // namespace

Surface::Surface(const Connection& connection, const Atoms& atoms, WindowManager& wm, SurfaceId id,
                 const Rect& screenRect, bool sharedMemory, std::int64_t holdOnTopMs)
    : connection_(connection),
      atoms_(atoms),
      wm_(wm),
      display_(connection.display()),
      id_(id),
      rect_(screenRect),
      sharedMemory_(sharedMemory),
      window_(display_, CreateXWindow(connection, ToX(screenRect, connection.screenSize().cy))),
      gc_(display_, window_.get()),
      image_(std::make_unique<PixelImage>(connection, AtLeastOne(screenRect.cx), AtLeastOne(screenRect.cy),
                                          sharedMemory)),
      holdOnTopMs_(holdOnTopMs) {
  const Window w = window_.get();
  frame_ = w;
  const PROGRAMIDENTITY& identity = WinQueryProgramIdentity();
  XClassHint classHint{const_cast<char*>(identity.pszWindowName), const_cast<char*>(identity.pszWindowClass)};
  XSetClassHint(display_, w, &classHint);

  writeWmHints();

  // The program places its windows itself; the window manager should leave them there.
  normalHints_.flags = USPosition | USSize;
  writeNormalHints();

  Atom protocols[] = {atoms_.wmDeleteWindow, atoms_.netWmPing};
  XSetWMProtocols(display_, w, protocols, 2);

  WriteLongs(display_, w, atoms_.netWmPid, XA_CARDINAL, {static_cast<unsigned long>(getpid())});
  char host[HOST_NAME_MAX + 1] = {};
  if (gethostname(host, sizeof host - 1) == 0) {
    char* hostList[] = {host};
    XTextProperty machine{};
    if (XStringListToTextProperty(hostList, 1, &machine)) {
      XSetWMClientMachine(display_, w, &machine);
      XFree(machine.value);
    }
  }

  // Motif hints: flags = decorations given, decorations = none.
  WriteLongs(display_, w, atoms_.motifWmHints, atoms_.motifWmHints, {2, 0, 0, 0, 0});
  WriteLongs(display_, w, atoms_.netWmWindowType, XA_ATOM, {atoms_.netWmWindowTypeNormal});
}

bool Surface::present(const Rect& changed) {
  revealIfShown();
  presented_ = true;
  return image_->put(window_.get(), gc_.get(), ToX(changed, image_->height()));
}

void Surface::revealIfShown() {
  if (life_ != Life::ShapedAway || !wantVisible_) return;
  life_ = mapped_ ? Life::Shown : Life::Waiting;
  setShape(false);
  XFlush(display_);
}

bool Surface::canShape() const {
  int shapeEvent = 0;
  int shapeError = 0;
  return XShapeQueryExtension(display_, &shapeEvent, &shapeError);
}

void Surface::setShape(bool empty) {
  // Neither drawn nor in the way of the pointer: clicks go to the windows behind. The shape is
  // one pel outside the window rather than no rectangle at all: some compositing window managers
  // (Mutter) take a shape of no rectangles for no shape, and go on drawing the whole window.
  // Given back, it is the whole window rather than no shape: a compositor may miss a shape taken
  // away and go on drawing the window as empty (picom under Fluxbox).
  shapedWhole_ = !empty;
  XRectangle outside{-1, -1, 1, 1};
  XRectangle whole{0, 0, static_cast<unsigned short>(image_->width()), static_cast<unsigned short>(image_->height())};
  if (!empty && !outline_.empty()) {
    ShapeToOutline(display_, window_.get(), outline_, image_->width(), image_->height());
  } else {
    for (int kind : {ShapeBounding, ShapeInput}) {
      XShapeCombineRectangles(display_, window_.get(), kind, 0, 0, empty ? &outside : &whole, 1, ShapeSet, Unsorted);
    }
  }
  followStandIn();
}

void Surface::followStandIn() {
  const bool onTheScreen = mapped_ && wantVisible_ && life_ == Life::Shown && !outOfSight_;
  if (outline_.empty() || !shapedWhole_ || !onTheScreen) {
    standIn_.reset();
    return;
  }
  if (!standIn_) standIn_.emplace(connection_);
  standIn_->place(ToX(rect_, screenHeight()), frame_);
}

void Surface::rootChildConfigured(const XConfigureEvent& e) {
  // The window's own frame moving is the window's news, followed with it.
  if (standIn_ && e.above == standIn_->window() && e.window != frame_) followStandIn();
}

void Surface::setOutline(const std::vector<Rect>& rects) {
  if (rects.empty() != outline_.empty()) DeclineShadow(display_, window_.get(), !rects.empty());
  outline_ = rects;
  // Shaped to nothing while hidden: the outline comes with the shape given back.
  if (life_ == Life::ShapedAway || outOfSight_) return;
  setShape(false);
  XFlush(display_);
}

void Surface::setRect(const Rect& screenRect) {
  takeRect(screenRect);
  askRect();
  // A window manager may drop a move of a window it holds iconic (Fluxbox): asked again once it
  // shows the window.
  if (iconic()) rectAskedWhileIconic_ = true;
  XFlush(display_);
}

void Surface::askRect() {
  const XRect r = ToX(rect_, screenHeight());
  requestSerial_ = NextRequest(display_);
  awaitingAnswer_ = true;
  XMoveResizeWindow(display_, window_.get(), r.x, r.y, AtLeastOne(r.width), AtLeastOne(r.height));
}

void Surface::askRectAskedWhileIconic() {
  if (!rectAskedWhileIconic_) return;
  rectAskedWhileIconic_ = false;
  askRect();
  XFlush(display_);
}

void Surface::takeRect(const Rect& screenRect) {
  if (AtLeastOne(screenRect.cx) != image_->width() || AtLeastOne(screenRect.cy) != image_->height()) {
    image_.reset();  // the old segment goes before the new one is made
    presented_ = false;
    image_ =
        std::make_unique<PixelImage>(connection_, AtLeastOne(screenRect.cx), AtLeastOne(screenRect.cy), sharedMemory_);
    if (shapedWhole_) setShape(false);
  }
  rect_ = screenRect;
  followStandIn();
}

void Surface::writeInitialState() {
  // A window manager drops _NET_WM_STATE when a window is withdrawn and reads it again when the
  // window is mapped, so it is written before every map.
  std::vector<unsigned long> state;
  if (!listed_) state = {atoms_.netWmStateSkipTaskbar, atoms_.netWmStateSkipPager};
  if (keepAbove_) state.push_back(atoms_.netWmStateAbove);
  // Read as "iconic from the start" by window managers that ignore the initial state of WM_HINTS
  // (Mutter).
  if (wantsIconic()) state.push_back(atoms_.netWmStateHidden);
  WriteLongs(display_, window_.get(), atoms_.netWmState, XA_ATOM, state);
}

void Surface::changeState(bool add, Atom first, Atom second) {
  if (managed()) {
    SendToRoot(display_, connection_.root(), window_.get(), atoms_.netWmState,
               {add ? 1 : 0, static_cast<long>(first), static_cast<long>(second), 1, 0});
  } else {
    writeInitialState();
  }
}

void Surface::writeWmHints() {
  XWMHints hints{};
  hints.flags = InputHint | StateHint;
  hints.input = takesFocus_ ? True : False;
  hints.initial_state = wantsIconic() ? IconicState : NormalState;
  XSetWMHints(display_, window_.get(), &hints);
}

void Surface::writeNormalHints() {
  const XRect r = ToX(rect_, screenHeight());
  normalHints_.x = r.x;
  normalHints_.y = r.y;
  normalHints_.width = AtLeastOne(r.width);
  normalHints_.height = AtLeastOne(r.height);
  XSetWMNormalHints(display_, window_.get(), &normalHints_);
}

void Surface::setVisible(bool visible) {
  const bool shown = wantVisible_;
  wantVisible_ = visible;
  if (!visible) activateWhenMapped_ = false;
  if (life_ == Life::PickedWhileHidden) life_ = Life::Shown;
  // Still mapped: shown again when the program next shows pels of it (revealIfShown).
  if (life_ == Life::ShapedAway) return;
  // Shown by us, even where the map has not been reported back yet.
  if (!visible && shown && !listed_ && !popup_ && wm_.present() && canShape()) {
    // A managed window outside the task bar (not a pop-up, which no window manager manages) is
    // hidden by shaping it to nothing rather than by withdrawing it: the window manager goes on
    // managing it as it was, so showing it again is no new window to place, stack, focus or list.
    // The windows behind repaint what it uncovers.
    life_ = Life::ShapedAway;
    setShape(true);
    XFlush(display_);
    return;
  }
  keepsEntryWhileHidden_ = !visible && listed_ && hasEntry_;
  if (visible) {
    const bool wasIconic = hiddenInTaskbar_;
    if (outOfSight_) {
      outOfSight_ = false;
      setShape(false);
      reshapeWhenMapped_ = !mapped_;
    }
    due_.iconifyHeld = 0;
    hiddenInTaskbar_ = false;
    if (life_ == Life::IconicWhileHidden) life_ = Life::Iconic;
    if (!wasIconic) writeInitialState();
    writeNormalHints();
    // Mapping an iconified window restores it; a minimized one stays as it is.
    if (!wantMinimized_ || life_ == Life::Withdrawn) map();
  } else if (listed_ && hasEntry_ && wm_.iconifies()) {
    // A window with a task-bar entry keeps it while hidden: the window manager keeps an iconified
    // window in its list, and the user can pick it there to bring the window back.
    hiddenInTaskbar_ = true;
    // Gone from the screen at once, as a hidden window is: a window manager may take its time to
    // iconify it, and one that composites shows it shrinking away over what the program shows in
    // its place.
    if (!outOfSight_ && canShape()) {
      outOfSight_ = true;
      setShape(true);
    }
    if (iconic()) {
      life_ = Life::IconicWhileHidden;
    } else {
      iconify();
    }
  } else {
    hiddenInTaskbar_ = false;
    withdraw();
  }
  followStandIn();
  XFlush(display_);
}

void Surface::map() {
  writeWmHints();
  if (life_ == Life::Withdrawn) {
    life_ = Life::Waiting;
    mapRequestedIconic_ = wantsIconic();
  }
  due_.askAgain = MonotonicMs() + kAskAgainAfterMs;
  XMapWindow(display_, window_.get());
}

void Surface::withdraw() {
  // Withdrawing (not just unmapping) tells the window manager that the window is gone for now
  // rather than iconified.
  life_ = Life::Withdrawn;
  due_ = {};
  XWithdrawWindow(display_, window_.get(), connection_.screen());
}

void Surface::askWindowManagerAgain() {
  // A window manager still starting up may drop what it was asked before it was ready. One that is
  // only slow answers both maps in turn, and a second map of a window it took in iconic asks it to
  // show the window: a window to be iconic is withdrawn first, and taken in anew.
  askRect();
  due_.askAgain = MonotonicMs() + kAskAgainAfterMs;
  if (wantsIconic()) XWithdrawWindow(display_, window_.get(), connection_.screen());
  XMapWindow(display_, window_.get());
  XFlush(display_);
}

bool Surface::handOver() {
  handedOverAt_ = NextRequest(display_);
  XWindowAttributes attributes{};
  mapped_ = XGetWindowAttributes(display_, window_.get(), &attributes) && attributes.map_state != IsUnmapped;
  frame_ = TopLevelOf(display_, connection_.root(), window_.get());
  if (popup_) return false;
  due_.iconifyBy = 0;
  due_.iconifyHeld = 0;
  rectAskedWhileIconic_ = false;
  // The program holds the window minimized as it asked, or as it was told.
  const bool restored = wantMinimized_ && !wm_.iconifies();
  if (restored) {
    wantMinimized_ = false;
    minimized_ = false;
  }
  hiddenInTaskbar_ = !wantVisible_ && keepsEntryWhileHidden_ && wm_.iconifies();
  if (outOfSight_ != hiddenInTaskbar_ && canShape()) {
    outOfSight_ = hiddenInTaskbar_;
    setShape(outOfSight_);
  }
  // The last window manager's word on the window went with it. A new one writes its own, and may
  // have taken the window in (into a frame of its own) by the time its announcement reaches us:
  // that word is kept.
  if (!wm_.present() || frame_ == window_.get()) XDeleteProperty(display_, window_.get(), atoms_.wmState);
  // A window to be iconic is taken in anew, iconic from its hints (a new window manager that took
  // it in as the last one left it lets go of it first); one to be off the screen is withdrawn.
  const bool seen = wantVisible_ || hiddenInTaskbar_ || life_ == Life::ShapedAway;
  if (!seen || (wm_.present() && wantsIconic())) {
    withdraw();
    mapped_ = false;
  } else if (life_ != Life::ShapedAway) {
    life_ = mapped_ ? Life::Shown : Life::Waiting;
  }
  writeWmHints();
  writeInitialState();
  writeNormalHints();
  if (wantVisible_ || hiddenInTaskbar_) {
    if (!mapped_) {
      life_ = Life::Withdrawn;
      map();
      // A window manager on its way in may let the map through before it manages windows, and
      // then take the window in as it finds it, shown (Mutter): it is then asked to iconify it.
      mapRequestedIconic_ = false;
    }
    askRect();
  }
  followStandIn();
  XFlush(display_);
  return restored;
}

Surface::News Surface::mappedByServer() {
  noteMapped();
  // A window manager on its way out (KWin) maps the windows it held iconic where they lie, given
  // back to the root with no state of its own on them: no pick; the hand-over that follows
  // decides.
  if (iconic() && frame_ == window_.get() && wmState() == WithdrawnState) return News::Nothing;
  // A window manager that keeps iconic windows mapped (a compositing one) may map the window
  // iconic, and one taking it in iconic may map it on the way (Fluxbox); it says so in WM_STATE,
  // which Fluxbox writes only after the map.
  if (wantsIconic()) {
    const long state = wmState();
    if (state == IconicState) return stateWritten();
    if (state != NormalState && !iconic()) {
      mappedBeforeItsState();
      return News::Nothing;
    }
  }
  return shownAgain();
}

Surface::News Surface::unmappedByServer() {
  mapped_ = false;
  if (life_ == Life::OnTheWay && wmState() != IconicState) {
    // Unmapped before its iconic state was written: let go of again (IceWM taking the windows over
    // from another), or on its way to iconic, the state to come. Either way it awaits a window
    // manager again, and is asked again in time.
    life_ = Life::Waiting;
    due_.iconifyBy = 0;
    due_.askAgain = MonotonicMs() + kAskAgainAfterMs;
    return News::Nothing;
  }
  return stateWritten();
}

void Surface::reparented() { frame_ = TopLevelOf(display_, connection_.root(), window_.get()); }

Surface::News Surface::shownAgain() {
  const bool wasIconic = iconic();
  const Life was = life_;
  if (life_ != Life::PickedWhileHidden && life_ != Life::ShapedAway) life_ = Life::Shown;
  askRectAskedWhileIconic();
  if (!wantVisible_) {
    if (was == Life::IconicWhileHidden) {
      // The window manager brought back a hidden window that it had iconified for us: the user
      // picked its task-bar entry. A minimized one (hidden as it started) is restored by it too.
      life_ = Life::PickedWhileHidden;
      if (!wantMinimized_) return News::Picked;
      restoredByWindowManager();
      minimized_ = false;
      return News::RestoredAndPicked;
    }
    // Taken in shown after all (the window manager read the hints before the window was hidden,
    // or has no iconic state).
    if (hiddenInTaskbar_) mappedThoughIconic();
    return News::Nothing;
  }
  if (wantMinimized_ && !wasIconic) {
    mappedThoughIconic();
    return News::Nothing;
  }
  // A window manager that shows an iconified window has restored it. The program hears so also
  // where it asked for the minimize itself and was never told of it.
  if (!wantMinimized_) return tell(false);
  restoredByWindowManager();
  minimized_ = false;
  return News::Restored;
}

Surface::News Surface::stateWritten() {
  const long state = wmState();
  const bool iconicNow = state == IconicState;
  if (life_ == Life::OnTheWay && !iconicNow) {
    // Mapped while it was to be iconic: shown after all once the window manager says so.
    return state == NormalState && mapped_ ? shownAgain() : News::Nothing;
  }
  if (mapped_ && iconic() && !iconicNow) {
    // Shown again by a window manager that kept it mapped while it was iconic.
    noteMapped();
    return shownAgain();
  }
  if (iconic() && state == WithdrawnState) {
    // Let go of while iconic: IceWM taking the window over from another may take it in and let it
    // go again. It awaits a window manager again, and is asked again in time.
    life_ = Life::Waiting;
    due_.askAgain = MonotonicMs() + kAskAgainAfterMs;
    return News::Nothing;
  }
  if (iconic() || !iconicNow) return News::Nothing;
  // A window the program has withdrawn, or keeps shaped away, is no window manager's to iconify:
  // such a word is the last of one letting go of it.
  if (life_ == Life::Withdrawn || life_ == Life::ShapedAway) return News::Nothing;
  // Iconic only as the window manager makes it: unmapped, or still mapped when we asked for it or
  // where the window manager keeps iconic windows mapped and hides them itself. A state written
  // by another client on a window that stays on the screen is no minimize.
  if (mapped_ && !wantsIconic() && !hiddenWhileMapped()) return News::Nothing;
  life_ = wantVisible_ ? Life::Iconic : Life::IconicWhileHidden;
  due_.iconifyBy = 0;
  // It does iconify, however long it took.
  wm_.noteIconified();
  // A hidden window is iconified only to keep its task-bar entry; that is no news.
  if (!wantVisible_) return News::Nothing;
  // Minimized there (by the user, or as the program asked): the program holds it minimized now, and
  // a next window manager is handed it so.
  wantMinimized_ = true;
  return tell(true);
}

Surface::News Surface::tell(bool minimized) {
  if (minimized_ == minimized) return News::Nothing;
  minimized_ = minimized;
  return minimized ? News::Minimized : News::Restored;
}

long Surface::wmState() const {
  const auto state = ReadLongs(display_, window_.get(), atoms_.wmState, atoms_.wmState);
  return state && !state->empty() ? static_cast<long>((*state)[0]) : WithdrawnState;
}

bool Surface::hiddenWhileMapped() const {
  // Only a compositing window manager can keep a window mapped and still off the screen; it
  // says so in the state it keeps of the window as well.
  if (!wm_.composited()) return false;
  const auto state = ReadLongs(display_, window_.get(), atoms_.netWmState, XA_ATOM);
  return state && std::find(state->begin(), state->end(), atoms_.netWmStateHidden) != state->end();
}

void Surface::noteMapped() {
  mapped_ = true;
  mappedAt_ = MonotonicMs();
  showsAgainDone_ = wm_.composited() ? 0 : kShowAgainAfterMs.size();
  // A compositor may keep the shape the window manager's frame had when it was unmapped (picom):
  // the shape given back meanwhile is given once more, now that the window is mapped, and again
  // with its pels shown again (showAgainIfDue), as the frame may be mapped only after it.
  reshapeIfDue();
}

void Surface::reshapeIfDue() {
  if (reshapeWhenMapped_ && !outOfSight_) {
    // The window manager passes a client's shape on to its frame only when it changes: the
    // window loses its shape for a moment, and gets the whole of itself again.
    XShapeCombineMask(display_, window_.get(), ShapeBounding, 0, 0, None, ShapeSet);
    setShape(false);
  }
  if (showsAgainDone_ == kShowAgainAfterMs.size()) reshapeWhenMapped_ = false;
}

std::int64_t Surface::showAgainAt() const {
  return showsAgainDone_ < kShowAgainAfterMs.size() ? mappedAt_ + kShowAgainAfterMs[showsAgainDone_] : 0;
}

bool Surface::showAgainIfDue(std::int64_t now) {
  const std::int64_t due = showAgainAt();
  if (due == 0 || now < due) return false;
  while (showsAgainDone_ < kShowAgainAfterMs.size() && mappedAt_ + kShowAgainAfterMs[showsAgainDone_] <= now)
    ++showsAgainDone_;
  reshapeIfDue();
  if (!mapped_ || !wantVisible_ || life_ == Life::ShapedAway || !presented_) return false;
  return image_->put(window_.get(), gc_.get(), {0, 0, image_->width(), image_->height()});
}

void Surface::iconify() {
  writeWmHints();
  if (life_ == Life::Withdrawn) {
    // Never taken in: it is taken in iconic, once it is to be seen at all.
    if (wantVisible_ || hiddenInTaskbar_) {
      writeInitialState();
      map();
    }
  } else if (mapped_ && MonotonicMs() < mappedAt_ + kMapSettleMs && wm_.composited()) {
    due_.iconifyHeld = mappedAt_ + kMapSettleMs;
  } else if (mapped_) {
    due_.iconifyHeld = 0;
    XIconifyWindow(display_, window_.get(), connection_.screen());
    // A window manager that lists what the window allows is taken at its word; one that does not
    // is given a little time.
    const auto allowed = wm_.supports(atoms_.netWmAllowedActions)
                             ? ReadLongs(display_, window_.get(), atoms_.netWmAllowedActions, XA_ATOM)
                             : std::nullopt;
    refusalSaysWindowManagerCannot_ = true;
    if (!allowed) {
      due_.iconifyBy = MonotonicMs() + kIconifyWaitMs;
    } else if (std::find(allowed->begin(), allowed->end(), atoms_.netWmActionMinimize) == allowed->end()) {
      due_.iconifyBy = MonotonicMs();
    } else {
      due_.iconifyBy = 0;
    }
  }
  // Else the window manager has still to take the window in, and reads the state from the hints
  // when it does; if it took it in before they changed, its map brings the request again.
}

void Surface::sendHeldIconify() {
  due_.iconifyHeld = 0;
  if (mapped_ && !iconic() && wantsIconic()) iconify();
}

Surface::Done Surface::doWhatIsDue(std::int64_t now) {
  Done done;
  if (due_.iconifyHeld != 0 && now >= due_.iconifyHeld) {
    sendHeldIconify();
    done.asked = true;
  }
  if (const std::int64_t again = showAgainAt(); again != 0 && now >= again) {
    done.shownAgain = true;
    done.pelsUnread = showAgainIfDue(now);
  }
  if (due_.iconifyBy != 0 && now >= due_.iconifyBy) {
    // A window the window manager did not iconify in its time stays as it is: a minimized one is
    // reported restored, so that the program shows it and goes on working.
    if (refusalSaysWindowManagerCannot_) wm_.noteDoesNotIconify();
    done.restored = wantMinimized_;
    iconifyRefused();
    done.asked = true;
  }
  if (askAgainDue() && now >= due_.askAgain) {
    askWindowManagerAgain();
    done.asked = true;
  }
  if (done.asked) XFlush(display_);
  return done;
}

std::int64_t Surface::nextDue() const {
  std::int64_t next = 0;
  for (const std::int64_t at : {due_.iconifyHeld, due_.iconifyBy, showAgainAt(), askAgainDue() ? due_.askAgain : 0}) {
    if (at > 0 && (next == 0 || at < next)) next = at;
  }
  return next;
}

bool Surface::askAgainDue() const { return awaitingWindowManager() && wm_.present() && !wm_.changing(); }

bool Surface::settleBeforeWaiting() {
  // Shown from the task bar while the program keeps it hidden, and not shown by the program since
  // the pick was told: hidden again.
  if (life_ == Life::PickedWhileHidden && !wantVisible_) {
    setVisible(false);
    return true;
  }
  if (life_ == Life::ShapedAway && wantVisible_) {
    revealIfShown();
    return true;
  }
  return false;
}

void Surface::mappedBeforeItsState() {
  life_ = Life::OnTheWay;
  due_.iconifyBy = MonotonicMs() + kIconifyWaitMs;
  refusalSaysWindowManagerCannot_ = false;
}

void Surface::mappedThoughIconic() {
  if (mapRequestedIconic_ || !wm_.iconifies()) {
    // It took the window in shown though asked for it iconic. This one window stays shown; whether
    // the window manager can iconify at all is still open (some map iconic windows anyway).
    due_.iconifyBy = MonotonicMs();
    refusalSaysWindowManagerCannot_ = false;
  } else {
    iconify();
  }
}

void Surface::restoredByWindowManager() {
  if (!wantMinimized_) return;
  wantMinimized_ = false;
  writeWmHints();
}

void Surface::iconifyRefused() {
  due_.iconifyBy = 0;
  if (life_ == Life::OnTheWay) life_ = Life::Shown;
  mapRequestedIconic_ = false;
  if (wantMinimized_) {
    wantMinimized_ = false;
    minimized_ = false;
    writeWmHints();
  } else if (hiddenInTaskbar_) {
    hiddenInTaskbar_ = false;
    withdraw();
    writeWmHints();
  }
}

void Surface::raise() {
  raisedAt_ = MonotonicMs();
  heldOnTopUntil_ = takesFocus_ ? 0 : raisedAt_ + holdOnTopMs_;
  askRaise();
}

void Surface::coveredByActive(std::int64_t activeSince) {
  const std::int64_t now = MonotonicMs();
  // Given the keyboard before the raise, it is still the window manager's doing when it comes
  // over ours so soon after the activation.
  const bool windowManagers = activeSince >= raisedAt_ || now - activeSince <= kAutoRaiseMs;
  if (!mapped_ || !windowManagers || activeSince == answeredActivation_ || now >= heldOnTopUntil_) return;
  // Once for each activation: a later raise of the same window is the user's.
  answeredActivation_ = activeSince;
  askRaise();
}

void Surface::askRaise() {
  // A window no window manager has taken in (a pop-up, one not yet mapped) is raised by the
  // server itself. A window manager that then takes it in while another window is active may put
  // it below that one, so the raise is asked for again once it has (tookIn).
  raiseWhenTakenIn_ = !managed() && !popup_ && wm_.present();
  const WindowManager::Raise way = managed() && !popup_ ? wm_.raiseWay() : WindowManager::Raise::ByRequest;
  if (way == WindowManager::Raise::AsPager) {
    SendToRoot(display_, connection_.root(), window_.get(), atoms_.netRestackWindow,
               {kFromPager, static_cast<long>(None), Above, 0, 0});
  } else if (way == WindowManager::Raise::ThroughLayer && !keepAbove_) {
    for (long add : {1L, 0L}) {
      SendToRoot(display_, connection_.root(), window_.get(), atoms_.netWmState,
                 {add, static_cast<long>(atoms_.netWmStateAbove), 0, kFromPager, 0});
    }
  } else {
    XRaiseWindow(display_, window_.get());
  }
  XFlush(display_);
}

void Surface::tookIn() {
  refuseAttention();
  if (raiseWhenTakenIn_) {
    // The hold runs from here, as from a raise, for what the window manager does next.
    if (heldOnTopUntil_ != 0) heldOnTopUntil_ = MonotonicMs() + holdOnTopMs_;
    askRaise();
  }
}

void Surface::refuseAttention() {
  // A window that never takes the keyboard would ask for attention for ever: being given the
  // focus is what ends that state. Window managers set it on such a window when they show or
  // raise it over the active one.
  if (takesFocus_ || !managed()) return;
  const auto state = ReadLongs(display_, window_.get(), atoms_.netWmState, XA_ATOM);
  if (!state || std::find(state->begin(), state->end(), atoms_.netWmStateDemandsAttention) == state->end()) return;
  SendToRoot(display_, connection_.root(), window_.get(), atoms_.netWmState,
             {0, static_cast<long>(atoms_.netWmStateDemandsAttention), 0, kFromPager, 0});
  XFlush(display_);
}

void Surface::lower() {
  raiseWhenTakenIn_ = false;
  heldOnTopUntil_ = 0;
  // A window manager keeps the desktop's own window in a layer below all others and lowers us to
  // the bottom of our layer: just above it. (Restacking relative to the desktop window would
  // cross layers, which window managers ignore or, like openbox, turn into a raise.) Without
  // one, the desktop window is a plain sibling, and we go right above it.
  const Window desktop = wm_.present() ? None : DesktopWindow(display_, connection_.root(), atoms_);
  if (desktop != None) {
    XWindowChanges changes{};
    changes.sibling = desktop;
    changes.stack_mode = Above;
    XConfigureWindow(display_, window_.get(), CWSibling | CWStackMode, &changes);
  } else {
    XLowerWindow(display_, window_.get());
  }
  XFlush(display_);
}

void Surface::activate() {
  if (wantMinimized_) {
    // Activating a minimized window would restore it; it is the active one when it comes back.
    return;
  }
  if (!takesFocus_) {
    // A window that takes no focus is only brought to the front.
    raise();
    return;
  }
  if (wm_.supports(atoms_.netActiveWindow) && !mapped_) {
    // Asked before the window manager has taken the window in (or shown it again), the request
    // would reach it late: after a hide, it would bring the hidden window back. It goes out once
    // the window is mapped, if the window is still to be shown.
    activateWhenMapped_ = true;
  } else if (wm_.supports(atoms_.netActiveWindow)) {
    SendToRoot(display_, connection_.root(), window_.get(), atoms_.netActiveWindow, {1, CurrentTime, 0, 0, 0});
  } else if (mapped_) {
    XRaiseWindow(display_, window_.get());
    XSetInputFocus(display_, window_.get(), RevertToPointerRoot, CurrentTime);
  }
  XFlush(display_);
}

void Surface::setMinimized(bool minimize) {
  wantMinimized_ = minimize;
  if (minimize) {
    if (!wm_.iconifies()) {
      // Only a window manager can iconify: the window stays as it is.
      due_.iconifyBy = MonotonicMs();
    } else if (!hiddenInTaskbar_ && !iconic()) {
      iconify();
    }
  } else {
    due_.iconifyBy = 0;
    due_.iconifyHeld = 0;
    wantVisible_ = true;
    writeInitialState();
    map();
    activate();
  }
  XFlush(display_);
}

void Surface::setTitle(std::string_view title) {
  WriteUtf8(display_, window_.get(), atoms_.netWmName, atoms_.utf8String, title);
  SetLegacyText(display_, window_.get(), title, false);
  XFlush(display_);
}

void Surface::setTaskbarEntry(bool listed, std::string_view title) {
  listed_ = listed;
  hasEntry_ = listed;
  // Task bars show the icon name where it differs from the title.
  WriteUtf8(display_, window_.get(), atoms_.netWmIconName, atoms_.utf8String, title);
  SetLegacyText(display_, window_.get(), title, true);
  if (!listed && hiddenInTaskbar_) {
    // Nothing left to pick in the task bar: the hidden window goes from the list altogether.
    setVisible(false);
  }
  changeState(!listed, atoms_.netWmStateSkipTaskbar, atoms_.netWmStateSkipPager);
  XFlush(display_);
}

void Surface::setIcon(const std::vector<PixelBuffer>& sizes) {
  // _NET_WM_ICON: for each size, width, height, then non-premultiplied ARGB pels, top row first.
  std::vector<unsigned long> items;
  for (const PixelBuffer& icon : sizes) {
    if (!icon.data || icon.width <= 0 || icon.height <= 0) continue;
    items.push_back(static_cast<unsigned long>(icon.width));
    items.push_back(static_cast<unsigned long>(icon.height));
    for (int y = 0; y < icon.height; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const unsigned char*>(icon.data) +
                                                               static_cast<std::ptrdiff_t>(y) * icon.stride);
      for (int x = 0; x < icon.width; ++x) {
        const std::uint32_t p = row[x];
        const std::uint32_t a = p >> 24;
        auto straight = [a](std::uint32_t c) { return a == 0 ? 0u : std::min(255u, (c * 255 + a / 2) / a); };
        items.push_back(static_cast<unsigned long>((a << 24) | (straight((p >> 16) & 0xFF) << 16) |
                                                   (straight((p >> 8) & 0xFF) << 8) | straight(p & 0xFF)));
      }
    }
  }
  if (items.empty()) return;
  WriteLongs(display_, window_.get(), atoms_.netWmIcon, XA_CARDINAL, items);
  XFlush(display_);
}

void Surface::setSizeLimits(SIZEL minimum, SIZEL maximum) {
  normalHints_.flags |= PMinSize | PMaxSize;
  normalHints_.min_width = AtLeastOne(minimum.cx);
  normalHints_.min_height = AtLeastOne(minimum.cy);
  normalHints_.max_width = std::max(normalHints_.min_width, AtLeastOne(maximum.cx));
  normalHints_.max_height = std::max(normalHints_.min_height, AtLeastOne(maximum.cy));
  writeNormalHints();
  XFlush(display_);
}

bool Surface::beginInteractiveMove(unsigned edges, POINTL pointer, unsigned button) {
  const int direction = MoveResizeDirection(edges);
  if (direction < 0 || !mapped_ || !wm_.supports(atoms_.netWmMoveResize)) return false;
  const POINTL p = PointToX(pointer, screenHeight());
  // The window manager cannot take the pointer while the press that started this holds it.
  XUngrabPointer(display_, CurrentTime);
  SendToRoot(display_, connection_.root(), window_.get(), atoms_.netWmMoveResize,
             {p.x, p.y, direction, XButton(button), 1});
  XFlush(display_);
  return true;
}

void Surface::cancelInteractiveMove() {
  if (!wm_.supports(atoms_.netWmMoveResize)) return;
  constexpr long kCancel = 11;  // _NET_WM_MOVERESIZE_CANCEL
  SendToRoot(display_, connection_.root(), window_.get(), atoms_.netWmMoveResize, {0, 0, kCancel, 0, 1});
  XFlush(display_);
}

void Surface::setKeepAbove(bool above) {
  if (keepAbove_ == above) return;
  keepAbove_ = above;
  changeState(above, atoms_.netWmStateAbove, 0);
  XFlush(display_);
}

void Surface::setFocusOnShow(bool takesFocus) {
  takesFocus_ = takesFocus;
  // The input hint keeps a window manager from ever giving the window the keyboard; a user time
  // of 0 asks it not to activate the window when it is mapped.
  writeWmHints();
  if (takesFocus) {
    XDeleteProperty(display_, window_.get(), atoms_.netWmUserTime);
  } else {
    WriteLongs(display_, window_.get(), atoms_.netWmUserTime, XA_CARDINAL, {0});
  }
  XFlush(display_);
}

void Surface::setDialogOwner(Window owner) {
  if (owner != None) {
    XSetTransientForHint(display_, window_.get(), owner);
  } else {
    XDeleteProperty(display_, window_.get(), XA_WM_TRANSIENT_FOR);
  }
  WriteLongs(display_, window_.get(), atoms_.netWmWindowType, XA_ATOM, {atoms_.netWmWindowTypeDialog});
  // A dialog comes and goes with its owner's entry; one of no window keeps an entry of its own.
  listed_ = owner == None;
  changeState(!listed_, atoms_.netWmStateSkipTaskbar, atoms_.netWmStateSkipPager);
  XFlush(display_);
}

void Surface::setPopup(bool popup) {
  popup_ = popup;
  XSetWindowAttributes attributes{};
  attributes.override_redirect = popup ? True : False;
  // The pels under a pop-up come back at once when it goes, without a repaint.
  attributes.save_under = popup ? True : False;
  XChangeWindowAttributes(display_, window_.get(), CWOverrideRedirect | CWSaveUnder, &attributes);
  // For compositors, which still see it.
  WriteLongs(display_, window_.get(), atoms_.netWmWindowType, XA_ATOM,
             {popup ? atoms_.netWmWindowTypeDropdownMenu : atoms_.netWmWindowTypeNormal});
  if (popup) listed_ = false;
  XFlush(display_);
}

bool Surface::grabInput() {
  constexpr unsigned kPointerEvents = ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
  // Owner events: over our own windows the events go to them as usual; anywhere else to this one.
  if (XGrabPointer(display_, window_.get(), True, kPointerEvents, GrabModeAsync, GrabModeAsync, None, None,
                   CurrentTime) != GrabSuccess) {
    return false;
  }
  // The keys too, wherever the window manager has put the focus. Without them (another client
  // holds the keyboard) the keys still reach us while one of our windows has the focus.
  XGrabKeyboard(display_, window_.get(), True, GrabModeAsync, GrabModeAsync, CurrentTime);
  XFlush(display_);
  return true;
}

}  // namespace platform::host::x11
