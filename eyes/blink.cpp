#include "eyes/blink.h"

#include <cstdint>
#include <cstdlib>

#include "app/globals.h"
#include "app/settings.h"
#include "eyes/drawing.h"
#include "eyes/image.h"
#include "eyes/layout.h"
#include "platform/base.h"
#include "platform/graphics.h"
#include "platform/window.h"

BYTE bNextBlinkSecond = 0;
BYTE bLastSecond = 1;
USHORT usButton2State = 0;

// Marks a second in which a timed blink has happened.
static constexpr BYTE SECOND_BLINKED = 101;
static constexpr BYTE BLINK_NEVER = 0;
static constexpr BYTE BLINK_RANDOM = 255;
static constexpr USHORT BUTTON_DOWN = 0x8000;

// How long each frame of a blink stays on the screen: a closing third, and the shut eyes.
static constexpr ULONG MS_CLOSING_FRAME = 40;
static constexpr ULONG MS_SHUT = 60;

static BOOL EyeSelected(USHORT fsEyes, LONG iEye) { return (fsEyes & (1 << iEye)) != 0; }

static void CopyToWindow(HPS hps, const RECTL* prcl) {
  POINTL ptlDst = {prcl->xLeft, prcl->yBottom};
  WinDrawBitmap(hps, hbmMemory, prcl, &ptlDst, 0, 0, DBM_IMAGEATTRS);
}

// One frame of the closing lids: the band from yBottom to yTop of each selected eye, drawn in the
// lid colour (the clip path keeps it to the eyeballs), then shown.
static void DrawLidFrame(HPS hps, USHORT fsEyes, LONG yBottom, LONG yTop) {
  for (LONG iEye = 0; iEye < 2; iEye++) {
    if (!EyeSelected(fsEyes, iEye)) continue;
    POINTL ptlFrom = {arclEye[iEye].xLeft, yBottom};
    POINTL ptlTo = {arclEye[iEye].xRight, yTop};
    GpiMove(hpsMemory, &ptlFrom);
    GpiBox(hpsMemory, DRO_FILL, &ptlTo, 0, 0);
  }
  for (LONG iEye = 0; iEye < 2; iEye++) {
    if (!EyeSelected(fsEyes, iEye)) continue;
    RECTL rcl = {arclEye[iEye].xLeft, yBottom, arclEye[iEye].xRight, yTop};
    CopyToWindow(hps, &rcl);
  }
}

void BlinkEyes(HWND hwnd, HPS hps, USHORT fsEyes) {
  GpiSetColor(hpsMemory, eyecolors.clrEyelid);

  LONG yB = arclEye[0].yBottom;
  LONG t1 = yB + (4 * arcpEye.lQ) / 3;
  LONG t2 = yB + (2 * arcpEye.lQ) / 3;
  // Each frame is given time on the screen: drawn back to back, the closed eyes would last
  // well under a millisecond and no screen would ever show them.
  DrawLidFrame(hps, fsEyes, t1, arclEye[0].yTop);
  DosSleep(MS_CLOSING_FRAME);
  DrawLidFrame(hps, fsEyes, t2, t1);
  DosSleep(MS_CLOSING_FRAME);
  DrawLidFrame(hps, fsEyes, yB, t2);
  DosSleep(MS_SHUT);

  // Open: the still picture again, and the moving parts towards the pointer. The other eye of a
  // wink is not copied, so it stays on the screen as it was.
  ComposeEyes(hwnd, hpsMemory);
  POINTL ptl;
  WinQueryPointerPos(HWND_DESKTOP, &ptl);
  for (LONG iEye = 0; iEye < 2; iEye++) {
    if (EyeSelected(fsEyes, iEye)) DrawEye(hwnd, iEye, &ptl, TRUE);
  }
  for (LONG iEye = 0; iEye < 2; iEye++) {
    if (EyeSelected(fsEyes, iEye)) CopyToWindow(hps, &arclEye[iEye]);
  }
}

USHORT ChooseWinkingEye(const POINTL* pptl) {
  // In 64 bits: the squares of distances to eyes far off the screen do not fit in a LONG.
  std::int64_t dx0 = std::int64_t{pptl->x} - aptlEyeCenterScreen[0].x;
  std::int64_t dy0 = std::int64_t{pptl->y} - aptlEyeCenterScreen[0].y;
  std::int64_t dx1 = std::int64_t{pptl->x} - aptlEyeCenterScreen[1].x;
  std::int64_t dy1 = std::int64_t{pptl->y} - aptlEyeCenterScreen[1].y;
  std::int64_t d0 = dx0 * dx0 + dy0 * dy0;
  std::int64_t d1 = dx1 * dx1 + dy1 * dy1;
  return d0 > d1 ? EYE_RIGHT : EYE_LEFT;
}

MRESULT Button2Down(HWND hwnd) {
  // Eyes that cannot be seen do not blink; they are composed afresh when they show again.
  if (!WinIsWindowShowing(hwnd)) {
    InvalidateEyes(hwnd, FALSE);
    return 0;
  }
  // A repaint is pending: the press is dropped.
  if (static_cast<USHORT>(WinQueryQueueStatus(HWND_DESKTOP)) & QS_PAINT) return 0;
  // So is one that comes after the repaint but before the tick that shows the whole image again:
  // a blink would compose the image and copy only the eyes, and the rest of the window would
  // never be shown again.
  if (hpsMemory != NULLHANDLE && !fImageValid) return 0;

  HPS hps = WinGetPS(hwnd);
  if (hps == NULLHANDLE) return 0;

  usButton2State = BUTTON_DOWN;
  if (hpsMemory != NULLHANDLE) {
    if (!eyeoptions.fWink) {
      BlinkEyes(hwnd, hps, EYE_BOTH);
    } else {
      POINTL ptl;
      if (WinQueryPointerPos(HWND_DESKTOP, &ptl)) {
        BlinkEyes(hwnd, hps, ChooseWinkingEye(&ptl));
      }
    }
  }
  WinReleasePS(hps);
  return 0;
}

// A press the window did receive has already left BUTTON_DOWN here, so it is not acted on twice;
// a button held down is one press.
BOOL PollButton2(HWND hwnd, HPS hps) {
  USHORT usPrevious = usButton2State;
  usButton2State = static_cast<USHORT>(WinGetKeyState(HWND_DESKTOP, VK_BUTTON2)) & ~1u;
  if ((usButton2State & BUTTON_DOWN) && usButton2State != usPrevious) {
    WinReleasePS(hps);
    WinSendMsg(hwnd, WM_BUTTON2DOWN, MPVOID, MPVOID);
    return TRUE;
  }
  return FALSE;
}

// SECOND_BLINKED stays while the clock still shows the due second, so that a blink due again in
// the same second (every 60 seconds, or a random pick of this second) waits a full minute.
void TrackClockSecond() {
  BYTE bSecond = pGlobalInfo->seconds;
  if (bLastSecond == SECOND_BLINKED && bNextBlinkSecond == bSecond) return;
  bLastSecond = bSecond;
}

// The next blink is due the interval after the second that was due, not after the blink itself.
void TimedBlink(HWND hwnd, HPS hps) {
  BYTE bBlinkSeconds = eyeoptions.bBlinkSeconds;
  if (bBlinkSeconds == BLINK_NEVER || bNextBlinkSecond != bLastSecond) return;

  BlinkEyes(hwnd, hps, EYE_BOTH);
  if (bBlinkSeconds == BLINK_RANDOM) {
    bNextBlinkSecond = static_cast<BYTE>(std::rand() % 60);
  } else {
    bNextBlinkSecond = static_cast<BYTE>(static_cast<USHORT>(bBlinkSeconds + bNextBlinkSecond) % 60);
  }
  bLastSecond = SECOND_BLINKED;
}
