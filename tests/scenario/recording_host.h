// The headless host with a record of what the program asked it to show: every present, with the
// host time it came at, and an observer that may look at the surface's pixels right then; and a
// screen that may refuse to be read.
#pragma once

#include <functional>
#include <vector>

#include "platform/host/headless/headless_host.h"
#include "platform/host/host.h"

namespace scenario {

using platform::host::Event;
using platform::host::ForeignId;
using platform::host::PixelBuffer;
using platform::host::Rect;
using platform::host::StackEntry;
using platform::host::SurfaceId;
using platform::host::WallClock;
using platform::host::headless::HeadlessHost;

struct Presented {
  SurfaceId surface = 0;
  Rect rect;  // surface coordinates
  std::int64_t ms = 0;
};

class RecordingHost final : public HeadlessHost {
 public:
  explicit RecordingHost(SIZEL screen) : HeadlessHost(screen) {}

  HeadlessHost& headless() { return *this; }
  std::vector<Presented> presents;
  std::function<void(const Presented&)> onPresent;

  // The screen cannot be read, as when other windows keep changing at the place.
  bool screenUnreadable = false;
  bool readScreen(const Rect& screenRect, const PixelBuffer& out) override {
    return !screenUnreadable && HeadlessHost::readScreen(screenRect, out);
  }

  void present(SurfaceId s, const Rect& changed) override {
    HeadlessHost::present(s, changed);
    presents.push_back({s, changed, monotonicMs()});
    if (onPresent) onPresent(presents.back());
  }
};

}  // namespace scenario
