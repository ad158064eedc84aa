#include "platform/profile/atomic_file_writer.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <system_error>

#include "platform/profile/stale_temporaries.h"
#include "platform/profile/unique_fd.h"

namespace platform::profile {

namespace {

// As many links as the system itself follows in one path.
constexpr int kMostLinks = 40;

std::string Reason(int error) { return std::generic_category().message(error); }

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

// The file a write replaces: the path itself, or the file at the end of its chain of symbolic
// links, which need not exist yet (a dangling link gets its file).
std::optional<std::filesystem::path> FollowLinks(std::filesystem::path path, std::string* whyNot) {
  for (int links = 0; links < kMostLinks; ++links) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
    std::error_code error;
    const std::filesystem::path next = std::filesystem::read_symlink(path, error);
    if (error) {
      *whyNot = "cannot read the link " + path.string() + ": " + error.message();
      return std::nullopt;
    }
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  *whyNot = Reason(ELOOP);
  return std::nullopt;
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

bool AtomicFileWriter::MakeFolders(const std::filesystem::path& folder, std::string* whyNot) const {
  struct stat status {};
  if (::stat(folder.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) return true;
    *whyNot = folder.string() + " is not a folder";
    return false;
  }
  if (errno != ENOENT) {
    *whyNot = "cannot reach the folder " + folder.string() + ": " + Reason(errno);
    return false;
  }
  const std::filesystem::path parent = folder.parent_path();
  if (parent != folder && !MakeFolders(parent, whyNot)) return false;
  if (::mkdir(folder.c_str(), folderModeIfNew_) == 0 || errno == EEXIST) return true;
  *whyNot = "cannot make the folder " + folder.string() + ": " + Reason(errno);
  return false;
}

bool AtomicFileWriter::Write(std::string_view contents, std::string* whyNot) const {
  // A profile that is a link (say, into a folder of dotfiles) stays a link.
  const std::optional<std::filesystem::path> target = FollowLinks(target_, whyNot);
  if (!target) return false;

  const std::filesystem::path folder = target->parent_path();
  if (!MakeFolders(folder, whyNot)) return false;

  mode_t mode = modeIfNew_;
  struct stat status {};
  if (::stat(target->c_str(), &status) == 0) {
    if (!S_ISREG(status.st_mode)) {
      *whyNot = S_ISDIR(status.st_mode) ? "it is a folder" : "it is not a regular file";
      return false;
    }
    mode = status.st_mode & 07777;
  }

  RemoveStaleTemporaries(*target);

  std::string pattern = TemporaryPattern(*target);
  UniqueFd fd(::mkostemp(pattern.data(), O_CLOEXEC));
  if (!fd.Valid()) {
    *whyNot = "cannot create a file in " + folder.string() + ": " + Reason(errno);
    return false;
  }
  // Held until the file is renamed or removed, so that no other save takes it for a dead one's. A
  // copy of the descriptor holds it, as the writing one is closed before the rename to see errors.
  UniqueFd lock(::dup(fd.Get()));
  if (lock.Valid()) ::flock(lock.Get(), LOCK_EX | LOCK_NB);
  TemporaryFileName temporary(pattern);

  if (!WriteAll(fd.Get(), contents) || ::fchmod(fd.Get(), mode) != 0 || ::fsync(fd.Get()) != 0 || !fd.Close()) {
    *whyNot = "cannot write a file in " + folder.string() + ": " + Reason(errno);
    return false;
  }
  if (::rename(temporary.CStr(), target->c_str()) != 0) {
    *whyNot = "cannot replace it: " + Reason(errno);
    return false;
  }
  temporary.Keep();

  // Make the rename itself durable; the file is in place whether or not this succeeds.
  UniqueFd folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folderFd.Valid()) ::fsync(folderFd.Get());
  return true;
}

}  // namespace platform::profile
