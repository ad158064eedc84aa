#include "platform/profile/file_contents.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/profile/unique_fd.h"

namespace platform::profile {

FileContents ReadFileContents(const std::filesystem::path& path) {
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.Valid()) {
    return FileContents{errno == ENOENT ? FileContents::State::kMissing : FileContents::State::kUnreadable, {}};
  }
  struct stat status {};
  if (::fstat(fd.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    return FileContents{FileContents::State::kUnreadable, {}};
  }
  FileContents contents{FileContents::State::kRead, {}};
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      return FileContents{FileContents::State::kUnreadable, {}};
    }
    contents.text.append(buffer, static_cast<std::size_t>(got));
  }
  return contents;
}

}  // namespace platform::profile
