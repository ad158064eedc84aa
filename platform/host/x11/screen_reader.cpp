/*
 * Copies a rectangle of the root window into the caller's pixel buffer and makes the copied pixels
 * opaque. The area is clipped to the screen and then to the buffer; the result is false when
 * nothing remains or the server gives no image. Pixels of the buffer outside the clipped area keep
 * their old contents.
 */
#include "platform/host/x11/screen_reader.h"

#include <X11/Xutil.h>

#include <bit>
#include <cstring>
#include <memory>

#include "platform/host/x11/coordinates.h"

namespace platform::host::x11 {
namespace {

struct ImageDeleter {
  void operator()(XImage* image) const { XDestroyImage(image); }
};

constexpr int kNativeByteOrder = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;

}  // namespace

bool ReadScreen(const Connection& connection, const Rect& screenRect, const PixelBuffer& out) {
  if (!out.data) return false;
  const SIZEL screen = connection.screenSize();
  const XRect wanted = ToX(screenRect, screen.cy);
  XRect part = Clip(wanted, screen.cx, screen.cy);
  // Never write outside out, whatever size it was given.
  part = Clip({part.x - wanted.x, part.y - wanted.y, part.width, part.height}, out.width, out.height);
  if (part.width == 0) return false;
  // part is now relative to the wanted rectangle, so it indexes the buffer directly, and adding
  // wanted gives the screen position. With wanted.x -10 and part.x 10, screen column 0 lands in
  // buffer column 10.
  const int left = wanted.x + part.x;
  const int top = wanted.y + part.y;
  std::unique_ptr<XImage, ImageDeleter> image(
      XGetImage(connection.display(), connection.root(), left, top, part.width, part.height, AllPlanes, ZPixmap));
  if (!image) return false;
  // Only 32-bit pixels in our byte order can be read as words; XGetPixel handles other layouts,
  // more slowly.
  const bool direct = image->bits_per_pixel == 32 && image->byte_order == kNativeByteOrder;
  for (int y = 0; y < part.height; ++y) {
    // The stride counts bytes, so the row is found through a byte pointer before part.x is added
    // in pixels.
    auto* row = reinterpret_cast<std::uint32_t*>(reinterpret_cast<unsigned char*>(out.data) +
                                                 static_cast<std::ptrdiff_t>(part.y + y) * out.stride) +
                part.x;
    if (direct) {
      const auto* source =
          reinterpret_cast<const std::uint32_t*>(image->data + static_cast<std::ptrdiff_t>(y) * image->bytes_per_line);
      for (int x = 0; x < part.width; ++x) row[x] = source[x] | 0xFF000000u;
    } else {
      for (int x = 0; x < part.width; ++x)
        row[x] = static_cast<std::uint32_t>(XGetPixel(image.get(), x, y)) | 0xFF000000u;
    }
  }
  return true;
}

}  // namespace platform::host::x11
