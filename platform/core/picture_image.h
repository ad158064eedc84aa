// A picture resource as a 32-bit image with alpha, the form hosts show icons in.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/host/host.h"
#include "platform/resources.h"

namespace platform::core {

class PictureImage {
 public:
  explicit PictureImage(const PICTURE& picture);

  // Premultiplied ARGB32, rows from the top down; transparent pels are 0.
  host::PixelBuffer pixels();

 private:
  int width_;
  int height_;
  std::vector<std::uint32_t> pels_;
};

}  // namespace platform::core
