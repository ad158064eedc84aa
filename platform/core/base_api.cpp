// Base services: the global information segment and ending the process.
#include <cstdlib>

#include "platform/base.h"
#include "platform/core/layer_instance.h"
#include "platform/core/message_pump.h"
#include "platform/window.h"

using namespace platform::core;

namespace {
constexpr SEL kGlobalInfoSelector = 1;
constexpr SEL kLocalInfoSelector = 2;
}  // namespace

// The segment lives in the layer and is brought up to date with every message handed out.
USHORT DosGetInfoSeg(SEL* pselGlobalSeg, SEL* pselLocalSeg) {
  Layer* layer = RunningLayer();
  if (!layer) return 1;
  RefreshInfoSeg(*layer);
  if (pselGlobalSeg) *pselGlobalSeg = kGlobalInfoSelector;
  if (pselLocalSeg) *pselLocalSeg = kLocalInfoSelector;
  return 0;
}

GINFOSEG* MAKEPGINFOSEG(SEL sel) {
  Layer* layer = RunningLayer();
  return layer && sel == kGlobalInfoSelector ? &layer->infoSeg : nullptr;
}

USHORT DosSleep(ULONG msec) {
  Layer* layer = RunningLayer();
  if (!layer) return 1;
  layer->host().pause(static_cast<std::int64_t>(msec));
  return 0;
}

// With one thread, ending the thread ends the process. The layer is ended first, so the host
// lets go of the display in order.
void DosExit(USHORT, USHORT usExitCode) {
  if (RunningLayer()) WinTerminate(kTheAnchorBlock);
  std::exit(usExitCode);
}
