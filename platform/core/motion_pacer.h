// The pace of WM_POINTERMOTION: any number of the host's motions since the last message make one
// message, handed out no sooner than one refresh interval after the last one; nothing moves, no
// message.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/message_filter.h"
#include "platform/types.h"

namespace platform::core {

class MotionPacer {
 public:
  // Whether the window watches; turning the watch off forgets a motion not yet handed out.
  void watch(HWND hwnd, bool on);
  HWND watcher() const { return watcher_; }

  // The pointer moved.
  void moved() { pending_ = watcher_ != NULLHANDLE; }

  // When the next message may be handed out; none while nothing has moved.
  std::optional<std::int64_t> nextDue() const;
  // The watcher, when its message is due at now and the filter lets it through.
  std::optional<HWND> due(std::int64_t now, const MessageFilter& filter) const;
  // The message was handed out: the motion so far is told, and the next message waits until
  // nextAt.
  void told(std::int64_t nextAt);

 private:
  HWND watcher_ = NULLHANDLE;
  bool pending_ = false;   // moved since the last message
  std::int64_t due_ = 0;   // the earliest time of the next message
};

}  // namespace platform::core
