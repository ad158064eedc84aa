// Glinter: a pair of eyes on the desktop that follow the mouse pointer.
#include <iostream>
#include <string>

#include "app/startup.h"
#include "app/terminal_switches.h"
#include "platform/display.h"

int main(int argc, char* argv[]) {
  if (AnswerTerminalSwitch(argc, argv, std::cout)) return std::cout.flush() ? 0 : 1;
  std::string error;
  if (!WinOpenDesktop(&error)) {
    std::cerr << "glinter: " << error << '\n';
    return 2;
  }
  StartUp(argc, argv);
  RunMessageLoop();
  ShutDown();
  return 0;
}
