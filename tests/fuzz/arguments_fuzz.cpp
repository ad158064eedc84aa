// Any command line: the switches set exactly the flags that the letters ask for. The input is split
// at zero bytes into the program name and the arguments. "?" ends the process, so the command line
// is cut just before the first "?" of an argument; the program name is never examined, so a "?"
// there stays and must not be reached.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/arguments.h"
#include "platform/base.h"
#include "platform/window.h"

// The parser reaches these only for a "?" that this target let through: the program name's.
[[noreturn]] static void ReadForbiddenQuestionMark() {
  std::fprintf(stderr, "arguments_fuzz: the parser acted on a '?' it must not read\n");
  std::abort();
}
void DosExit(USHORT, USHORT) { ReadForbiddenQuestionMark(); }
USHORT WinDlgBox(HWND, HWND, PFNWP, HMODULE, USHORT, PVOID) { ReadForbiddenQuestionMark(); }
MRESULT WinDefDlgProc(HWND, USHORT, MPARAM, MPARAM) { ReadForbiddenQuestionMark(); }

namespace {

struct Flags {
  BOOL noHide = 0, frameShown = 0, frameHidden = 0, top = 0, transparent = 0, bloodshot = 0;
  bool operator==(const Flags&) const = default;
};

// The switches as the user documentation states them.
Flags Expected(const std::vector<std::string>& arguments) {
  Flags flags;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    std::string_view argument = arguments[i];
    if (!argument.empty() && (argument[0] == '-' || argument[0] == '/')) argument.remove_prefix(1);
    for (char c : argument) {
      switch (c) {
        case 'd':
        case 'D': flags.noHide = 1; break;
        case 'f':
        case 'F':
          flags.frameShown = 1;
          flags.frameHidden = 0;
          break;
        case 'h':
        case 'H':
          flags.frameHidden = 1;
          flags.frameShown = 0;
          break;
        case 't':
        case 'T': flags.top = 1; break;
        case 'x':
        case 'X': flags.transparent = 1; break;
        case 'b':
        case 'B': flags.bloodshot = 1; break;
        default: break;
      }
    }
  }
  return flags;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> arguments(1);
  for (std::size_t i = 0; i < size; ++i) {
    const char c = static_cast<char>(data[i]);
    if (c == '\0')
      arguments.emplace_back();
    else
      arguments.back() += c;
  }
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::size_t help = arguments[i].find('?');
    if (help == std::string::npos) continue;
    arguments[i].resize(help);
    arguments.resize(i + 1);
  }

  fArgNoHide = fArgFrameShown = fArgFrameHidden = fArgTop = fArgTransparent = fArgBloodshot = 0;
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  ParseArguments(static_cast<int>(arguments.size()), argv.data());

  const Flags got{fArgNoHide, fArgFrameShown, fArgFrameHidden, fArgTop, fArgTransparent, fArgBloodshot};
  if (!(got == Expected(arguments))) {
    std::fprintf(stderr, "arguments_fuzz: the flags differ from what the switches ask for\n");
    std::abort();
  }
  return 0;
}
