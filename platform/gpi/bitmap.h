// A bitmap: a cairo ARGB32 image surface, opaque black when made.
#pragma once

#include <cairo.h>

#include <memory>

#include "platform/host/host.h"
#include "platform/types.h"

namespace platform::gpi {

class Bitmap {
 public:
  // A width or height of 0 makes an empty bitmap that nothing is drawn on.
  Bitmap(int width, int height);

  int width() const { return pixels_.width; }
  int height() const { return pixels_.height; }
  // False when a bitmap of a non-zero size could not be made.
  bool valid() const { return valid_; }
  // The pels; null data for an empty bitmap. Image surfaces keep no copy of their pels, so these
  // may be written directly or through another cairo surface over the same memory.
  const host::PixelBuffer& pixels() const { return pixels_; }

  // The presentation space the bitmap is set in, if any (a bitmap is set in one at most).
  HPS selectedInto = NULLHANDLE;

 private:
  struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
  };
  std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface_;
  host::PixelBuffer pixels_;
  bool valid_ = true;
};

}  // namespace platform::gpi
