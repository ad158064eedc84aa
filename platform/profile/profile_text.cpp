/*
 * Holds a profile as a list of raw lines and interprets them only when a lookup needs it, which is
 * how lines it does not understand survive a save. Parse splits the text, Query and Set find first
 * the section and then the key by line index, and Serialize joins the lines again. The indexes of
 * a found section hold only until a line is inserted.
 */
#include "platform/profile/profile_text.h"

#include <algorithm>
#include <utility>

namespace platform::profile {

namespace {

// A line as it is meant, without the carriage return of a file edited on another system.
std::string_view Meaning(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

std::optional<std::string_view> SectionName(std::string_view line) {
  line = Meaning(line);
  // The size test also keeps front() and back() off an empty line. "[]" passes with an empty name,
  // so it still ends the section before it.
  if (line.size() < 2 || line.front() != '[' || line.back() != ']') return std::nullopt;
  return line.substr(1, line.size() - 2);
}

bool IsBlankLine(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
}

bool HasLineBreak(std::string_view name) { return name.find_first_of("\r\n") != std::string_view::npos; }

std::string KeyLine(std::string_view key, const Bytes& value) {
  std::string line(key);
  line += '=';
  line += EncodeHex(value);
  return line;
}

}  // namespace

bool CanHoldApplicationName(std::string_view name) {
  return !name.empty() && !HasLineBreak(name) && name.find(']') == std::string_view::npos;
}

// A line break would split the entry at the next Parse, and FindKey cuts at the first '=', so a
// key "a=b" would read back as "a".
bool CanHoldKey(std::string_view key) {
  return !key.empty() && !HasLineBreak(key) && key.find('=') == std::string_view::npos;
}

// A final line feed adds no empty line: "a\n" and "a" both give one line, and Serialize ends
// either with a line feed.
ProfileText ProfileText::Parse(std::string_view text) {
  ProfileText profile;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) {
      profile.lines_.emplace_back(text);  // a last line without its line feed
      break;
    }
    profile.lines_.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  return profile;
}

std::optional<ProfileText::Section> ProfileText::FindSection(std::string_view application) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    // A line that is no header yields nullopt, which differs from every name and so is skipped.
    if (SectionName(lines_[i]) != application) continue;
    std::size_t end = i + 1;
    while (end < lines_.size() && !SectionName(lines_[end])) ++end;
    return Section{i, end};
  }
  return std::nullopt;
}

std::optional<std::size_t> ProfileText::FindKey(const Section& section, std::string_view key) const {
  for (std::size_t i = section.header + 1; i < section.end; ++i) {
    const std::string_view line = lines_[i];
    const std::size_t equals = line.find('=');
    // The match is exact, with no trimming: "size =01" holds the key "size ", not "size".
    if (equals != std::string_view::npos && line.substr(0, equals) == key) return i;
  }
  return std::nullopt;
}

std::optional<Bytes> ProfileText::Query(std::string_view application, std::string_view key) const {
  const std::optional<Section> section = FindSection(application);
  if (!section) return std::nullopt;
  const std::optional<std::size_t> line = FindKey(*section, key);
  if (!line) return std::nullopt;
  const std::string_view text = lines_[*line];
  return DecodeHex(text.substr(text.find('=') + 1));
}

void ProfileText::Set(std::string_view application, std::string_view key, const Bytes& value) {
  const std::optional<Section> section = FindSection(application);
  if (!section) {
    // A blank line between sections, as a person would write it.
    if (!lines_.empty() && !IsBlankLine(lines_.back())) lines_.emplace_back();
    std::string header = "[";
    header.append(application).append("]");
    lines_.push_back(std::move(header));
    lines_.push_back(KeyLine(key, value));
    return;
  }
  if (const std::optional<std::size_t> line = FindKey(*section, key)) {
    lines_[*line] = KeyLine(key, value);
    return;
  }
  // After the section's last non-blank line, so that blank lines before the next section stay there.
  std::size_t insertAt = section->end;
  while (insertAt > section->header + 1 && IsBlankLine(lines_[insertAt - 1])) --insertAt;
  // For "[A]", "x=01", "", "[B]" the section is {0, 3}; insertAt steps back from 3 to 2, so the
  // new key follows "x=01" and the blank line moves to 3. In a section of blank lines it stops
  // right after the header.
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), KeyLine(key, value));
}

std::string ProfileText::Serialize() const {
  std::string text;
  for (const std::string& line : lines_) {
    text += line;
    text += '\n';
  }
  return text;
}

}  // namespace platform::profile
