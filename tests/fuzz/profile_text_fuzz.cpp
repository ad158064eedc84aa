// Any bytes as a profile file. Reading never fails; a write of the program's three keys changes or
// adds only their lines and keeps every other line in its order; the written text reads back with
// the values just written and is written again unchanged; and it is the same whether the three are
// written together or one by one.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/profile/profile_text.h"

namespace {

using platform::profile::Bytes;
using platform::profile::ProfileText;

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "profile_text_fuzz: %s\n", what);
  std::abort();
}

// The file's lines as the reader sees them: split at line feeds, a last line without one counts.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) {
      lines.push_back(text);
      break;
    }
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::string_view WithoutReturn(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

bool IsHeader(std::string_view line) {
  line = WithoutReturn(line);
  return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

struct Key {
  const char* name;
  std::size_t size;
};
constexpr Key kKeys[] = {{"Window info", 24}, {"Colors", 28}, {"Options", 13}};
constexpr const char* kApp = "Glinter";

// The lines a write of our keys may replace: in the first "[Glinter]" section, the first line of
// each key.
std::vector<bool> OwnedLines(const std::vector<std::string_view>& lines, bool* sectionFound) {
  std::vector<bool> owned(lines.size(), false);
  *sectionFound = false;
  std::size_t i = 0;
  while (i < lines.size() && WithoutReturn(lines[i]) != "[Glinter]") ++i;
  if (i == lines.size()) return owned;
  *sectionFound = true;
  for (const Key& key : kKeys) {
    const std::string prefix = std::string(key.name) + "=";
    for (std::size_t j = i + 1; j < lines.size() && !IsHeader(lines[j]); ++j) {
      if (lines[j].substr(0, prefix.size()) == prefix) {
        owned[j] = true;
        break;
      }
    }
  }
  return owned;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  ProfileText profile = ProfileText::Parse(input);
  for (const Key& key : kKeys) (void)profile.Query(kApp, key.name);

  // The values written are taken from the input too, so that they vary.
  std::vector<Bytes> values;
  for (std::size_t k = 0; k < std::size(kKeys); ++k) {
    Bytes value(kKeys[k].size);
    for (std::size_t b = 0; b < value.size(); ++b) {
      value[b] = size == 0 ? static_cast<std::uint8_t>(b) : data[(k * 31 + b) % size];
    }
    profile.Set(kApp, kKeys[k].name, value);
    values.push_back(std::move(value));
  }
  const std::string written = profile.Serialize();

  const ProfileText reread = ProfileText::Parse(written);
  for (std::size_t k = 0; k < std::size(kKeys); ++k) {
    Require(reread.Query(kApp, kKeys[k].name) == values[k], "a value written does not read back");
  }
  Require(reread.Serialize() == written, "the written file does not read back the same");

  // A save writes its keys in one replacement of the file: set on one reading of it, they leave the
  // text that writes one by one leave, each reading what the one before wrote.
  std::string oneByOne(input);
  for (std::size_t k = 0; k < std::size(kKeys); ++k) {
    ProfileText single = ProfileText::Parse(oneByOne);
    single.Set(kApp, kKeys[k].name, values[k]);
    oneByOne = single.Serialize();
  }
  Require(oneByOne == written, "the keys written together leave another text than written one by one");

  // Every line the write did not own is there, in its order; what was added is our keys' lines, and
  // the section header with a blank line before it when the section was missing.
  const std::vector<std::string_view> before = Lines(input);
  const std::vector<std::string_view> after = Lines(written);
  bool sectionFound = false;
  const std::vector<bool> owned = OwnedLines(before, &sectionFound);
  std::size_t kept = 0;
  std::size_t next = 0;
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (owned[i]) continue;
    ++kept;
    while (next < after.size() && after[next] != before[i]) ++next;
    Require(next < after.size(), "a line the write did not own is lost or moved");
    ++next;
  }
  // Our three key lines; a missing section adds its header too, after a blank line unless the
  // file already ended with one.
  const std::size_t added = after.size() - kept;
  const bool addedFits =
      sectionFound ? added == std::size(kKeys) : added == std::size(kKeys) + 1 || added == std::size(kKeys) + 2;
  Require(addedFits, "the write added lines other than its own");
  return 0;
}
