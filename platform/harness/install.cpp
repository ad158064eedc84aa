/*
 * Opens the desktop with a headless host as its one choice, and gives the caller that host to
 * drive.
 */
#include "platform/harness/install.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/display.h"

namespace platform::harness {

host::headless::HeadlessHost& InstallHeadlessHost(SIZEL screen) {
  host::headless::HeadlessHost* made = nullptr;
  const DESKTOPHOST hosts[] = {{"headless", [&](std::string*) {
                                  auto host = std::make_unique<host::headless::HeadlessHost>(screen);
                                  // The plain pointer is taken while host still holds the object;
                                  // after the move it would be null.
                                  made = host.get();
                                  return std::unique_ptr<host::Host>(std::move(host));
                                }}};
  std::string error;
  if (!WinOpenDesktop(hosts, &error)) throw std::logic_error("headless: " + error);
  return *made;
}

}  // namespace platform::harness
