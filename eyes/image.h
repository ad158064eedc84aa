// The off-screen image of the eyes: all eye drawing goes into it, and the window gets copies.
#pragma once

#include "platform/types.h"

extern HDC hdcMemory;
extern HPS hpsMemory;
extern HBITMAP hbmMemory;
extern SIZEL sizlMemory;
extern BOOL fImageValid;

// Makes the image anew at the eyes window's current size, releasing the previous one.
void CreateMemoryBitmap(HWND hwnd, HPS hpsWindow);
// Throws the composed image away, so that the next tick composes it afresh; unless fNoInvalidate,
// the whole window is invalidated too.
void InvalidateEyes(HWND hwnd, BOOL fNoInvalidate);
