// One of our top-level windows on the X server: an X window without window-manager decorations
// (our frame draws its own), its pixels, and the properties that tell the window manager and the
// task bar about it. Requests go to the server; what really happened comes back as events.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>
#include <string_view>

#include "platform/host/host.h"
#include "platform/host/x11/atoms.h"
#include "platform/host/x11/connection.h"
#include "platform/host/x11/handles.h"
#include "platform/host/x11/pixel_image.h"
#include "platform/host/x11/window_manager.h"

namespace platform::host::x11 {

class Surface {
 public:
  Surface(const Connection& connection, const Atoms& atoms, const WindowManager& wm, SurfaceId id,
          const Rect& screenRect, bool sharedMemory);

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
  void raise();
  void lower();
  void activate();
  void setMinimized(bool minimized);
  void setTitle(std::string_view title);
  void setTaskbarEntry(bool listed, std::string_view title);
  void setIcon(const PixelBuffer& icon);
  void setSizeLimits(SIZEL minimum, SIZEL maximum);
  bool beginInteractiveMove(unsigned edges, POINTL pointer, unsigned button);
  void cancelInteractiveMove();
  void setKeepAbove(bool above);
  void setFocusOnShow(bool takesFocus);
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

  // State the event translation keeps up to date.
  bool wantVisible() const { return wantVisible_; }
  bool mapped = false;
  bool minimized = false;
  // A hidden window that keeps its task-bar entry is iconified rather than withdrawn; once the
  // window manager has done so, a map by it means the user picked the entry.
  bool iconicWhileHidden = false;
  // The window manager showed the window from the task bar while the program keeps it hidden:
  // hidden again unless the program shows it before it next waits.
  bool shownByWindowManager = false;
  // The child of the root that holds the window: a window manager's frame, or the window.
  Window frame = None;

  // Hidden by being shaped to nothing while it stays mapped (see setVisible): the user sees
  // nothing of it, though the server still counts it as mapped.
  bool shapedAway() const { return shapedAway_; }
  // Shown while shaped away: the shape is given back when the program next shows pels of the
  // window, or before it waits. Until then the screen at the window's place still shows what
  // lies behind it, which is what the program reads there right after showing it.
  void revealIfShown();
  // A window outside the task bar is only ever an image the program keeps whole in its pixels:
  // what the server loses of it is put back from them, and the program is not asked to repaint.
  bool repaintsFromPixels() const { return !listed_; }
  // Pels have been shown since the window was made or sized.
  bool presented() const { return presented_; }

 private:
  void writeInitialState();
  // While the window manager manages the window it owns _NET_WM_STATE, and is asked instead.
  void changeState(bool add, Atom first, Atom second);
  bool managed() const { return wm_.present() && (mapped || hiddenInTaskbar_); }
  void writeNormalHints();
  void setShape(bool empty);
  int screenHeight() const { return connection_.screenSize().cy; }

  const Connection& connection_;
  const Atoms& atoms_;
  const WindowManager& wm_;
  Display* display_;
  SurfaceId id_;
  Rect rect_;
  bool sharedMemory_;
  UniqueWindow window_;
  UniqueGc gc_;
  std::unique_ptr<PixelImage> image_;
  XSizeHints normalHints_{};
  bool wantVisible_ = false;
  bool listed_ = true;
  bool keepAbove_ = false;
  bool takesFocus_ = true;
  bool hasEntry_ = false;         // given a task-bar entry of its own (a switch-list entry)
  bool hiddenInTaskbar_ = false;  // hidden by iconifying, so that the entry stays
  bool popup_ = false;
  bool shapedAway_ = false;
  bool presented_ = false;
};

}  // namespace platform::host::x11
