/*
 * Turns a picture's rows of characters into pels through its colour table; the constructor does
 * all the work and pixels() only describes the result.
 */
#include "platform/core/picture_image.h"

#include <cstring>

namespace platform::core {

namespace {

// The colour-table entry a row character names, or -1 for a transparent pel.
int ColorIndex(char pel) {
  if (pel >= '0' && pel <= '9') return pel - '0';
  if (pel >= 'A' && pel <= 'F') return pel - 'A' + 10;
  return -1;
}

}  // namespace

// The size of pels_ is computed from width_ and height_, so those two must stay declared before
// it.
PictureImage::PictureImage(const PICTURE& picture)
    : width_(picture.cx), height_(picture.cy), pels_(static_cast<std::size_t>(width_) * height_, 0) {
  for (int y = 0; y < height_; ++y) {
    const char* row = picture.apszRows[y];
    const std::size_t length = std::strlen(row);
    // A row shorter than the width leaves its remaining pels transparent.
    for (int x = 0; x < width_ && static_cast<std::size_t>(x) < length; ++x) {
      const int index = ColorIndex(row[x]);
      if (index < 0) continue;
      const RGB2& color = picture.argbColors[index];
      // Alpha is full here, so the premultiplied colour equals the plain one.
      pels_[static_cast<std::size_t>(y) * width_ + x] =
          0xFF000000u | (std::uint32_t{color.bRed} << 16) | (std::uint32_t{color.bGreen} << 8) | color.bBlue;
    }
  }
}

// The buffer points into pels_, so it is good only while this image lives.
host::PixelBuffer PictureImage::pixels() { return host::PixelBuffer{pels_.data(), width_, height_, width_ * 4}; }

}  // namespace platform::core
