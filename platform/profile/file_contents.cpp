#include "platform/profile/file_contents.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/profile/unique_fd.h"

namespace platform::profile {

namespace {

FileContents Unreadable(int error) {
  return FileContents{
      FileContents::State::kUnreadable, {}, "it cannot be read (" + std::generic_category().message(error) + ")"};
}

}  // namespace

FileContents ReadFileContents(const std::filesystem::path& path) {
  // Not blocking: a named pipe in the file's place would otherwise wait for a writer for ever.
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!fd.Valid()) {
    // A folder on the way that is not a folder means no file either.
    if (errno == ENOENT || errno == ENOTDIR) return FileContents{FileContents::State::kMissing, {}, {}};
    return Unreadable(errno);
  }
  struct stat status {};
  if (::fstat(fd.Get(), &status) != 0) return Unreadable(errno);
  if (!S_ISREG(status.st_mode)) {
    return FileContents{
        FileContents::State::kUnreadable, {}, S_ISDIR(status.st_mode) ? "it is a folder" : "it is not a regular file"};
  }
  FileContents contents{FileContents::State::kRead, {}, {}};
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      return Unreadable(errno);
    }
    contents.text.append(buffer, static_cast<std::size_t>(got));
  }
  return contents;
}

}  // namespace platform::profile
