#include "platform/host/x11/pixel_image.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <bit>

#include "platform/host/x11/connection.h"
#include "platform/host/x11/error_trap.h"

namespace platform::host::x11 {
namespace {

constexpr int kNativeByteOrder = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;

}  // namespace

PixelImage::PixelImage(const Connection& connection, int width, int height, bool sharedMemory)
    : display_(connection.display()) {
  // A shared image is used as it is, so the server must read our words in our byte order.
  if (sharedMemory && ImageByteOrder(display_) == kNativeByteOrder && XShmQueryExtension(display_) &&
      attachShared(connection, width, height)) {
    return;
  }
  createPlain(connection, width, height);
}

bool PixelImage::attachShared(const Connection& connection, int width, int height) {
  image_ =
      XShmCreateImage(display_, connection.visual(), connection.depth(), ZPixmap, nullptr, &segment_, width, height);
  if (!image_) return false;
  segment_.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image_->bytes_per_line) * height, IPC_CREAT | 0600);
  if (segment_.shmid >= 0) {
    void* address = shmat(segment_.shmid, nullptr, 0);
    if (address != reinterpret_cast<void*>(-1)) {
      segment_.shmaddr = image_->data = static_cast<char*>(address);
      segment_.readOnly = False;
      // A server on another machine accepts the request and fails it later: wait for the answer.
      ErrorTrap trap(display_);
      const bool attached = XShmAttach(display_, &segment_) && !trap.failed();
      // Marked for removal now, the segment goes away with the last user even if we crash.
      shmctl(segment_.shmid, IPC_RMID, nullptr);
      if (attached) {
        shared_ = true;
        return true;
      }
      shmdt(segment_.shmaddr);
    } else {
      shmctl(segment_.shmid, IPC_RMID, nullptr);
    }
  }
  image_->data = nullptr;
  XDestroyImage(image_);
  image_ = nullptr;
  segment_ = {};
  return false;
}

void PixelImage::createPlain(const Connection& connection, int width, int height) {
  plain_.assign(static_cast<std::size_t>(width) * height, 0);
  image_ = XCreateImage(display_, connection.visual(), connection.depth(), ZPixmap, 0,
                        reinterpret_cast<char*>(plain_.data()), width, height, 32, width * 4);
  // Our words are native; XPutImage swaps them when the server wants the other order.
  image_->byte_order = kNativeByteOrder;
}

PixelImage::~PixelImage() {
  if (shared_) XShmDetach(display_, &segment_);
  image_->data = nullptr;  // the pels belong to the segment or to plain_
  XDestroyImage(image_);
  if (shared_) {
    // The server must have let go of the segment before it is unmapped here.
    XSync(display_, False);
    shmdt(segment_.shmaddr);
  }
}

PixelBuffer PixelImage::buffer() const {
  return {reinterpret_cast<std::uint32_t*>(image_->data), image_->width, image_->height, image_->bytes_per_line};
}

bool PixelImage::put(Drawable drawable, GC gc, const XRect& area) {
  const XRect r = Clip(area, image_->width, image_->height);
  if (r.width == 0) return false;
  if (shared_) {
    XShmPutImage(display_, drawable, gc, image_, r.x, r.y, r.x, r.y, r.width, r.height, False);
    return true;
  }
  XPutImage(display_, drawable, gc, image_, r.x, r.y, r.x, r.y, r.width, r.height);
  return false;
}

}  // namespace platform::host::x11
