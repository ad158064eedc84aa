/*
 * Copies button 2 presses to hwndClient synchronously, before their own target gets them.
 */
#include "app/input_hook.h"

#include "app/globals.h"
#include "platform/window.h"

BOOL INPUTHOOK(HAB, QMSG* pqmsg, USHORT) {
  if (fHookActive && pqmsg->msg == WM_BUTTON2DOWN) {
    WinSendMsg(hwndClient, WM_BUTTON2DOWN, pqmsg->mp1, pqmsg->mp2);
  }
  return FALSE;
}
