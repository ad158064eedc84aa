// Telling the user that the settings cannot be saved: one line on standard error, naming the file
// and what failed, said once however many saves fail after it.
#pragma once

#include <filesystem>
#include <string>

namespace platform::profile {

class SaveFailureNotice {
 public:
  void Say(const std::filesystem::path& file, const std::string& why);

 private:
  bool said_ = false;
};

}  // namespace platform::profile
