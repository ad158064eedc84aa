// Presentation parameters: colours (and the like) a window is told to draw with, kept per window.
#include <algorithm>
#include <cstring>

#include "platform/core/layer_instance.h"
#include "platform/core/messaging.h"
#include "platform/window.h"

using namespace platform::core;

BOOL WinSetPresParam(HWND hwnd, ULONG id, ULONG cbParam, PVOID pbParam) {
  Layer* layer = RunningLayer();
  Window* w = layer ? layer->windows.findOwn(hwnd) : nullptr;
  if (!w || id == 0 || cbParam == 0 || !pbParam) return FALSE;
  const auto* bytes = static_cast<const std::byte*>(pbParam);
  w->presParams[id].assign(bytes, bytes + cbParam);
  // The window draws itself anew in its new colours.
  Send(*layer, hwnd, WM_PRESPARAMCHANGED, MPFROMLONG(id), nullptr);
  return TRUE;
}

ULONG WinQueryPresParam(HWND hwnd, ULONG id, ULONG cbParamMax, PVOID pbParam) {
  Layer* layer = RunningLayer();
  Window* w = layer ? layer->windows.findOwn(hwnd) : nullptr;
  if (!w || !pbParam) return 0;
  auto it = w->presParams.find(id);
  if (it == w->presParams.end()) return 0;
  const ULONG n = std::min<ULONG>(cbParamMax, static_cast<ULONG>(it->second.size()));
  std::memcpy(pbParam, it->second.data(), n);
  return n;
}
