// The edge of a clip path drawn with smooth edges: the pels its edge crosses, each shared between
// what lies inside the path and what lies outside it. When the path becomes the clip, each such
// pel is taken to show the colour of its nearest pel wholly inside over what lies outside; from
// then on drawing through the clip changes only the inside's share, so that the edge keeps its
// smoothness however often the inside is drawn over, and erasing gives back the very pel it was.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "platform/types.h"

namespace platform::gpi {

class SoftClipEdge {
 public:
  struct Pel {
    LONG x = 0;
    int cover = 0;                // the share of the pel inside the path, in 256ths (0 < cover < 256)
    std::uint32_t shownThen = 0;  // the pel when the path became the clip
    std::uint32_t insideThen = 0;
    std::uint32_t inside = 0;     // the inside's colour now
  };

  void clear() { rows_.clear(); }
  bool empty() const { return rows_.empty(); }
  // The rows it has pels on (when not empty).
  LONG yMin() const { return rows_.begin()->first; }
  LONG yMax() const { return rows_.rbegin()->first; }
  // Adds a pel of row y; pels of a row are added from left to right.
  void add(LONG y, const Pel& pel) { rows_[y].push_back(pel); }
  std::span<Pel> row(LONG y);
  Pel* find(LONG x, LONG y);

  // Draws over the inside's share of the pel with a shape covering weight 256ths of the pel, and
  // returns what the pel shows then.
  static std::uint32_t Paint(Pel& pel, std::uint32_t color, int weight);

 private:
  std::map<LONG, std::vector<Pel>> rows_;
};

// The colour a shape covering weight 256ths of a pel gives it over what it shows.
std::uint32_t BlendPel(std::uint32_t under, std::uint32_t color, int weight);

}  // namespace platform::gpi
