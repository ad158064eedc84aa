// One of our top-level windows on the X server: an X window without window-manager decorations
// (our frame draws its own), its pixels, and the properties that tell the window manager and the
// task bar about it. Requests go to the server; what really happened comes back as events.
//
// The window's life with the window manager is one named state, life_ (Life below), with the
// deadlines it has pending (due_). The surface alone moves it on: the program through its
// operations (show, hide, minimize, restore), the server through what the event translator
// reports (mappedByServer, unmappedByServer, stateWritten), time through doWhatIsDue, which the
// host calls before it waits, and a change of window manager through handOver. Beside the state
// the surface keeps what the program wants (shown, minimized, hidden with its task-bar entry) and
// what the server last said of the window (mapped, its frame). The states:
//
//   Withdrawn        not asked to be mapped: never shown, or hidden where nothing keeps its entry
//   Waiting          asked to be mapped (shown or iconic, as its hints say), not taken in yet;
//                    asked again after 3 s, withdrawn first where it is to be iconic
//   OnTheWay         mapped while it is to be iconic, its WM_STATE not written yet (Fluxbox);
//                    1.5 s for the iconic state
//   Shown            mapped and not iconic; an iconify asked may be held until 600 ms after the
//                    map (a compositing one) and is waited for 1.5 s where the window manager
//                    lists no allowed actions; the pels shown again 0.4, 1.2 and 3 s after the
//                    map under a compositor
//   Iconic           minimized: the window manager holds it iconic while the program shows it
//   IconicWhileHidden  iconic while the program hides it, shaped out of sight, its entry kept
//   PickedWhileHidden  shown by the window manager from the task bar while the program hides it
//   ShapedAway       a window outside the task bar hidden by an empty shape, still mapped and
//                    managed (only where a window manager is)
//
// What each report does in each state (-: nothing; "told" is what the program hears):
//
//   state            mapped              WM_STATE iconic        WM_STATE normal   deadline
//   Waiting          Shown; to be        Iconic (told           Shown             map asked again
//                    iconic: OnTheWay,   minimized) or
//                    or asked to         IconicWhileHidden
//                    iconify (*)
//   OnTheWay         -                   as from Waiting        Shown, asked to   refused (**)
//                                                               iconify (*)
//   Shown            -                   Iconic, told           -                 refused (**)
//                                        minimized (and held
//                                        so, see handOver);
//                                        not when still
//                                        mapped unasked
//                                        (another client's)
//   Iconic           Shown, told         -                      (still mapped)    -
//                    restored (also a                           Shown, restored
//                    minimize the
//                    program asked)
//   IconicWhileHidden  PickedWhileHidden, -                    as mapped         -
//                    told activated (and
//                    restored where it
//                    started minimized)
//   PickedWhileHidden  -                 IconicWhileHidden      -                 hidden again
//                                                                                 before waiting
//   Withdrawn, ShapedAway: no report of the window manager's moves them (an iconic state written
//   on them is the last word of one letting go).
//   Unmapped without an iconic state, a window asked to be mapped awaits the window manager again:
//   its map is asked again when the deadline of the last one passes. One let go of on its way
//   (OnTheWay and unmapped with no iconic state), or while iconic (Iconic or IconicWhileHidden,
//   its WM_STATE deleted), is Waiting again, asked again in 3 s.
//
//   (*) unless it was asked to be taken in iconic already: that window manager maps iconic windows
//       anyway, and the window is refused at once.
//   (**) a minimized window is told restored and a hidden one withdrawn; a window manager that
//       lists no allowed actions is taken not to iconify until it iconifies one after all.
//
// The program's show maps (a hidden one in the task bar is deiconified by the map), its hide
// iconifies a window with a task-bar entry where the window manager can (IconicWhileHidden, or
// taken in iconic when never mapped), shapes away one outside the task bar under a window manager,
// and withdraws any other; its minimize iconifies (told restored at once where nothing can), its
// restore maps and activates. A change of window manager hands every window over in the state the
// program holds (see handOver); while it is under way, the host reports nothing of the windows.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/host/host.h"
#include "platform/host/x11/atoms.h"
#include "platform/host/x11/connection.h"
#include "platform/host/x11/handles.h"
#include "platform/host/x11/input_stand_in.h"
#include "platform/host/x11/pixel_image.h"
#include "platform/host/x11/window_manager.h"

namespace platform::host::x11 {

class Surface {
 public:
  Surface(const Connection& connection, const Atoms& atoms, WindowManager& wm, SurfaceId id,
          const Rect& screenRect, bool sharedMemory, std::int64_t holdOnTopMs);

  SurfaceId id() const { return id_; }
  Window window() const { return window_.get(); }
  PixelBuffer pixels() const { return image_->buffer(); }
  bool sharedMemory() const { return image_->shared(); }

  // Asks the server to show a changed part of the pixels (surface coordinates); see
  // PixelImage::put for what the caller owes it afterwards. True when the server reads the pels
  // later.
  bool present(const Rect& changed);

  // Where the window is on the screen as far as we know: what we asked for last, or what the
  // window manager made of it.
  const Rect& rect() const { return rect_; }
  void noteRect(const Rect& screenRect) { rect_ = screenRect; }
  // What the window manager (or another client) made of the window: a new size gives new pixels,
  // as the window's owner will draw the whole of it at that size.
  void takeRect(const Rect& screenRect);

  // Moves and sizes the window; a new size gives new pixels (the old ones are gone).
  void setRect(const Rect& screenRect);
  void setVisible(bool visible);
  // To the top of the stacking order, in the way the window manager honours for a window that
  // is not the active one; it leaves the keyboard where it is. A window that takes no focus is
  // held there for a moment (coveredByActive).
  void raise();
  // Another application's window, given the keyboard at the time given, lies over this one.
  // Given the keyboard since the last raise, or raised over ours a moment after it was given the
  // keyboard, and while the hold of that raise lasts, the raise is asked for again, once: a
  // window manager that gives the keyboard to another window when ours goes may raise that one
  // with it or a moment later (an auto-raise), over the window the program has just put on top.
  // A window merely raised over ours stays there.
  void coveredByActive(std::int64_t activeSince);
  // Asks the window manager to drop an attention state it set on a window that takes no focus.
  void refuseAttention();
  // The window manager has mapped the window: what it may have undone of the program's wishes
  // while taking the window in is asked for again.
  void tookIn();
  void lower();
  void activate();
  void setMinimized(bool minimized);
  void setTitle(std::string_view title);
  void setTaskbarEntry(bool listed, std::string_view title);
  void setIcon(const std::vector<PixelBuffer>& sizes);
  void setSizeLimits(SIZEL minimum, SIZEL maximum);
  bool beginInteractiveMove(unsigned edges, POINTL pointer, unsigned button);
  void cancelInteractiveMove();
  void setKeepAbove(bool above);
  void setFocusOnShow(bool takesFocus);
  // Cut to these rectangles (surface coordinates; none: the whole window) whenever its shape is
  // given, now or once it is given back (see outline.h). While it is cut and shown, a stand-in
  // takes the pointer on the rest of its rectangle (input_stand_in.h).
  void setOutline(const std::vector<Rect>& rects);
  // The window that takes the pointer for this one beside its outline (None: none now).
  Window standIn() const { return standIn_ ? standIn_->window() : None; }
  // The stand-in exists while the window is cut to its outline and on the screen, at its place
  // directly below it: followed after each change of the window's shape, place, size, stacking or
  // life with the window manager.
  void followStandIn();
  // A child of the root was restacked: the stand-in goes back directly below the window where
  // another window came between them.
  void rootChildConfigured(const XConfigureEvent& e);
  // A dialog of the owner's window (None: of no window): kept with it by the window manager and
  // off the task bar and pagers.
  void setDialogOwner(Window owner);
  // A pop-up is never seen by a window manager (override-redirect): placed and stacked by us
  // alone, never decorated, never listed. Set before the window is first mapped.
  void setPopup(bool popup);
  bool popup() const { return popup_; }
  // Every pointer and key event to this window (ours still to ours) until ungrabbed; false when
  // the server would not give the pointer (another client holds it, or the window is not mapped).
  bool grabInput();

  bool wantVisible() const { return wantVisible_; }

  // ---- What the server says of the window. The event translator reports it; the surface decides
  // what it means for the window's life with the window manager, and says what the program is to
  // hear of it: minimized or restored by the window manager, or picked by the user in the task bar
  // while hidden (and restored with it, when it was minimized).
  enum class News { Nothing, Minimized, Restored, Picked, RestoredAndPicked };
  News mappedByServer();
  News unmappedByServer();
  // WM_STATE was written, or _NET_WM_STATE of a mapped window (a window manager that keeps the
  // window mapped while iconic writes both when it iconifies it or shows it again, in either
  // order).
  News stateWritten();
  // Given another parent: a window manager's frame, or the root.
  void reparented();

  bool mapped() const { return mapped_; }
  // The window manager holds the window iconic: it unmapped it and says so in WM_STATE.
  bool iconic() const { return life_ == Life::Iconic || life_ == Life::IconicWhileHidden; }
  // The child of the root that holds the window: a window manager's frame, or the window.
  Window frame() const { return frame_; }
  // The window manager's activation of the window may be the user's pick: a window the program
  // hides gets the focus from the user's pick in the task bar once the window manager has hidden
  // it there; before that, it is only the window manager activating a window it has just taken in.
  bool mayBePickedByUser() const {
    return wantVisible_ || life_ == Life::IconicWhileHidden || life_ == Life::PickedWhileHidden;
  }

  // ---- Iconic on request. A window that is to be iconic (minimized, or hidden with its task-bar
  // entry) is mapped iconic when the window manager takes it in, or iconified once it is mapped.
  bool wantsIconic() const { return wantMinimized_ || hiddenInTaskbar_; }
  bool hiddenInTaskbar() const { return hiddenInTaskbar_; }
  // An iconify is held back while the window manager still shows the window coming (see iconify).
  bool iconifyHeld() const { return due_.iconifyHeld != 0; }

  // ---- Time. The deadlines the window's state has pending: an iconify held back is sent, the
  // pels of a window just shown are shown again, an iconify the window manager did not carry out
  // in its time is taken as refused (a minimized window stays shown, reported restored; a hidden
  // one is withdrawn), and a map not taken in is asked again. What was done: anything asked of
  // the server (flushed), pels shown again (read by the server later when pelsUnread), and
  // whether the program is to hear that the window is restored.
  struct Done {
    bool asked = false;
    bool shownAgain = false;
    bool pelsUnread = false;
    bool restored = false;
  };
  Done doWhatIsDue(std::int64_t now);
  // When the next deadline is (0: none).
  std::int64_t nextDue() const;
  // Before the host waits, the program has handled everything: a window the window manager
  // showed from the task bar while the program keeps it hidden is hidden again, and one shaped
  // away that the program shows again gets its shape back. True when it did either.
  bool settleBeforeWaiting();

  // An activation asked for before the window was mapped, due now that it is.
  bool takeActivationDue() {
    const bool due = activateWhenMapped_ && wantVisible_;
    activateWhenMapped_ = false;
    return due;
  }

  // ---- A change of window manager (see WindowManager::follow). What the last one was asked or
  // held is void, and the window is handed to the new one (or to none) in the state the program
  // holds: shown, iconic (minimized, or hidden with its task-bar entry) or withdrawn, with its
  // state written anew and nothing of the last one's left on it. Where nothing iconifies, a
  // minimized window is shown and a hidden one withdrawn, as they are without a window manager:
  // true when the window is no longer minimized as the program holds it.
  bool handOver();
  // What the server reported of the window before it was handed over (serials below this) is
  // stale: the hand-over read the window as it was then.
  unsigned long handedOverAt() const { return handedOverAt_; }

  // Asked to be mapped, and neither mapped (the server's word) nor made iconic by the window
  // manager: waiting for it, or unmapped by it without a word.
  bool awaitingWindowManager() const { return life_ != Life::Withdrawn && !mapped_ && !iconic(); }

  // ---- Moves and sizes. What the server reports from before our last request reached it is
  // stale; the first report after it is the window manager's answer to the request.
  unsigned long lastRequestSerial() const { return requestSerial_; }
  bool takeAnswer() {
    const bool answer = awaitingAnswer_;
    awaitingAnswer_ = false;
    return answer;
  }

  // Hidden by being shaped to nothing while it stays mapped (see setVisible): the user sees
  // nothing of it, though the server still counts it as mapped.
  bool shapedAway() const { return life_ == Life::ShapedAway; }
  // A window outside the task bar is only ever an image the program keeps whole in its pixels:
  // what the server loses of it is put back from them, and the program is not asked to repaint.
  bool repaintsFromPixels() const { return !listed_; }
  // Pels have been shown since the window was made or sized.
  bool presented() const { return presented_; }
  // Hidden by the program and still on the screen: the window manager has yet to iconify it, and
  // the server cannot shape it away meanwhile.
  bool hiddenButShown() const {
    return !wantVisible_ && mapped_ && life_ != Life::Withdrawn && life_ != Life::ShapedAway && !outOfSight_;
  }

 private:
  // The window manager has mapped the window, or shown it again while it kept it mapped.
  void noteMapped();
  // A shape given back while the window was unmapped is given again (see noteMapped).
  void reshapeIfDue();
  // The window manager shows the window (again).
  News shownAgain();
  // The window manager mapped the window while it was to be iconic: asks again, unless it was
  // asked to take it in iconic already, which a window manager without an iconic state ignores.
  void mappedThoughIconic();
  // The window manager mapped the window while it was to be iconic and has yet to write its state:
  // one taking it in iconic may map it on the way and say so only after (Fluxbox). Given the time
  // of an iconify to say it.
  void mappedBeforeItsState();
  // The window manager has shown the iconic window again (the user picked it).
  void restoredByWindowManager();
  // The program is told of a minimize or restore once.
  News tell(bool minimized);
  // The state the window manager wrote in WM_STATE; WithdrawnState while it has written none.
  long wmState() const;
  // A compositing window manager holds the mapped window off the screen.
  bool hiddenWhileMapped() const;
  // Shown again by the window manager after it held the window iconic: asks again for a place
  // or size asked meanwhile.
  void askRectAskedWhileIconic();
  // Asks for the window's place and size (rect_).
  void askRect();
  void writeInitialState();
  // WM_HINTS: the input hint, and the state a window manager gives the window when it takes it in.
  void writeWmHints();
  void map();
  void withdraw();
  void iconify();
  void sendHeldIconify();
  // It will not: a minimized window is shown as it is, a hidden one is withdrawn, with its
  // task-bar entry.
  void iconifyRefused();
  // Asks for the window's place and map once more.
  void askWindowManagerAgain();
  // A map not taken in may be asked again now that a window manager has settled.
  bool askAgainDue() const;
  // A compositing window manager may drop what is drawn while it shows a window coming: the
  // pels are shown again a few times after. When the next time is due (0: none), and showing them
  // (true when the server reads them later, see present).
  std::int64_t showAgainAt() const;
  bool showAgainIfDue(std::int64_t now);
  // Shown while shaped away: the shape is given back when the program next shows pels of the
  // window, or before it waits. Until then the screen at the window's place still shows what
  // lies behind it, which is what the program reads there right after showing it.
  void revealIfShown();
  // While the window manager manages the window it owns _NET_WM_STATE, and is asked instead.
  void changeState(bool add, Atom first, Atom second);
  bool managed() const { return wm_.present() && (mapped_ || hiddenInTaskbar_); }
  void writeNormalHints();
  bool canShape() const;
  void setShape(bool empty);
  void askRaise();
  int screenHeight() const { return connection_.screenSize().cy; }

  const Connection& connection_;
  const Atoms& atoms_;
  WindowManager& wm_;
  Display* display_;
  SurfaceId id_;
  Rect rect_;
  bool sharedMemory_;
  UniqueWindow window_;
  UniqueGc gc_;
  std::unique_ptr<PixelImage> image_;
  XSizeHints normalHints_{};
  bool wantVisible_ = false;
  Window frame_ = None;
  bool mapped_ = false;
  bool minimized_ = false;  // iconic as last told to the program
  // The window's life with the window manager (see the table at the top of this file), and the
  // deadlines it has pending (0: none).
  enum class Life { Withdrawn, Waiting, OnTheWay, Shown, Iconic, IconicWhileHidden, PickedWhileHidden, ShapedAway };
  Life life_ = Life::Withdrawn;
  struct Deadlines {
    std::int64_t askAgain = 0;     // a map not taken in is asked again (while awaiting)
    std::int64_t iconifyBy = 0;    // an iconify asked, taken as refused when it passes
    std::int64_t iconifyHeld = 0;  // an iconify held back until the window has come
  } due_;
  bool listed_ = true;
  bool keepAbove_ = false;
  bool takesFocus_ = true;
  bool hasEntry_ = false;         // given a task-bar entry of its own (a switch-list entry)
  bool hiddenInTaskbar_ = false;  // hidden by iconifying, so that the entry stays
  // Hidden by the program while it has a task-bar entry: iconified where a window manager can,
  // else withdrawn until one that can comes.
  bool keepsEntryWhileHidden_ = false;
  unsigned long handedOverAt_ = 0;
  bool popup_ = false;
  bool outOfSight_ = false;  // shaped to nothing while hidden in the task bar
  bool reshapeWhenMapped_ = false;  // its shape given back while unmapped
  bool shapedWhole_ = false;        // shaped to the whole window (its size), see setShape
  std::vector<Rect> outline_;       // what of the window shows when shaped whole; none: all of it
  std::optional<InputStandIn> standIn_;
  bool presented_ = false;
  bool wantMinimized_ = false;
  bool mapRequestedIconic_ = false;  // asked to be taken in iconic when last it left Withdrawn
  std::int64_t mappedAt_ = 0;        // when the window manager last mapped the window
  std::size_t showsAgainDone_ = 0;   // of kShowAgainAfterMs since then; all of them when not composited
  // Whether a refusal of the iconify pending shows that the window manager cannot iconify at all.
  bool refusalSaysWindowManagerCannot_ = true;
  unsigned long requestSerial_ = 0;
  bool awaitingAnswer_ = false;
  bool rectAskedWhileIconic_ = false;
  bool activateWhenMapped_ = false;
  bool raiseWhenTakenIn_ = false;  // raised before the window manager took the window in
  std::int64_t holdOnTopMs_;
  std::int64_t raisedAt_ = 0;
  std::int64_t answeredActivation_ = 0;  // the activation (its time) last raised over
  std::int64_t heldOnTopUntil_ = 0;  // raised, and kept on top until then
};

}  // namespace platform::host::x11
