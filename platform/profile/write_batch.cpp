#include "platform/profile/write_batch.h"

#include <utility>

namespace platform::profile {

namespace {
// The core's batch while the layer exists.
WriteBatch* handedIn = nullptr;
}  // namespace

bool WriteBatch::Open() {
  if (gathered_) return false;
  gathered_.emplace();
  return true;
}

std::optional<std::vector<ProfileWrite>> WriteBatch::Close() { return std::exchange(gathered_, std::nullopt); }

void GatherWritesIn(WriteBatch* batch) { handedIn = batch; }

WriteBatch* HandedInWriteBatch() { return handedIn; }

}  // namespace platform::profile
