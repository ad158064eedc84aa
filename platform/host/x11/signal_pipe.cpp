#include "platform/host/x11/signal_pipe.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace platform::host::x11 {
namespace {

constexpr int kSignals[3] = {SIGTERM, SIGHUP, SIGINT};

// A signal handler can reach nothing but static storage.
volatile int writeEnd = -1;
// Set once a signal's byte is in the pipe: the loop asks many times a second, and reads the pipe
// only when there may be something in it.
volatile std::sig_atomic_t written = 0;

void OnSignal(int signal) {
  const int saved = errno;
  const unsigned char byte = static_cast<unsigned char>(signal);
  if (writeEnd >= 0) (void)!write(writeEnd, &byte, 1);  // a full pipe already holds a reason to quit
  written = 1;
  errno = saved;
}

}  // namespace

SignalPipe::SignalPipe() {
  int ends[2];
  // On failure read_ stays -1, so the handlers in force stay, take() yields nothing and the
  // destructor returns early.
  if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
  read_ = ends[0];
  write_ = ends[1];
  // Set before the handlers go in, so the first signal already finds the pipe.
  writeEnd = write_;
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &action, &previous_[i]);
}

SignalPipe::~SignalPipe() {
  if (read_ < 0) return;
  // Handlers go back before the ends close, lest one write to a closed descriptor.
  for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &previous_[i], nullptr);
  writeEnd = -1;
  close(read_);
  close(write_);
}

std::optional<std::string> SignalPipe::take() {
  unsigned char byte = 0;
  if (read_ < 0 || !written) return std::nullopt;
  written = 0;
  if (read(read_, &byte, 1) != 1) return std::nullopt;
  written = 1;  // another signal's byte may follow: the next take reads on until the pipe is empty
  switch (byte) {
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
    case SIGINT: return "SIGINT";
    default: return "signal " + std::to_string(byte);
  }
}

}  // namespace platform::host::x11
