// What the layer keeps for one window of ours and for one window class.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "platform/host/host.h"
#include "platform/host/region.h"
#include "platform/window.h"

namespace platform::core {

struct WindowClass {
  std::string name;
  PFNWP proc = nullptr;
  ULONG style = 0;  // CS_ flags
  USHORT cbWindowData = 0;
  bool builtin = false;
};

// Window words of the frame kind (QWS_XRESTORE .. QWS_YMINIMIZE), kept for every window.
inline constexpr int kFrameWordCount = 6;
inline constexpr USHORT kChosenBySystem = 0xFFFF;  // icon position left to the window system

struct Window {
  HWND hwnd = NULLHANDLE;
  HWND parent = NULLHANDLE;
  HWND owner = NULLHANDLE;
  std::vector<HWND> children;  // z-order from the bottom to the top
  const WindowClass* windowClass = nullptr;
  PFNWP proc = nullptr;
  USHORT id = 0;
  ULONG style = 0;  // WS_ flags and the class's own low bits
  std::string text;
  LONG x = 0;  // lower-left corner in the parent's coordinates
  LONG y = 0;
  LONG cx = 0;
  LONG cy = 0;
  std::array<USHORT, kFrameWordCount> frameWords{0, 0, 0, 0, kChosenBySystem, kChosenBySystem};
  std::vector<std::byte> words;                        // the class's window words
  std::map<ULONG, std::vector<std::byte>> presParams;  // WinSetPresParam, by PP_ id
  Region update;                                       // window coordinates
  host::SurfaceId surface = 0;                         // top-level windows only
  bool notifyDestroy = false;                          // WinRegisterWindowDestroy
  bool destroying = false;

  RECTL rect() const { return {0, 0, cx, cy}; }
  RECTL rectInParent() const { return {x, y, x + cx, y + cy}; }
  bool visible() const { return (style & WS_VISIBLE) != 0; }
  bool minimized() const { return (style & WS_MINIMIZED) != 0; }
};

}  // namespace platform::core
