// X protocol errors. One handler for the whole process swallows every error, because the errors
// this program meets are about windows of other applications that vanished while we looked at
// them (BadWindow, BadDrawable, BadMatch); the call that made the request reports the failure by
// its own result. Where a request has no result of its own, an ErrorTrap tells whether it failed.
#pragma once

#include <X11/Xlib.h>

namespace platform::host::x11 {

// Installs the error handler (once per process; later calls do nothing).
void InstallErrorHandler();

// Notes the errors caused by the requests made on one display during its lifetime. Traps do not
// nest.
class ErrorTrap {
 public:
  explicit ErrorTrap(Display* display);
  ~ErrorTrap();
  ErrorTrap(const ErrorTrap&) = delete;
  ErrorTrap& operator=(const ErrorTrap&) = delete;

  // Waits for the server to answer every request made so far; true when one of the trapped
  // requests failed.
  bool failed();

 private:
  Display* display_;
};

}  // namespace platform::host::x11
