/*
 * Creates the host and gives it to the core, taking the reference first because the local pointer
 * gives up ownership in the move.
 */
#include <memory>
#include <stdexcept>

#include "platform/host/headless/headless_host.h"
#include "platform/host/layer.h"

namespace platform::host::headless {

HeadlessHost& InstallHeadlessHost(SIZEL screen) {
  auto host = std::make_unique<HeadlessHost>(screen);
  HeadlessHost& installed = *host;
  if (!core::InstallHost(std::move(host))) throw std::logic_error("headless: the window system is running");
  return installed;
}

}  // namespace platform::host::headless
