#include "platform/host/x11/error_trap.h"

namespace platform::host::x11 {
namespace {

// Xlib's error handler takes no user data, so the one armed trap lives here.
struct ArmedTrap {
  Display* display = nullptr;
  unsigned long firstSerial = 0;
  bool failed = false;
};
ArmedTrap armed;

int SwallowError(Display* display, XErrorEvent* error) {
  if (display == armed.display && error->serial >= armed.firstSerial) armed.failed = true;
  return 0;
}

}  // namespace

void InstallErrorHandler() {
  static const bool installed = [] {
    XSetErrorHandler(SwallowError);
    return true;
  }();
  (void)installed;
}

ErrorTrap::ErrorTrap(Display* display) : display_(display) { armed = {display, NextRequest(display), false}; }

ErrorTrap::~ErrorTrap() { armed = {}; }

bool ErrorTrap::failed() {
  XSync(display_, False);
  return armed.failed;
}

}  // namespace platform::host::x11
