// A memory presentation space with a bitmap of a given size, for the graphics tests.
#pragma once

#include <cstdint>

#include "platform/gpi/canvas.h"
#include "platform/gpi/color_table.h"
#include "platform/gpi/graphics_module.h"
#include "platform/graphics.h"
#include "platform/window.h"

// Owns a device context, a space and a bitmap set in it, which the tests use directly through the
// public handles.
class MemoryImage {
 public:
  MemoryImage(int width, int height) {
    hdc = DevOpenDC(0, OD_MEMORY, "*", 0, nullptr, NULLHANDLE);
    const SIZEL size{width, height};
    hps = GpiCreatePS(0, hdc, &size, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
    const BITMAPINFOHEADER header{12, static_cast<USHORT>(width), static_cast<USHORT>(height), 1, 32};
    hbm = GpiCreateBitmap(hps, &header, 0, nullptr, nullptr);
    GpiSetBitmap(hps, hbm);
  }
  ~MemoryImage() {
    // The space goes first, because it keeps the context open and the bitmap from being deleted.
    GpiDestroyPS(hps);
    DevCloseDC(hdc);
    GpiDeleteBitmap(hbm);
  }
  // A copy would release the same three handles a second time.
  MemoryImage(const MemoryImage&) = delete;
  MemoryImage& operator=(const MemoryImage&) = delete;

  // The RGB of the pel at (x, y), origin bottom-left.
  std::uint32_t rgb(LONG x, LONG y) const {
    // Reads the stored pels directly, so checks do not depend on the drawing calls under test.
    const platform::host::PixelBuffer& pixels = platform::gpi::Graphics().bitmaps.find(hbm)->pixels();
    return platform::gpi::PelRow(pixels, y)[x] & 0xFFFFFF;
  }
  bool is(LONG x, LONG y, LONG color) const { return rgb(x, y) == platform::gpi::RgbFromColorIndex(color); }

  void fill(LONG color) {
    // Larger than the test images, and cut to the bitmap. A clip path limits the fill too.
    const RECTL all{0, 0, 0x7FFF, 0x7FFF};
    WinFillRect(hps, &all, color);
  }

  HDC hdc = NULLHANDLE;
  HPS hps = NULLHANDLE;
  HBITMAP hbm = NULLHANDLE;
};
