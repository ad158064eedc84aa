// Reading a whole file, telling a missing file from one that cannot be read.
#pragma once

#include <filesystem>
#include <string>

namespace platform::profile {

struct FileContents {
  enum class State { kRead, kMissing, kUnreadable };
  State state = State::kMissing;
  std::string text;
  std::string whyUnreadable;  // for a person: "it is a folder", "it cannot be read (Permission denied)"
};

FileContents ReadFileContents(const std::filesystem::path& path);

}  // namespace platform::profile
