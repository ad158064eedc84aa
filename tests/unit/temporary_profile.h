// A user profile of its own for one test: XDG_CONFIG_HOME points into a fresh temporary folder for
// the object's lifetime.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

class TemporaryProfile {
 public:
  TemporaryProfile() {
    if (const char* value = std::getenv("XDG_CONFIG_HOME")) savedXdg_ = value;
    char pattern[] = "/tmp/glinter-test-XXXXXX";
    if (::mkdtemp(pattern) != nullptr) root_ = pattern;
    ::setenv("XDG_CONFIG_HOME", root_.c_str(), 1);
  }
  TemporaryProfile(const TemporaryProfile&) = delete;
  TemporaryProfile& operator=(const TemporaryProfile&) = delete;
  ~TemporaryProfile() {
    if (savedXdg_)
      ::setenv("XDG_CONFIG_HOME", savedXdg_->c_str(), 1);
    else
      ::unsetenv("XDG_CONFIG_HOME");
    std::error_code error;
    std::filesystem::remove_all(root_, error);
  }

  std::filesystem::path File() const { return root_ / "glinter" / "profile"; }

 private:
  std::filesystem::path root_;
  std::optional<std::string> savedXdg_;
};
