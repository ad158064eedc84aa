// The eyes close and open again: both (a blink) or one (a wink). Blinks come on the clock at the
// chosen interval and from mouse button 2, which may wink the eye nearer the pointer instead.
#pragma once

#include "platform/types.h"

// The second of the minute (0-59) at which the next timed blink is due.
extern BYTE bNextBlinkSecond;
// The clock second seen at the latest tick; 101 after a timed blink, and kept at 101 while the
// clock still shows the second that is due next.
extern BYTE bLastSecond;
// Mouse button 2 as the latest tick saw it: 0 up, 0x8000 down; 0x8000 after each WM_BUTTON2DOWN.
extern USHORT usButton2State;

// Eye selections.
inline constexpr USHORT EYE_LEFT = 1;
inline constexpr USHORT EYE_RIGHT = 2;
inline constexpr USHORT EYE_BOTH = 3;

// Closes the selected eyes in three frames from the top, then draws them open again.
void BlinkEyes(HWND hwnd, HPS hps, USHORT fsEyes);
// WM_BUTTON2DOWN of the eyes window: blink, or wink the eye nearer the pointer.
MRESULT Button2Down(HWND hwnd);
// The tick's look at button 2: a press that reached the eyes window as no message is acted on here.
// TRUE when it acted; hps is then released and the tick does nothing more.
BOOL PollButton2(HWND hwnd, HPS hps);
// The tick's look at the clock.
void TrackClockSecond();
// The tick's timed blink, when the due second has come.
void TimedBlink(HWND hwnd, HPS hps);
// The eye whose centre is nearer the pointer (screen coordinates): EYE_RIGHT, or EYE_LEFT on a tie.
USHORT ChooseWinkingEye(const POINTL* pptl);
