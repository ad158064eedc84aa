#include "platform/profile/atomic_file_writer.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "platform/profile/unique_fd.h"

namespace platform::profile {

namespace {

bool WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Removes the temporary file unless it has been renamed into place.
class TemporaryFileName {
 public:
  explicit TemporaryFileName(std::string name) : name_(std::move(name)) {}
  TemporaryFileName(const TemporaryFileName&) = delete;
  TemporaryFileName& operator=(const TemporaryFileName&) = delete;
  ~TemporaryFileName() {
    if (!kept_) ::unlink(name_.c_str());
  }
  const char* CStr() const { return name_.c_str(); }
  void Keep() { kept_ = true; }

 private:
  std::string name_;
  bool kept_ = false;
};

}  // namespace

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target, mode_t modeIfNew, mode_t folderModeIfNew)
    : target_(std::move(target)), modeIfNew_(modeIfNew), folderModeIfNew_(folderModeIfNew) {}

bool AtomicFileWriter::MakeFolders(const std::filesystem::path& folder) const {
  struct stat status {};
  if (::stat(folder.c_str(), &status) == 0) return S_ISDIR(status.st_mode);
  if (errno != ENOENT) return false;
  const std::filesystem::path parent = folder.parent_path();
  if (parent != folder && !MakeFolders(parent)) return false;
  return ::mkdir(folder.c_str(), folderModeIfNew_) == 0 || errno == EEXIST;
}

bool AtomicFileWriter::Write(std::string_view contents) const {
  // A profile that is a link (say, into a folder of dotfiles) stays a link: the file it points at
  // is the one replaced.
  std::filesystem::path target = target_;
  std::error_code error;
  if (std::filesystem::is_symlink(target, error)) {
    target = std::filesystem::canonical(target, error);
    if (error) return false;
  }

  const std::filesystem::path folder = target.parent_path();
  if (!MakeFolders(folder)) return false;

  mode_t mode = modeIfNew_;
  struct stat status {};
  if (::stat(target.c_str(), &status) == 0) {
    if (!S_ISREG(status.st_mode)) return false;
    mode = status.st_mode & 07777;
  }

  std::string hiddenName = ".";
  hiddenName.append(target.filename().string()).append(".XXXXXX");
  std::string pattern = (folder / hiddenName).string();
  UniqueFd fd(::mkostemp(pattern.data(), O_CLOEXEC));
  if (!fd.Valid()) return false;
  TemporaryFileName temporary(pattern);

  if (!WriteAll(fd.Get(), contents) || ::fchmod(fd.Get(), mode) != 0 || ::fsync(fd.Get()) != 0 || !fd.Close()) {
    return false;
  }
  if (::rename(temporary.CStr(), target.c_str()) != 0) return false;
  temporary.Keep();

  // Make the rename itself durable; the file is in place whether or not this succeeds.
  UniqueFd folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folderFd.Valid()) ::fsync(folderFd.Get());
  return true;
}

}  // namespace platform::profile
