#include "platform/profile/save_failure_notice.h"

#include <errno.h>

#include <cstdio>

namespace platform::profile {

void SaveFailureNotice::Say(const std::filesystem::path& file, const std::string& why) {
  last_ = "the settings cannot be saved to " + file.string() + ": " + why;
  if (said_) return;
  said_ = true;
  std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, last_.c_str());
  std::fflush(stderr);
}

}  // namespace platform::profile
