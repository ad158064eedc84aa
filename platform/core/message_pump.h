// Taking the next message of the queue: posted messages first, in order; then WM_PAINT for a
// window with something to paint; then WM_TIMER of a timer that is due; otherwise (when asked
// to wait) the host is waited on until its next event or the next timer's beat. Each message
// handed out refreshes the global information segment from the host's wall clock, and each
// input message taken off the queue is shown to the input hook first.
#pragma once

#include "platform/core/layer_instance.h"
#include "platform/core/message_filter.h"

namespace platform::core {

bool NextMessage(Layer& layer, QMSG& out, const MessageFilter& filter, bool remove, bool wait);
void RefreshInfoSeg(Layer& layer);
// QS_ bits of what is waiting now.
USHORT QueueStatus(Layer& layer);

}  // namespace platform::core
