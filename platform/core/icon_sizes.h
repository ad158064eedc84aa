// The program's icon at the sizes desktops ask for (task bars, window switchers, docks): a
// picture resource resampled to each square size.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/host/host.h"
#include "platform/resources.h"

namespace platform::core {

class IconSizes {
 public:
  static constexpr std::array<int, 5> kSizes = {16, 32, 48, 64, 128};

  explicit IconSizes(const PICTURE& picture);
  // The buffers point into the images.
  IconSizes(const IconSizes&) = delete;
  IconSizes& operator=(const IconSizes&) = delete;

  // Premultiplied ARGB32, rows from the top down, one buffer per size of kSizes in that order.
  const std::vector<host::PixelBuffer>& pixels() const { return buffers_; }

 private:
  std::vector<std::vector<std::uint32_t>> images_;
  std::vector<host::PixelBuffer> buffers_;
};

// A premultiplied ARGB32 image resampled to width x height: each new pel is the mean of the
// source pels it covers, weighted by how much of each it covers. A whole enlargement repeats
// pels; a reduction keeps thin lines as lighter ones instead of dropping them.
std::vector<std::uint32_t> Resampled(const host::PixelBuffer& source, int width, int height);

}  // namespace platform::core
