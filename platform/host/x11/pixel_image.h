// A surface's pixels and the way they reach its window: an image in memory shared with the X
// server (MIT-SHM) where the server offers it, else a plain image sent over the connection.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

#include <cstdint>
#include <vector>

#include "platform/host/host.h"
#include "platform/host/x11/coordinates.h"

namespace platform::host::x11 {

class Connection;

class PixelImage {
 public:
  // width and height at least 1. sharedMemory false forces the plain image.
  PixelImage(const Connection& connection, int width, int height, bool sharedMemory);
  ~PixelImage();
  PixelImage(const PixelImage&) = delete;
  PixelImage& operator=(const PixelImage&) = delete;

  int width() const { return image_->width; }
  int height() const { return image_->height; }
  bool shared() const { return shared_; }
  PixelBuffer buffer() const;

  // Asks the server to copy an area of the image (X coordinates, clipped to the image) to the same
  // place of the drawable. The request is not sent at once, and a shared image is read by the
  // server only when it gets to the request: the caller sends it (XFlush) and, for a shared image,
  // waits for the server (XSync) before it draws into the pels again. Several puts thus cost one
  // round trip at most. True when the server reads the pels later (a shared image).
  bool put(Drawable drawable, GC gc, const XRect& area);

 private:
  bool attachShared(const Connection& connection, int width, int height);
  void createPlain(const Connection& connection, int width, int height);

  Display* display_;
  XImage* image_ = nullptr;
  bool shared_ = false;
  XShmSegmentInfo segment_{};
  std::vector<std::uint32_t> plain_;
};

}  // namespace platform::host::x11
