// Any text as a profile value: the decoder never fails, and what it accepts is written back as
// text that decodes to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "platform/profile/hex_value.h"

namespace {

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "hex_value_fuzz: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using platform::profile::Bytes;
  using platform::profile::DecodeHex;
  using platform::profile::EncodeHex;

  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const std::optional<Bytes> value = DecodeHex(text)) {
    Require(value->size() <= size / 2, "more bytes than pairs of digits");
    Require(DecodeHex(EncodeHex(*value)) == value, "an accepted value does not survive a write");
  }

  // The input's bytes as a value.
  const Bytes bytes(data, data + size);
  const std::string encoded = EncodeHex(bytes);
  Require(encoded.size() == (size == 0 ? 0 : size * 3 - 1), "not two digits and a blank a byte");
  Require(DecodeHex(encoded) == bytes, "written bytes do not read back");
  return 0;
}
