// Replaces a file whole or not at all: the new contents go to a temporary file in the same folder,
// are flushed to the disk, and the temporary file is then renamed over the old one. A reader, or
// a crash at any moment, sees either the old file or the new one.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string_view>

namespace platform::profile {

class AtomicFileWriter {
 public:
  // modeIfNew: the permissions of a file that does not exist yet; a replaced file keeps its own.
  // folderModeIfNew: the permissions of folders that have to be made on the way.
  AtomicFileWriter(std::filesystem::path target, mode_t modeIfNew, mode_t folderModeIfNew);

  // False, with the old file as it was and no temporary file left behind, when anything fails.
  bool Write(std::string_view contents) const;

 private:
  bool MakeFolders(const std::filesystem::path& folder) const;

  std::filesystem::path target_;
  mode_t modeIfNew_;
  mode_t folderModeIfNew_;
};

}  // namespace platform::profile
