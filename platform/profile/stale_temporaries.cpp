#include "platform/profile/stale_temporaries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <string_view>

#include "platform/profile/unique_fd.h"

namespace platform::profile {

namespace {

constexpr std::size_t kRandomPart = 6;

bool IsLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool IsTemporaryName(std::string_view name, std::string_view prefix) {
  if (name.size() != prefix.size() + kRandomPart || name.substr(0, prefix.size()) != prefix) return false;
  for (char c : name.substr(prefix.size())) {
    if (!IsLetterOrDigit(c)) return false;
  }
  return true;
}

// Closes the folder listing when it goes.
class FolderListing {
 public:
  explicit FolderListing(int folderFd) : dir_(::fdopendir(::dup(folderFd))) {}
  FolderListing(const FolderListing&) = delete;
  FolderListing& operator=(const FolderListing&) = delete;
  ~FolderListing() {
    if (dir_ != nullptr) ::closedir(dir_);
  }
  const dirent* Next() { return dir_ != nullptr ? ::readdir(dir_) : nullptr; }

 private:
  DIR* dir_;
};

bool OldEnough(const struct stat& status) {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return now.tv_sec - status.st_mtim.tv_sec > kStaleTemporaryAge.count();
}

// ".profile." for the file profile. Appended piece by piece: GCC 12 warns wrongly (-Wrestrict) about
// a string literal added in front of a std::string.
std::string HiddenPrefix(const std::filesystem::path& file) {
  std::string prefix = ".";
  prefix += file.filename().string();
  prefix += '.';
  return prefix;
}

}  // namespace

std::string TemporaryPattern(const std::filesystem::path& file) {
  return (file.parent_path() / (HiddenPrefix(file) + "XXXXXX")).string();
}

void RemoveStaleTemporaries(const std::filesystem::path& file) {
  const std::string prefix = HiddenPrefix(file);
  UniqueFd folder(::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.Valid()) return;
  FolderListing listing(folder.Get());
  while (const dirent* entry = listing.Next()) {
    if (!IsTemporaryName(entry->d_name, prefix)) continue;
    UniqueFd fd(::openat(folder.Get(), entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd.Valid()) continue;
    struct stat status {};
    if (::fstat(fd.Get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid() ||
        !OldEnough(status)) {
      continue;
    }
    // A live writer holds its lock until the file is renamed; one we get is a dead writer's.
    if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) continue;
    struct stat named {};
    if (::fstatat(folder.Get(), entry->d_name, &named, AT_SYMLINK_NOFOLLOW) != 0 || named.st_ino != status.st_ino ||
        named.st_dev != status.st_dev) {
      continue;  // the name is another file's by now
    }
    ::unlinkat(folder.Get(), entry->d_name, 0);
  }
}

}  // namespace platform::profile
