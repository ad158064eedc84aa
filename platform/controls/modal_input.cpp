/*
 * Fetches messages for all windows of the thread and sorts them: mouse messages and key presses go
 * to the ModalInput, the rest to their own windows. Ended() is checked before each fetch, so a
 * handler that calls End() leaves later messages in the queue.
 */
#include "platform/controls/modal_input.h"

#include "platform/core/toolkit.h"
#include "platform/window.h"

namespace platform::controls {

namespace {

bool IsMouseMessage(USHORT msg) { return msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST; }

// Mouse points are relative to qmsg.hwnd, and signed, so they may lie outside it.
POINTL ScreenPointOf(const QMSG& qmsg) {
  POINTL ptl{static_cast<SHORT>(SHORT1FROMMP(qmsg.mp1)), static_cast<SHORT>(SHORT2FROMMP(qmsg.mp1))};
  WinMapWindowPoints(qmsg.hwnd, HWND_DESKTOP, &ptl, 1);
  return ptl;
}

}  // namespace

bool RunModalInput(ModalInput& input) {
  const HAB hab = core::AnchorBlock();
  QMSG qmsg{};
  while (!input.Ended()) {
    if (!WinGetMsg(hab, &qmsg, NULLHANDLE, 0, 0)) {
      WinPostMsg(NULLHANDLE, WM_QUIT, qmsg.mp1, qmsg.mp2);
      return false;
    }
    if (IsMouseMessage(qmsg.msg)) {
      input.OnMouse(qmsg.msg, ScreenPointOf(qmsg));
    } else if (qmsg.msg == WM_CHAR) {
      const USHORT fs = SHORT1FROMMP(qmsg.mp1);
      if (fs & KC_KEYUP) continue;
      const char32_t ch = (fs & KC_CHAR) ? SHORT1FROMMP(qmsg.mp2) : 0;
      const USHORT vkey = (fs & KC_VIRTUALKEY) ? SHORT2FROMMP(qmsg.mp2) : 0;
      input.OnKey(fs, ch, vkey);
    } else {
      WinDispatchMsg(hab, &qmsg);
    }
  }
  return true;
}

}  // namespace platform::controls
