#include "app/window_info.h"

#include "platform/window.h"

void BuildWindowInfo(WINDOWINFO* pwi, const RECTL* prclFrame, ULONG flStyle, USHORT usXRestore, USHORT usYRestore,
                     USHORT usCxRestore, USHORT usCyRestore, USHORT usXMinimize, USHORT usYMinimize) {
  pwi->rclRestore = *prclFrame;
  pwi->flState = 0;

  // A minimized or maximized frame is stored with the rectangle it returns to. The words are
  // widened without sign: a restore position of -100 is stored as 65436, and its low 16 bits,
  // which are all that readers use, give -100 back.
  if (flStyle & (WS_MINIMIZED | WS_MAXIMIZED)) {
    pwi->rclRestore.xLeft = static_cast<LONG>(usXRestore);
    pwi->rclRestore.yBottom = static_cast<LONG>(usYRestore);
    pwi->rclRestore.xRight = pwi->rclRestore.xLeft + static_cast<LONG>(usCxRestore);
    pwi->rclRestore.yTop = pwi->rclRestore.yBottom + static_cast<LONG>(usCyRestore);
    pwi->flState = (flStyle & WS_MINIMIZED) ? WS_MINIMIZED : WS_MAXIMIZED;
  }

  pwi->xMinimize = static_cast<SHORT>(usXMinimize);
  pwi->yMinimize = static_cast<SHORT>(usYMinimize);
}
