#include "platform/gpi/soft_clip_edge.h"

#include <algorithm>

namespace platform::gpi {

namespace {

int Channel(std::uint32_t pel, int shift) { return static_cast<int>((pel >> shift) & 0xFF); }

}  // namespace

std::uint32_t BlendPel(std::uint32_t under, std::uint32_t color, int weight) {
  if (weight >= 256) return color;
  if (weight <= 0) return under;
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const int mixed = (Channel(color, shift) * weight + Channel(under, shift) * (256 - weight) + 128) >> 8;
    out |= static_cast<std::uint32_t>(mixed) << shift;
  }
  return out;
}

std::span<SoftClipEdge::Pel> SoftClipEdge::row(LONG y) {
  const auto it = rows_.find(y);
  if (it == rows_.end()) return {};
  return it->second;
}

SoftClipEdge::Pel* SoftClipEdge::find(LONG x, LONG y) {
  for (Pel& pel : row(y))
    if (pel.x == x) return &pel;
  return nullptr;
}

std::uint32_t SoftClipEdge::Paint(Pel& pel, std::uint32_t color, int weight) {
  // A shape whose edge runs with the path's own (the very ellipse the path was made of) covers
  // all of the inside's share; one covering less of the pel covers that much of it.
  const int inside = std::min(256, std::min(weight, pel.cover) * 256 / pel.cover);
  pel.inside = BlendPel(pel.inside, color, inside);
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const int change = (Channel(pel.inside, shift) - Channel(pel.insideThen, shift)) * pel.cover;
    const int shown = Channel(pel.shownThen, shift) + (change >= 0 ? (change + 128) >> 8 : -((-change + 128) >> 8));
    out |= static_cast<std::uint32_t>(std::clamp(shown, 0, 255)) << shift;
  }
  return out;
}

}  // namespace platform::gpi
