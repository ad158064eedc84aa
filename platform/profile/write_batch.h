// The writes of one save, gathered so that they reach the profile file together, as one
// replacement of it (PrfOpenWriteBatch ... PrfCommitWriteBatch in platform/profile.h).
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/profile/hex_value.h"

namespace platform::profile {

struct ProfileWrite {
  std::string application;
  std::string key;
  Bytes value;
};

class WriteBatch {
 public:
  // False when one is open already.
  bool Open();
  bool IsOpen() const { return gathered_.has_value(); }
  // Only while open.
  void Add(ProfileWrite write) { gathered_->push_back(std::move(write)); }
  // Closes the batch and hands over what it gathered, in the order it was written; nothing when
  // none was open.
  std::optional<std::vector<ProfileWrite>> Close();

 private:
  // Open while it holds a list, however short.
  std::optional<std::vector<ProfileWrite>> gathered_;
};

// The batch that writes gather in. The core hands in its own for the life of the window system's
// layer; with none handed in (nullptr) no batch can be opened, and each write goes to the file.
void GatherWritesIn(WriteBatch* batch);
WriteBatch* HandedInWriteBatch();

}  // namespace platform::profile
