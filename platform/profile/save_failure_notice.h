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

}  // namespace platform::profile
