// Telling the user that the settings cannot be saved: one line on standard error, naming the file
// and what failed, said once however many saves fail after it. The last failure is kept, for the
// program to show where a user who never sees standard error looks.
#pragma once

#include <filesystem>
#include <string>

namespace platform::profile {

class SaveFailureNotice {
 public:
  void Say(const std::filesystem::path& file, const std::string& why);
  // "the settings cannot be saved to FILE: WHY" of the last failure; empty when none failed.
  const std::string& last() const { return last_; }

 private:
  bool said_ = false;
  std::string last_;
};

// The notice a failed save is said through. The core hands in its own for the life of the
// window system's layer, so that it is said once a run; with none handed in (nullptr), each
// failure is said.
void SayFailuresThrough(SaveFailureNotice* notice);
// Says a failed save through the notice handed in, or on its own.
void SaySaveFailure(const std::filesystem::path& file, const std::string& why);
// The last failure said through the notice handed in; empty when none was, or none is handed in.
std::string LastSaveFailure();

}  // namespace platform::profile
