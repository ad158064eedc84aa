/*
 * Works out the profile's path from the environment first and the password database last, without
 * checking that anything exists there.
 */
#include "platform/profile/profile_location.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "platform/program_identity.h"

namespace platform::profile {

namespace {

std::optional<std::filesystem::path> AbsolutePathFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  std::filesystem::path path(value);
  // A relative path would depend on the folder the program was started from.
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

std::optional<std::filesystem::path> HomeFolder() {
  // A relative $HOME is passed over like an empty one, and the database is asked instead.
  if (auto home = AbsolutePathFromEnvironment("HOME")) return home;
  // sysconf gives -1 when the system names no limit; the fallback size then serves.
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* result = nullptr;
  // A user without an entry is no error: the call returns 0 and leaves result null, so both are
  // tested.
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &result) != 0 || result == nullptr ||
      result->pw_dir == nullptr || result->pw_dir[0] != '/') {
    return std::nullopt;
  }
  // pw_dir points into buffer, so the path must copy it before buffer goes.
  return std::filesystem::path(result->pw_dir);
}

}  // namespace

std::optional<std::filesystem::path> UserProfilePath() {
  std::optional<std::filesystem::path> config = AbsolutePathFromEnvironment("XDG_CONFIG_HOME");
  if (!config) {
    const std::optional<std::filesystem::path> home = HomeFolder();
    if (!home) return std::nullopt;
    config = *home / ".config";
  }
  return *config / WinQueryProgramIdentity().pszProfileFolder / "profile";
}

}  // namespace platform::profile
