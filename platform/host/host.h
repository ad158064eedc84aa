// The host: what the window-system layer needs from the desktop it runs on. One host is installed
// for the life of the layer: x11 for a real display, headless for tests, benchmarks and tools.
//
// Every rectangle and point here follows the layer's convention: origin at the lower-left corner
// (of the screen, or of a surface), x to the right, y upwards, one unit per pel. Pixel buffers are
// stored as cairo's ARGB32 images are: rows from the top down, one native-endian 32-bit word per pel.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace platform::host {

struct Rect {
  LONG x = 0;
  LONG y = 0;
  LONG cx = 0;
  LONG cy = 0;
};

struct PixelBuffer {
  std::uint32_t* data = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;  // bytes from one row to the next
};

// A top-level window of ours, as the host knows it.
using SurfaceId = std::uint32_t;
// A top-level window of another application.
using ForeignId = std::uint64_t;

// One top-level window in the stacking order, ours or another application's.
struct StackEntry {
  bool ours = false;
  SurfaceId surface = 0;  // when ours
  ForeignId foreign = 0;  // when not ours
  Rect rect;              // on the screen
  bool visible = false;   // mapped (it may still be covered)
};

// The buttons in the layer's numbering: 1 is X's left button, 2 the right, 3 the middle.
inline constexpr unsigned kButton1 = 1u << 0;
inline constexpr unsigned kButton2 = 1u << 1;
inline constexpr unsigned kButton3 = 1u << 2;

enum class EventKind {
  ButtonDown,        // button, point (screen), surface under the pointer (0 for none of ours)
  ButtonUp,          // button, point, surface
  Motion,            // point, surface
  Key,               // surface with the keyboard focus, key
  Exposed,           // surface, rect (surface coordinates): pels to show again
  CloseRequested,    // surface: the window manager asks the window to close
  Configured,        // surface, rect (screen): the window manager moved or sized it
  Minimized,         // surface was iconified by the window manager or the user
  Restored,          // surface came back from iconified (for instance from the task bar)
  Activated,         // surface got the focus (the user picked it, for instance in the task bar)
  Deactivated,       // surface lost the focus
  StackingChanged,   // the stacking order or another application's window changed
  ForeignDestroyed,  // foreign: a window registered with watchDestroy no longer exists; rect: its
                     // last place on the screen when the host knows it (else cx = cy = 0)
  MonitorsChanged,   // monitors came, went, moved or were resized: ask monitors() again
  ScaleChanged,      // the desktop asks for another resolution: ask desktopDpi() again
  PointerMoved,      // the pointer moved, anywhere on the screen; only while watchPointerMotion is on
  Quit,              // the session ends (signal, lost display): save and end
};

// The keys that have a meaning of their own in the layer (dialogs, menus, the frame's keyboard
// moves); the core turns them into the window system's virtual keys.
enum class Key {
  Character,  // no key of its own: the character says what it is
  Tab,
  BackTab,  // Tab with Shift
  Newline,  // the main Return key
  Enter,    // the keypad's
  Esc,
  Space,
  Backspace,
  Delete,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  PageUp,
  PageDown,
  Shift,
  Ctrl,
  Alt,
  F1,  // F1 to F10 follow each other
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
};

// The modifier keys held with a key, as bits.
enum Modifier : unsigned {
  kShift = 1u << 0,
  kCtrl = 1u << 1,
  kAlt = 1u << 2,
};

struct KeyInput {
  Key key = Key::Character;
  char32_t ch = 0;         // the character, or 0
  unsigned modifiers = 0;  // Modifier bits
  bool up = false;
};

// The edges of a surface that an interactive move drags, as bits: all four move the surface, one
// edge or two that meet (a corner) size it.
enum Edge : unsigned {
  kLeftEdge = 1u << 0,
  kTopEdge = 1u << 1,
  kRightEdge = 1u << 2,
  kBottomEdge = 1u << 3,
  kAllEdges = kLeftEdge | kTopEdge | kRightEdge | kBottomEdge,
};

struct Event {
  EventKind kind = EventKind::Motion;
  SurfaceId surface = 0;
  ForeignId foreign = 0;
  unsigned button = 0;  // 1, 2 or 3
  POINTL point{};       // screen coordinates
  Rect rect;
  KeyInput key;
  std::string reason;        // for Quit: why the session ends
  bool displayLost = false;  // for Quit: the display itself went away (not a signal or a close)
  // For Configured: the window manager's answer to the layer's own last setRect, which it did
  // not carry out as asked (a tiling window manager sizes windows itself). Asking again would
  // only bring the same answer.
  bool answer = false;
};

struct WallClock {
  ULONG secondsSinceEpoch = 0;
  UCHAR hour = 0;
  UCHAR minutes = 0;
  UCHAR seconds = 0;
};

class Host {
 public:
  virtual ~Host() = default;

  // ---- Screen
  virtual SIZEL screenSize() const = 0;
  // The dots per inch the desktop asks text to be drawn at now (on X11 its Xft.dpi); 96, the
  // resolution every built-in size is given for, when it asks for none. A change is reported as
  // ScaleChanged.
  virtual double desktopDpi() const { return 96.0; }
  // The parts of the screen that monitors show, the primary monitor first. A host that knows of
  // no monitors (or tells of none) has one, the whole screen.
  virtual std::vector<Rect> monitors() {
    const SIZEL screen = screenSize();
    return {Rect{0, 0, screen.cx, screen.cy}};
  }

  // ---- Our top-level windows. A surface starts hidden; its pixels are owned by the host.
  virtual SurfaceId createSurface(const Rect& screenRect) = 0;
  virtual void destroySurface(SurfaceId surface) = 0;
  // The surface's pixels; valid until the surface is sized or destroyed.
  virtual PixelBuffer pixels(SurfaceId surface) = 0;
  // Shows the given part of the surface's pixels (surface coordinates).
  virtual void present(SurfaceId surface, const Rect& changed) = 0;
  virtual void setRect(SurfaceId surface, const Rect& screenRect) = 0;
  virtual void setVisible(SurfaceId surface, bool visible) = 0;
  virtual void raise(SurfaceId surface) = 0;  // above every other top-level window
  virtual void lower(SurfaceId surface) = 0;  // below every other, just above the desktop itself
  virtual void activate(SurfaceId surface) = 0;
  virtual void setMinimized(SurfaceId surface, bool minimized) = 0;
  virtual void setTitle(SurfaceId surface, std::string_view title) = 0;

  // ---- The screen's pixels (what the user sees), for a rectangle of the screen. FALSE when
  // nothing could be read; out then holds undefined pels.
  virtual bool readScreen(const Rect& screenRect, const PixelBuffer& out) = 0;

  // ---- Pointer and buttons
  virtual POINTL pointer() = 0;
  virtual unsigned buttons() = 0;  // kButton1 | kButton2 | kButton3

  // ---- All top-level windows, ours and others', from the bottom to the top.
  virtual std::vector<StackEntry> stacking() = 0;
  // Report ForeignDestroyed when the window goes away.
  virtual void watchDestroy(ForeignId window, bool watch) = 0;

  // ---- Optional abilities. Each has a do-nothing default, so that a host that has no window
  // manager to tell (or a test double that does not care) leaves it out, and a new ability is
  // written once, in the host that can do it.

  // Lists the surface in the task bar under a title, or keeps it out of it (and out of pagers).
  // A listed surface keeps its entry while hidden; the user picking it there is reported as
  // Activated, and the surface stays hidden unless the program shows it.
  virtual void setTaskbarEntry(SurfaceId, bool /*listed*/, std::string_view /*title*/) {}
  // The same icon at several sizes, ARGB32 images with alpha, shown for the window in the task
  // bar, the window switcher and wherever the desktop picks the size it needs.
  virtual void setIcon(SurfaceId, const std::vector<PixelBuffer>& /*sizes*/) {}
  virtual void setSizeLimits(SurfaceId, SIZEL /*minimum*/, SIZEL /*maximum*/) {}
  // Asks the window manager to move (kAllEdges) or size (the Edge bits dragged) the surface
  // interactively from the pointer's position; FALSE when there is none that can, and the layer
  // tracks by itself.
  virtual bool beginInteractiveMove(SurfaceId, unsigned /*edges*/, POINTL /*pointer*/, unsigned /*button*/) {
    return false;
  }
  // Ends a move or size begun by beginInteractiveMove that the window manager still runs.
  virtual void cancelInteractiveMove(SurfaceId) {}
  // Keeps the surface above ordinary windows, or no longer.
  virtual void setKeepAbove(SurfaceId, bool /*above*/) {}
  // Whether the window manager keeps another application's window above ordinary windows (its
  // always-on-top state, which the user or the application may take away again); asked afresh
  // on each call.
  virtual bool keptAbove(ForeignId) { return false; }
  // Whether showing or raising the surface gives it the keyboard focus (the default) or not.
  virtual void setFocusOnShow(SurfaceId, bool /*takesFocus*/) {}
  // Makes the surface a dialog of the owner's surface: kept with it, off the task bar.
  virtual void setDialogOwner(SurfaceId /*dialog*/, SurfaceId /*owner*/) {}
  // A pop-up (a menu's pull-down) is placed and stacked by the layer alone, never by a window
  // manager, and is never a task-bar entry. Set before the surface is first shown.
  virtual void setPopup(SurfaceId, bool /*popup*/) {}
  // Sends every pointer event to the surface, wherever the pointer is, until released; FALSE when
  // the pointer could not be taken.
  virtual bool grabPointer(SurfaceId) { return false; }
  virtual void releasePointer() {}
  // Reports PointerMoved for each motion of the pointer anywhere on the screen, or no longer,
  // without taking the pointer from anyone.
  virtual void watchPointerMotion(bool /*watch*/) {}
  // How many times a second the monitor at that rectangle (one of monitors()) shows a new
  // picture; 0 when the host does not know.
  virtual double refreshRate(const Rect& /*monitor*/) { return 0; }
  // Whether a surface can be cut to an outline (setOutline): what lies behind it then shows
  // through the rest of it, live.
  virtual bool canOutline() const { return false; }
  // Shows only these rectangles of the surface (surface coordinates, disjoint); none gives the
  // whole surface back. The pointer stays the surface's on all of it: a click beside the outline
  // is the surface's, as one on it.
  // Kept while the surface is hidden and shown again; a new size keeps the rectangles as they
  // are, for the owner to give anew.
  virtual void setOutline(SurfaceId, const std::vector<Rect>& /*rects*/) {}

  // ---- Time
  virtual std::int64_t monotonicMs() = 0;
  virtual WallClock wallClock() = 0;
  // Lets the given time pass with everything presented so far on the screen (a frame of an
  // animation). The headless host moves its clock instead of sleeping.
  virtual void pause(std::int64_t ms) = 0;

  // ---- Events: waits at most timeoutMs (0 only polls, negative waits for ever) for one event.
  virtual bool nextEvent(Event& event, std::int64_t timeoutMs) = 0;
};

}  // namespace platform::host
