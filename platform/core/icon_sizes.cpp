/*
 * Makes a copy of a picture for each size in kSizes, averaging the source area that falls under a
 * new pel. CoverOf works out the overlap along one axis, and Resampled multiplies row and column
 * weights into the share of each source pel. The buffers_ entries point into images_, whose pels
 * must stay in place while the buffers are in use.
 */
#include "platform/core/icon_sizes.h"

#include <algorithm>
#include <cmath>

#include "platform/core/picture_image.h"

namespace platform::core {

namespace {

// How much of source pel i the new pel n covers, per new pel, for a scale of `step` source pels
// per new pel: the overlap of [n * step, (n + 1) * step) with [i, i + 1).
struct Cover {
  int first;
  std::vector<double> weights;
};

// From 32 pels to 20 the step is 1.6. New pel 1 spans 1.6 to 3.2, so first is 1 and the weights
// are 0.4, 1 and 0.2, which add up to the step.
Cover CoverOf(int n, double step) {
  const double from = n * step;
  const double to = from + step;
  Cover cover{static_cast<int>(std::floor(from)), {}};
  for (int i = cover.first; i < to; ++i) cover.weights.push_back(std::min<double>(i + 1, to) - std::max<double>(i, from));
  return cover;
}

// Clamping catches an index one past the edge, which rounding in CoverOf can produce at the last
// new pel. The stride counts bytes, hence the unsigned char pointer.
std::uint32_t SourcePel(const host::PixelBuffer& source, int x, int y) {
  x = std::clamp(x, 0, source.width - 1);
  y = std::clamp(y, 0, source.height - 1);
  return reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const unsigned char*>(source.data) +
                                                static_cast<std::ptrdiff_t>(y) * source.stride)[x];
}

}  // namespace

std::vector<std::uint32_t> Resampled(const host::PixelBuffer& source, int width, int height) {
  std::vector<std::uint32_t> out(static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0), 0);
  if (!source.data || source.width <= 0 || source.height <= 0) return out;
  const double stepX = static_cast<double>(source.width) / width;
  const double stepY = static_cast<double>(source.height) / height;
  for (int y = 0; y < height; ++y) {
    const Cover rows = CoverOf(y, stepY);
    for (int x = 0; x < width; ++x) {
      const Cover columns = CoverOf(x, stepX);
      double sum[4] = {};
      for (std::size_t j = 0; j < rows.weights.size(); ++j) {
        for (std::size_t i = 0; i < columns.weights.size(); ++i) {
          const double w = rows.weights[j] * columns.weights[i];
          const std::uint32_t p =
              SourcePel(source, columns.first + static_cast<int>(i), rows.first + static_cast<int>(j));
          for (int c = 0; c < 4; ++c) sum[c] += w * ((p >> (8 * c)) & 0xFF);
        }
      }
      // The weights sum to this area, 2.56 for a step of 1.6 both ways, so an even colour keeps
      // its value.
      const double area = stepX * stepY;
      std::uint32_t pel = 0;
      for (int c = 0; c < 4; ++c)
        pel |= static_cast<std::uint32_t>(std::clamp<long>(std::lround(sum[c] / area), 0, 255)) << (8 * c);
      out[static_cast<std::size_t>(y) * width + x] = pel;
    }
  }
  return out;
}

IconSizes::IconSizes(const PICTURE& picture) {
  PictureImage image(picture);
  const host::PixelBuffer source = image.pixels();
  for (int size : kSizes) images_.push_back(Resampled(source, size, size));
  for (std::size_t i = 0; i < kSizes.size(); ++i)
    buffers_.push_back(host::PixelBuffer{images_[i].data(), kSizes[i], kSizes[i], kSizes[i] * 4});
}

}  // namespace platform::core
