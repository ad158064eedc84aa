// The connection to the X server: the display, its default screen and what we need of its
// visual. Losing the server does not end the process: the connection is marked lost, every
// later Xlib call on it fails quietly, and the host reports Quit.
#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <string>

#include "platform/types.h"

namespace platform::host::x11 {

class Connection {
 public:
  // Opens $DISPLAY; nullptr with a message in *error when there is none or it cannot be used.
  static std::unique_ptr<Connection> Open(std::string* error);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  Display* display() const { return display_; }
  Window root() const { return root_; }
  int screen() const { return screen_; }
  Visual* visual() const { return visual_; }
  int depth() const { return depth_; }
  int fd() const { return ConnectionNumber(display_); }

  SIZEL screenSize() const { return screenSize_; }
  void setScreenSize(SIZEL size) { screenSize_ = size; }

  bool lost() const { return lost_; }
  // For a connection found broken by other means (the socket hung up).
  void markLost() { lost_ = true; }

 private:
  explicit Connection(Display* display);
  static void OnIoErrorExit(Display* display, void* self);

  Display* display_;
  Window root_;
  int screen_;
  Visual* visual_;
  int depth_;
  SIZEL screenSize_;
  bool lost_ = false;
};

}  // namespace platform::host::x11
