/*
 * Routes save failures to one shared notice if it has been handed in, and otherwise to a throwaway
 * one.
 */
#include "platform/profile/save_failure_notice.h"

#include <errno.h>

#include <cstdio>

namespace platform::profile {

namespace {
// The core's notice while the layer exists.
SaveFailureNotice* handedIn = nullptr;
}  // namespace

void SaveFailureNotice::Say(const std::filesystem::path& file, const std::string& why) {
  last_ = "the settings cannot be saved to " + file.string() + ": " + why;
  // The text above is already replaced, so later failures update last() without printing.
  if (said_) return;
  said_ = true;
  std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, last_.c_str());
  std::fflush(stderr);
}

void SayFailuresThrough(SaveFailureNotice* notice) { handedIn = notice; }

std::string LastSaveFailure() { return handedIn ? handedIn->last() : std::string(); }

void SaySaveFailure(const std::filesystem::path& file, const std::string& why) {
  if (handedIn) {
    handedIn->Say(file, why);
  } else {
    // This temporary starts unsaid, so it prints every time, and its text is gone before
    // LastSaveFailure could return it.
    SaveFailureNotice().Say(file, why);
  }
}

}  // namespace platform::profile
