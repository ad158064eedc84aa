#include "platform/host/x11/connection.h"

#include <cstdlib>

#include "platform/host/x11/error_trap.h"
#include "platform/program_identity.h"

namespace platform::host::x11 {
namespace {

// Xlib calls this first when the connection breaks; the per-display exit handler below then
// decides what happens. Saying nothing here keeps Xlib's "fatal IO error" text off the terminal
// for what is, for us, a normal way for a session to end.
int QuietIoError(Display*) { return 0; }

// Our pixel layout is cairo's ARGB32: a native 32-bit word 0xAARRGGBB per pel. The screen must
// store pels the same way (without alpha) so that rows can be copied as they are.
bool HasArgbLayout(Display* display, Visual* visual, int depth) {
  if (visual->c_class != TrueColor || (depth != 24 && depth != 32)) return false;
  if (visual->red_mask != 0xFF0000 || visual->green_mask != 0xFF00 || visual->blue_mask != 0xFF) return false;
  int count = 0;
  XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
  bool fits = false;
  for (int i = 0; i < count; ++i) {
    if (formats[i].depth == depth) fits = formats[i].bits_per_pixel == 32;
  }
  if (formats) XFree(formats);
  return fits;
}

}  // namespace

std::unique_ptr<Connection> Connection::Open(std::string* error) {
  const char* name = std::getenv("DISPLAY");
  if (!name || !*name) {
    if (error) {
      *error = std::string("No X display: DISPLAY is not set. ") + WinQueryProgramIdentity().pszName +
               " needs an X11 desktop (or Xwayland).";
    }
    return nullptr;
  }
  InstallErrorHandler();
  XSetIOErrorHandler(QuietIoError);
  Display* display = XOpenDisplay(name);
  if (!display) {
    if (error) *error = std::string("Cannot open the X display \"") + name + "\".";
    return nullptr;
  }
  std::unique_ptr<Connection> connection(new Connection(display));
  if (!HasArgbLayout(display, connection->visual_, connection->depth_)) {
    if (error) {
      *error = std::string("The X display \"") + name +
               "\" does not use a 24-bit TrueColor visual with 8 bits per "
               "colour in 32-bit pels (depth " +
               std::to_string(connection->depth_) + "); " + WinQueryProgramIdentity().pszName + " cannot draw on it.";
    }
    return nullptr;
  }
  return connection;
}

Connection::Connection(Display* display)
    : display_(display),
      root_(DefaultRootWindow(display)),
      screen_(DefaultScreen(display)),
      visual_(DefaultVisual(display, DefaultScreen(display))),
      depth_(DefaultDepth(display, DefaultScreen(display))),
      screenSize_{DisplayWidth(display, DefaultScreen(display)), DisplayHeight(display, DefaultScreen(display))} {
  XSetIOErrorExitHandler(display_, OnIoErrorExit, this);
}

Connection::~Connection() { XCloseDisplay(display_); }

// Returning from here (instead of exiting, Xlib's default) leaves the display marked broken:
// every later call on it fails without touching the socket.
void Connection::OnIoErrorExit(Display*, void* self) { static_cast<Connection*>(self)->lost_ = true; }

}  // namespace platform::host::x11
