// The posted messages of the one queue, in the order they were posted.
#pragma once

#include <deque>
#include <optional>

#include "platform/core/message_filter.h"
#include "platform/window.h"

namespace platform::core {

bool IsInputMessage(USHORT msg);

class MessageQueue {
 public:
  void post(const QMSG& msg);
  // A pointer move replaces a move to the same window still waiting at the end of the queue,
  // so a burst of moves reaches the window as one.
  void postMouseMove(const QMSG& msg);
  std::optional<QMSG> take(const MessageFilter& filter, bool remove);
  void dropWindow(HWND hwnd);
  USHORT status() const;  // QS_ bits of what waits

 private:
  std::deque<QMSG> messages_;
};

}  // namespace platform::core
