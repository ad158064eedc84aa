#include "platform/core/layer.h"

#include "platform/core/layer_instance.h"

namespace platform::core {

namespace {
// The layer's one piece of global state.
std::unique_ptr<Layer> theLayer;
}  // namespace

Layer::Layer(std::unique_ptr<host::Host> host) : windows(host->screenSize()), host_(std::move(host)) {}

// Quiet: no messages and no calls into the graphics layer, which may be gone already when the
// process ends. WinTerminate does the orderly part first.
Layer::~Layer() = default;

Layer* CurrentLayer() { return theLayer.get(); }

Layer* RunningLayer() { return theLayer && theLayer->initialized ? theLayer.get() : nullptr; }

bool InstallHost(std::unique_ptr<host::Host> host) {
  if (!host || (theLayer && theLayer->initialized)) return false;
  theLayer = std::make_unique<Layer>(std::move(host));
  // A failed save is said once a run, however many saves fail after it.
  profile::SayFailuresThrough(&theLayer->saveFailureNotice);
  profile::GatherWritesIn(&theLayer->profileWrites);
  return true;
}

host::Host* CurrentHost() { return theLayer ? &theLayer->host() : nullptr; }

bool LayerRunning() { return RunningLayer() != nullptr; }

std::optional<std::int64_t> NextTimerDue() {
  Layer* layer = RunningLayer();
  return layer ? layer->timers.nextDue() : std::nullopt;
}

std::optional<std::int64_t> NextPointerMotionDue() {
  Layer* layer = RunningLayer();
  return layer ? layer->motion.nextDue() : std::nullopt;
}

std::vector<SWCNTRL> SwitchEntries() {
  Layer* layer = CurrentLayer();
  return layer ? layer->switches.entries() : std::vector<SWCNTRL>{};
}

// Ends the layer; used by WinTerminate after it has destroyed the windows.
void EndLayer() {
  profile::SayFailuresThrough(nullptr);
  profile::GatherWritesIn(nullptr);
  theLayer.reset();
}

}  // namespace platform::core
