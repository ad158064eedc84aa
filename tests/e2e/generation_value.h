// The values that the killed-saves test stores, one generation a save: under each of three keys,
// as the program's save stores three records in one replacement of the file, 16 KiB whose bytes
// follow from the generation's number, so that a reader can tell a whole value from a torn one, and
// a profile whose keys come from one save from a mixed one.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/profile.h"

namespace killed_saves {

inline constexpr const char* kApp = "Glinter";
inline constexpr std::array<const char*, 3> kKeys = {"Generation", "Generation again", "Generation once more"};
inline constexpr std::size_t kSize = 16 * 1024;

inline std::vector<std::uint8_t> GenerationValue(std::uint32_t generation) {
  std::vector<std::uint8_t> value(kSize);
  for (std::size_t i = 0; i < kSize; ++i) value[i] = static_cast<std::uint8_t>(generation * 31 + i * 7);
  for (std::size_t i = 0; i < 4; ++i) value[i] = static_cast<std::uint8_t>(generation >> (8 * i));
  return value;
}

// The generation of one key, 0 when there is none; nothing when the stored value is not exactly
// one generation's.
inline std::optional<std::uint32_t> StoredGeneration(const char* key) {
  std::vector<std::uint8_t> value(kSize);
  ULONG cb = kSize;
  PrfQueryProfileData(HINI_USERPROFILE, kApp, key, value.data(), &cb);
  if (cb == 0) return 0;
  if (cb != kSize) return std::nullopt;
  const std::uint32_t generation =
      value[0] | value[1] << 8 | value[2] << 16 | static_cast<std::uint32_t>(value[3]) << 24;
  if (value != GenerationValue(generation)) return std::nullopt;
  return generation;
}

// The generation stored in the profile, 0 when there is none; nothing when a key's value is not
// exactly one generation's, or the keys hold different generations.
inline std::optional<std::uint32_t> StoredGeneration() {
  const std::optional<std::uint32_t> first = StoredGeneration(kKeys[0]);
  for (const char* key : kKeys) {
    if (StoredGeneration(key) != first) return std::nullopt;
  }
  return first;
}

}  // namespace killed_saves
