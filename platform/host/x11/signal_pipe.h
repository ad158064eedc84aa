// SIGTERM, SIGHUP and SIGINT turned into something the event loop can wait for: the handlers
// write the signal's number into a pipe whose reading end the loop polls. The handlers in
// force before are put back when the pipe goes.
#pragma once

#include <csignal>
#include <optional>
#include <string>

namespace platform::host::x11 {

class SignalPipe {
 public:
  SignalPipe();
  ~SignalPipe();
  SignalPipe(const SignalPipe&) = delete;
  SignalPipe& operator=(const SignalPipe&) = delete;

  int fd() const { return read_; }
  // The name of a signal that came ("SIGTERM"), if one did; does not wait.
  std::optional<std::string> take();

 private:
  int read_ = -1;
  int write_ = -1;
  struct sigaction previous_[3] = {};
};

}  // namespace platform::host::x11
