// Watches the profile's folder and counts how the profile file is replaced, as the kernel reports
// it (inotify): the renames onto the file and the temporary files made for it beside it.
#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>

class ProfileReplacements {
 public:
  struct Counts {
    int renames = 0;
    int temporaries = 0;
    bool operator==(const Counts&) const = default;
  };

  // The profile's folder must exist.
  explicit ProfileReplacements(const std::filesystem::path& profile)
      : name_(profile.filename().string()), fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0) ::inotify_add_watch(fd_, profile.parent_path().c_str(), IN_CREATE | IN_MOVED_TO);
  }
  ProfileReplacements(const ProfileReplacements&) = delete;
  ProfileReplacements& operator=(const ProfileReplacements&) = delete;
  ~ProfileReplacements() {
    if (fd_ >= 0) ::close(fd_);
  }

  // What happened since the last call (or since the watch began). The kernel queues an event
  // before the call that caused it returns, so nothing is missed by reading at once.
  Counts Take() {
    Counts counts;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t got; (got = ::read(fd_, buffer, sizeof buffer)) > 0;) {
      for (ssize_t at = 0; at < got;) {
        inotify_event event;
        std::memcpy(&event, buffer + at, sizeof event);
        const std::string name = event.len > 0 ? std::string(buffer + at + sizeof event) : std::string();
        if ((event.mask & IN_MOVED_TO) && name == name_) ++counts.renames;
        if ((event.mask & IN_CREATE) && name.rfind("." + name_ + ".", 0) == 0) ++counts.temporaries;
        at += static_cast<ssize_t>(sizeof event + event.len);
      }
    }
    return counts;
  }

 private:
  std::string name_;
  int fd_;
};

inline std::ostream& operator<<(std::ostream& os, const ProfileReplacements::Counts& counts) {
  return os << counts.renames << " renames onto the profile, " << counts.temporaries << " temporary files";
}
