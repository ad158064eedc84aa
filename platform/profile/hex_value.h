// A profile value as text: two hexadecimal digits a byte.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::profile {

using Bytes = std::vector<std::uint8_t>;

// Upper-case digits, the bytes separated by one blank so that a person can count them.
std::string EncodeHex(const Bytes& bytes);

// Reads digits of either case; white space anywhere is skipped. Nothing when a character is
// neither a digit nor white space, or when the number of digits is odd.
std::optional<Bytes> DecodeHex(std::string_view text);

}  // namespace platform::profile
