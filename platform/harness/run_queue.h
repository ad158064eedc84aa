// Running the program's message queue step by step on the headless host, for tests and tools.
//
//   platform::harness::RunUntilIdle(hab);            // everything ready now
//   platform::harness::RunFor(host, hab, 1000);      // one second of host time
#pragma once

#include <cstdint>

#include "platform/host/headless/headless_host.h"
#include "platform/types.h"

namespace platform::harness {

using host::headless::HeadlessHost;

struct RunResult {
  int dispatched = 0;
  bool quit = false;  // WM_QUIT came (and was taken off the queue); nothing after it was run
};

// Dispatches every message ready now (posted, paint, due timers, events the host has queued)
// until none is left or WM_QUIT comes. Throws std::runtime_error after maxMessages, which means
// a window that never stops asking to be painted or a message that keeps posting itself.
RunResult RunUntilIdle(HAB hab, int maxMessages = 100000);

// Moves host time forward by ms, stopping at each timer beat (and each time a pointer motion may
// be told) on the way to run what is due, so a 250 ms timer ticks four times in
// RunFor(host, hab, 1000).
RunResult RunFor(HeadlessHost& host, HAB hab, std::int64_t ms);

}  // namespace platform::harness
