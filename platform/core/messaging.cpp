/*
 * Delivers messages either by calling the window's procedure at once or by queueing them with the
 * host's time; both look the window up among ours first.
 */
#include "platform/core/messaging.h"

#include <cstring>

namespace platform::core {

MRESULT Send(Layer& layer, HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  Window* w = layer.windows.findOwn(hwnd);
  // A null result therefore also stands for a window that is gone or has no procedure.
  if (!w || !w->proc) return nullptr;
  PFNWP proc = w->proc;  // the record may go away while the procedure runs
  return proc(hwnd, msg, mp1, mp2);
}

bool Post(Layer& layer, HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2, POINTL pointer) {
  if (hwnd != NULLHANDLE && !layer.windows.findOwn(hwnd)) return false;
  QMSG q{hwnd, msg, mp1, mp2, static_cast<ULONG>(layer.host().monotonicMs()), pointer};
  if (msg == WM_MOUSEMOVE)
    layer.queue.postMouseMove(q);
  else
    layer.queue.post(q);
  return true;
}

std::vector<HWND> TopLevelFrames(Layer& layer) {
  std::vector<HWND> out;
  // The children's own order is kept, which is what gives the result its stacking order.
  for (HWND child : layer.windows.desktop().children) {
    Window* w = layer.windows.find(child);
    if (w && w->windowClass && (w->windowClass->style & CS_FRAME)) out.push_back(child);
  }
  return out;
}

}  // namespace platform::core
