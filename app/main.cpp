// Glinter: a pair of eyes on the desktop that follow the mouse pointer.
#include <iostream>
#include <optional>
#include <string>

#include "app/startup.h"
#include "app/terminal_switches.h"
#include "platform/display.h"
#include "platform/host/x11/x11_host.h"

int main(int argc, char* argv[]) {
  if (std::optional<int> status = AnswerTerminalSwitch(argc, argv, std::cout, std::cerr)) {
    return std::cout.flush() ? *status : 1;
  }
  std::string error;
  const DESKTOPHOST hosts[] = {platform::host::x11::X11Desktop()};
  if (!WinOpenDesktop(hosts, &error)) {
    std::cerr << "glinter: " << error << '\n';
    return 2;
  }
  StartUp(argc, argv);
  RunMessageLoop();
  // A lost display is no way for the user to end the program: the settings are saved as on a
  // close, but whoever started it hears why it ended.
  const bool desktopLost = WinQueryDesktopLost();
  ShutDown();
  if (desktopLost) {
    std::cerr << "glinter: the X display was lost (its server ended or the connection broke)\n";
    return 3;
  }
  return 0;
}
