// Stands in for the graphics layer's window presentation spaces where that layer is not linked
// in: hands out handles and keeps the targets. Weak, so the real ones win once they are there;
// the tests do not depend on what this records.
#include <map>

#include "platform/gpi/window_target.h"

namespace platform::gpi {

namespace {
std::map<HPS, WindowTarget>& Targets() {
  static std::map<HPS, WindowTarget> targets;
  return targets;
}
}  // namespace

__attribute__((weak)) HPS CreateWindowPS(WindowTarget target) {
  static HPS next = 0x7000;
  Targets().emplace(++next, std::move(target));
  return next;
}

__attribute__((weak)) void DestroyWindowPS(HPS hps) { Targets().erase(hps); }

}  // namespace platform::gpi
