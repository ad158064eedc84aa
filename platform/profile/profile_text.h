// The profile file's text: a line "[application name]" opens a section, a line "key=value" inside
// a section holds one value in hexadecimal (see hex_value.h). Every other line (comments, blank
// lines, anything a person or another program put there) is kept as it is. Of sections with the
// same name only the first counts, and of keys with the same name in it only the first.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/profile/hex_value.h"

namespace platform::profile {

// Whether a name can be written so that it reads back as the same name.
bool CanHoldApplicationName(std::string_view name);
bool CanHoldKey(std::string_view key);

class ProfileText {
 public:
  static ProfileText Parse(std::string_view text);

  // The value stored under (application, key); nothing when the key is missing or its value is
  // not well-formed hexadecimal.
  std::optional<Bytes> Query(std::string_view application, std::string_view key) const;

  // Stores the value, replacing the key's line where it is, otherwise adding the key at the end of
  // its section, otherwise adding the section at the end. The names must pass the checks above.
  void Set(std::string_view application, std::string_view key, const Bytes& value);

  // The text with every line ended by a line feed.
  std::string Serialize() const;

 private:
  struct Section {
    std::size_t header;  // index of the "[...]" line
    std::size_t end;     // index one past its last line
  };
  std::optional<Section> FindSection(std::string_view application) const;
  std::optional<std::size_t> FindKey(const Section& section, std::string_view key) const;

  std::vector<std::string> lines_;
};

}  // namespace platform::profile
