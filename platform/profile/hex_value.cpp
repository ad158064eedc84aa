/*
 * Turns bytes into hexadecimal text and back; decoding takes all that encoding writes, and looser
 * spacing or lower-case digits too.
 */
#include "platform/profile/hex_value.h"

namespace platform::profile {

namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

std::string EncodeHex(const Bytes& bytes) {
  std::string text;
  // Two digits and a blank for each byte, one character more than is used, since no blank precedes
  // the first.
  text.reserve(bytes.size() * 3);
  for (std::uint8_t byte : bytes) {
    if (!text.empty()) text += ' ';
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0x0F];
  }
  return text;
}

std::optional<Bytes> DecodeHex(std::string_view text) {
  Bytes bytes;
  bytes.reserve(text.size() / 2);
  // The first digit of an unfinished pair, or -1 between pairs. Blanks leave it alone, so "4 1"
  // gives the single byte 4 << 4 | 1 = 0x41.
  int high = -1;
  for (char c : text) {
    if (IsBlank(c)) continue;
    const int digit = DigitValue(c);
    if (digit < 0) return std::nullopt;
    if (high < 0) {
      high = digit;
    } else {
      bytes.push_back(static_cast<std::uint8_t>(high << 4 | digit));
      high = -1;
    }
  }
  if (high >= 0) return std::nullopt;
  return bytes;
}

}  // namespace platform::profile
