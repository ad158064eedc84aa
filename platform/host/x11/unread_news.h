// Whether the server may have sent something the program has not read yet. Looking costs a
// system call or two on the socket each time (Xlib reads it even when it is empty), and the
// program looks several times per message it handles; this tells when a look can find nothing.
//
// Events reach the program in three ways: already in Xlib's queue; read from the socket by Xlib
// while it waited for a reply or sent requests (so only after the program sent something); or
// still on the socket, which poll shows without reading it.
#pragma once

#include "platform/host/x11/connection.h"

namespace platform::host::x11 {

class UnreadNews {
 public:
  explicit UnreadNews(Connection& connection) : connection_(connection) {}

  // False only when nothing can have come since the last look. With waitFollows, what is still on
  // the socket is left to the wait the program is about to make, which shows it as a look would.
  bool mayBeThere(bool waitFollows = false);
  // The program is about to look (XPending): everything up to now will have been read.
  void looking();
  // Waiting, the program saw the socket ready.
  void socketReady() { socketReady_ = true; }

 private:
  Connection& connection_;
  unsigned long requestAtLook_ = 0;
  bool looked_ = false;
  bool socketReady_ = false;
};

}  // namespace platform::host::x11
