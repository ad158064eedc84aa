// Replaces a file whole or not at all: the new contents go to a temporary file in the same folder,
// are flushed to the disk, and the temporary file is then renamed over the old one. A reader, or
// a crash at any moment, sees either the old file or the new one.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace platform::profile {

class AtomicFileWriter {
 public:
  // modeIfNew: the permissions of a file that does not exist yet; a replaced file keeps its own.
  // folderModeIfNew: the permissions of folders that have to be made on the way.
  AtomicFileWriter(std::filesystem::path target, mode_t modeIfNew, mode_t folderModeIfNew);

  // A target that is a symbolic link stays one: the file at the end of its links is replaced, or
  // created when it does not exist. Temporary files that earlier, killed writes left are removed on
  // the way (see stale_temporaries.h).
  // False, with the old file as it was and no temporary file left behind, when anything fails; then
  // *whyNot says what failed, for a person ("it is a folder", "cannot create a file in /a/b:
  // Permission denied").
  bool Write(std::string_view contents, std::string* whyNot) const;

 private:
  bool MakeFolders(const std::filesystem::path& folder, std::string* whyNot) const;

  std::filesystem::path target_;
  mode_t modeIfNew_;
  mode_t folderModeIfNew_;
};

}  // namespace platform::profile
