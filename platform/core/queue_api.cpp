// The anchor block, the one message queue, the message loop, hooks and timers.
#include "platform/core/host_events.h"
#include "platform/core/layer_instance.h"
#include "platform/core/message_pump.h"
#include "platform/core/messaging.h"
#include "platform/core/scale_change.h"
#include "platform/core/window_lifecycle.h"
#include "platform/gpi/graphics_module.h"
#include "platform/gpi/window_target.h"
#include "platform/window.h"

namespace platform::core {
void EndLayer();  // layer.cpp
}

using namespace platform::core;

HAB WinInitialize(USHORT) {
  Layer* layer = CurrentLayer();
  if (!layer || layer->initialized) return NULLHANDLE;
  // RunningLayer gives nullptr until this is set, so the calls below that begin with it fail
  // before WinInitialize. A second WinInitialize on the same layer is refused.
  layer->initialized = true;
  TakeDesktopScale(*layer);
  RefreshInfoSeg(*layer);
  return kTheAnchorBlock;
}

// Ends the layer: presentation spaces still held are released, every window left is destroyed
// without messages, and the host goes. A new host may then be installed.
BOOL WinTerminate(HAB hab) {
  Layer* layer = RunningLayer();
  if (!layer || hab != kTheAnchorBlock) return FALSE;
  // These go straight to DestroyWindowPS and not through TakeBack, so what an unfinished paint has
  // drawn is not shown.
  for (const auto& [hps, handedOut] : layer->windowPS) platform::gpi::DestroyWindowPS(hps);
  layer->windowPS.clear();
  DestroyAllQuietly(*layer);
  // The graphics settings are reached without the layer and would outlast it, so they are put back
  // for the next one.
  platform::gpi::Graphics().setFontPixelSize(platform::gpi::Font::kPixelSize);
  platform::gpi::Graphics().setSmoothEdges(false);
  // Comes last, since the steps above still use the layer; the pointer must not be used after
  // this.
  EndLayer();
  return TRUE;
}

HMQ WinCreateMsgQueue(HAB hab, SHORT) {
  Layer* layer = RunningLayer();
  if (!layer || hab != kTheAnchorBlock || layer->queueCreated) return NULLHANDLE;
  layer->queueCreated = true;
  return kTheQueue;
}

// The hook ends with the queue.
BOOL WinDestroyMsgQueue(HMQ hmq) {
  Layer* layer = RunningLayer();
  if (!layer || hmq != kTheQueue || !layer->queueCreated) return FALSE;
  // Lets WinCreateMsgQueue succeed again, which it refuses while a queue exists.
  layer->queueCreated = false;
  layer->inputHook = nullptr;
  return TRUE;
}

BOOL WinGetMsg(HAB, QMSG* pqmsg, HWND hwndFilter, USHORT msgFilterFirst, USHORT msgFilterLast) {
  Layer* layer = RunningLayer();
  if (!layer || !pqmsg) return FALSE;
  // The result can be ignored: when asked to wait, NextMessage returns only once it has filled in
  // a message.
  NextMessage(*layer, *pqmsg, {hwndFilter, msgFilterFirst, msgFilterLast}, true, true);
  return pqmsg->msg == WM_QUIT ? FALSE : TRUE;
}

BOOL WinPeekMsg(HAB, QMSG* pqmsg, HWND hwndFilter, USHORT msgFilterFirst, USHORT msgFilterLast, USHORT fs) {
  Layer* layer = RunningLayer();
  if (!layer || !pqmsg) return FALSE;
  // Without PM_REMOVE the message stays where it is and the input hook does not see it. FALSE
  // leaves *pqmsg as it was.
  return NextMessage(*layer, *pqmsg, {hwndFilter, msgFilterFirst, msgFilterLast}, (fs & PM_REMOVE) != 0, false) ? TRUE
                                                                                                                : FALSE;
}

MRESULT WinDispatchMsg(HAB, QMSG* pqmsg) {
  Layer* layer = RunningLayer();
  if (!layer || !pqmsg) return nullptr;
  // Only the window, the message and its two parameters reach the procedure; the time and pointer
  // position stay in the QMSG.
  return Send(*layer, pqmsg->hwnd, pqmsg->msg, pqmsg->mp1, pqmsg->mp2);
}

BOOL WinPostMsg(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  Layer* layer = RunningLayer();
  if (!layer) return FALSE;
  return Post(*layer, hwnd, msg, mp1, mp2) ? TRUE : FALSE;
}

MRESULT WinSendMsg(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  Layer* layer = RunningLayer();
  return layer ? Send(*layer, hwnd, msg, mp1, mp2) : nullptr;
}

// One input hook on the one queue; a second call replaces it.
BOOL WinSetHook(HAB hab, HMQ hmq, SHORT iHook, PFNINPUTHOOK pfnHook, HMODULE) {
  Layer* layer = RunningLayer();
  if (!layer || hab != kTheAnchorBlock || hmq != kTheQueue || iHook != HK_INPUT || !pfnHook) return FALSE;
  layer->inputHook = pfnHook;
  return TRUE;
}

BOOL WinReleaseHook(HAB hab, HMQ hmq, SHORT iHook, PFNINPUTHOOK pfnHook, HMODULE) {
  Layer* layer = RunningLayer();
  // The caller must name the hook now set, so one that has been replaced cannot remove its
  // successor.
  if (!layer || hab != kTheAnchorBlock || hmq != kTheQueue || iHook != HK_INPUT || layer->inputHook != pfnHook)
    return FALSE;
  layer->inputHook = nullptr;
  return TRUE;
}

// Low word: what waits now. High word: what has come since the previous call.
ULONG WinQueryQueueStatus(HWND) {
  Layer* layer = RunningLayer();
  if (!layer) return 0;
  USHORT now = QueueStatus(*layer);
  // Bits set now that were clear at the previous call. With 1 before and 3 now, fresh is 2 and the
  // result 0x00020003. A kind that was already waiting then does not count as fresh, even if more
  // of it has come.
  USHORT fresh = now & ~layer->lastQueueStatus;
  layer->lastQueueStatus = now;
  return static_cast<ULONG>(now) | (static_cast<ULONG>(fresh) << 16);
}

USHORT WinStartTimer(HAB, HWND hwnd, USHORT idTimer, USHORT dtTimeout) {
  Layer* layer = RunningLayer();
  if (!layer || (hwnd != NULLHANDLE && !layer->windows.findOwn(hwnd))) return 0;
  // The start time must come from monotonicMs, the clock the pump compares deadlines with.
  // NULLHANDLE is accepted as the window; any other handle must be a window of ours.
  layer->timers.start(hwnd, idTimer, dtTimeout, layer->host().monotonicMs());
  return idTimer;
}

BOOL WinStopTimer(HAB, HWND hwnd, USHORT idTimer) {
  Layer* layer = RunningLayer();
  return layer && layer->timers.stop(hwnd, idTimer) ? TRUE : FALSE;
}
