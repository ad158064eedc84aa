// The off-screen image of the eyes: a memory bitmap the size of the eyes window, its device context
// and presentation space, and whether it holds a composed picture.
#include "eyes/image.h"

#include "app/globals.h"
#include "platform/graphics.h"
#include "platform/window.h"

HDC hdcMemory = NULLHANDLE;
HPS hpsMemory = NULLHANDLE;
HBITMAP hbmMemory = NULLHANDLE;
SIZEL sizlMemory = {0, 0};
BOOL fImageValid = FALSE;

// Releases the image's presentation space, device context and bitmap, in this order.
static void ReleaseMemoryBitmap() {
  if (hpsMemory != NULLHANDLE) {
    GpiDestroyPS(hpsMemory);
  }
  if (hdcMemory != NULLHANDLE) {
    DevCloseDC(hdcMemory);
  }
  if (hbmMemory != NULLHANDLE) {
    GpiDeleteBitmap(hbmMemory);
  }
  hpsMemory = NULLHANDLE;
  hdcMemory = NULLHANDLE;
  hbmMemory = NULLHANDLE;
}

void CreateMemoryBitmap(HWND hwnd, HPS hpsWindow) {
  SWP swp = {};
  LONG alFormat[2] = {0, 0};
  BITMAPINFOHEADER bmih;

  if (hpsMemory != NULLHANDLE) {
    ReleaseMemoryBitmap();
  }

  WinQueryWindowPos(hwnd, &swp);
  sizlMemory.cx = swp.cx;
  sizlMemory.cy = swp.cy;

  // A window with no width or no height gets no image, so that nothing is drawn for it; the
  // bitmap header holds 16-bit sizes, so a larger window gets none either rather than a smaller
  // bitmap that the drawing would overrun.
  if (sizlMemory.cx <= 0 || sizlMemory.cy <= 0 || sizlMemory.cx > 0xFFFF || sizlMemory.cy > 0xFFFF) {
    return;
  }

  hdcMemory = DevOpenDC(hab, OD_MEMORY, "*", 0, nullptr, NULLHANDLE);
  hpsMemory = GpiCreatePS(hab, hdcMemory, &sizlMemory, PU_PELS | GPIT_MICRO | GPIA_ASSOC);

  GpiQueryDeviceBitmapFormats(hpsWindow, 2, alFormat);

  bmih.cbFix = 12;
  bmih.cx = static_cast<USHORT>(sizlMemory.cx);
  bmih.cy = static_cast<USHORT>(sizlMemory.cy);
  bmih.cPlanes = static_cast<USHORT>(alFormat[0]);
  bmih.cBitCount = static_cast<USHORT>(alFormat[1]);
  hbmMemory = GpiCreateBitmap(hpsWindow, &bmih, 0, nullptr, nullptr);

  // Without a bitmap there is nothing to draw on: no image at all, so that the eyes window draws
  // nothing, as when the presentation space could not be made.
  if (hpsMemory == NULLHANDLE || hbmMemory == NULLHANDLE) {
    ReleaseMemoryBitmap();
    return;
  }

  GpiSetBitmap(hpsMemory, hbmMemory);
}

void InvalidateEyes(HWND hwnd, BOOL fNoInvalidate) {
  fImageValid = FALSE;

  if (hpsMemory != NULLHANDLE) {
    GpiSetClipPath(hpsMemory, 0, SCP_RESET);
  }

  if (!fNoInvalidate) {
    WinInvalidateRect(hwnd, nullptr, TRUE);
  }
}
