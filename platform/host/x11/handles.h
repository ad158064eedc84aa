// Ownership of X resources that have no C++ owner of their own.
#pragma once

#include <X11/Xlib.h>

namespace platform::host::x11 {

// Ties a server-side window or graphics context to a C++ scope: the destructor frees it through
// the display given at construction, so that connection must still be open then. Copying is
// deleted because two owners would free one resource twice.
class UniqueWindow {
 public:
  UniqueWindow(Display* display, Window window) : display_(display), window_(window) {}
  ~UniqueWindow() { XDestroyWindow(display_, window_); }
  UniqueWindow(const UniqueWindow&) = delete;
  UniqueWindow& operator=(const UniqueWindow&) = delete;
  Window get() const { return window_; }

 private:
  Display* display_;
  Window window_;
};

class UniqueGc {
 public:
  // The context is created here, whereas UniqueWindow takes over an existing window.
  UniqueGc(Display* display, Drawable drawable) : display_(display), gc_(XCreateGC(display, drawable, 0, nullptr)) {}
  ~UniqueGc() { XFreeGC(display_, gc_); }
  UniqueGc(const UniqueGc&) = delete;
  UniqueGc& operator=(const UniqueGc&) = delete;
  GC get() const { return gc_; }

 private:
  Display* display_;
  GC gc_;
};

}  // namespace platform::host::x11
