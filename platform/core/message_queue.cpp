/*
 * Holds posted messages oldest first: new ones join at the back, and take searches from the front
 * for the first one its filter accepts. Those it passes over keep their places.
 */
#include "platform/core/message_queue.h"

#include <algorithm>

namespace platform::core {

bool IsInputMessage(USHORT msg) { return (msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST) || msg == WM_CHAR; }

void MessageQueue::post(const QMSG& msg) { messages_.push_back(msg); }

void MessageQueue::postMouseMove(const QMSG& msg) {
  // Only the last entry is compared, so a move, a press and another move stay three messages and
  // the press keeps its place.
  if (!messages_.empty() && messages_.back().msg == WM_MOUSEMOVE && messages_.back().hwnd == msg.hwnd) {
    messages_.back() = msg;
    return;
  }
  messages_.push_back(msg);
}

std::optional<QMSG> MessageQueue::take(const MessageFilter& filter, bool remove) {
  for (auto it = messages_.begin(); it != messages_.end(); ++it) {
    if (!filter.matches(it->hwnd, it->msg)) continue;
    QMSG msg = *it;
    if (remove) messages_.erase(it);
    return msg;
  }
  return std::nullopt;
}

void MessageQueue::dropWindow(HWND hwnd) {
  std::erase_if(messages_, [hwnd](const QMSG& m) { return m.hwnd == hwnd; });
}

USHORT MessageQueue::status() const {
  USHORT bits = 0;
  for (const QMSG& m : messages_) {
    // WM_CHAR passes IsInputMessage too, so it must be picked out before that test or keys would
    // be reported as mouse buttons.
    if (m.msg == WM_MOUSEMOVE)
      bits |= QS_MOUSEMOVE;
    else if (m.msg == WM_CHAR)
      bits |= QS_KEY;
    else if (IsInputMessage(m.msg))
      bits |= QS_MOUSEBUTTON;
    else
      bits |= QS_POSTMSG;
  }
  return bits;
}

}  // namespace platform::core
