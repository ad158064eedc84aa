/*
 * Compares Xlib's request counter with its value at the last look: if it is unchanged and the
 * queue is empty, only the socket can hold anything new.
 */
#include "platform/host/x11/unread_news.h"

#include <poll.h>

namespace platform::host::x11 {

bool UnreadNews::mayBeThere(bool waitFollows) {
  Display* display = connection_.display();
  if (!looked_ || socketReady_ || XQLength(display) > 0 || NextRequest(display) != requestAtLook_) return true;
  if (waitFollows) return false;
  pollfd fd{connection_.fd(), POLLIN, 0};
  return poll(&fd, 1, 0) != 0;  // ready, hung up, or unknown: look
}

void UnreadNews::looking() {
  requestAtLook_ = NextRequest(connection_.display());
  looked_ = true;
  // Cleared here, or every later mayBeThere would return true.
  socketReady_ = false;
}

}  // namespace platform::host::x11
