// Saves the profile over and over until it is killed: the subject of the killed-saves test. Each
// save stores the next generation after the one in the profile under three keys, in one batch as
// the program saves. Writes one byte to standard output when it starts saving. With the argument
// "once" it saves one generation and ends.
#include <unistd.h>

#include <string_view>

#include "platform/harness/install.h"
#include "tests/e2e/generation_value.h"

int main(int argc, char* argv[]) {
  // Batches of writes live in the window system's layer; no window is needed.
  platform::harness::InstallHeadlessHost();
  const bool once = argc > 1 && std::string_view(argv[1]) == "once";
  const std::optional<std::uint32_t> stored = killed_saves::StoredGeneration();
  if (!stored) return 3;
  if (::write(STDOUT_FILENO, "s", 1) != 1) return 4;
  for (std::uint32_t generation = *stored + 1;; ++generation) {
    const std::vector<std::uint8_t> value = killed_saves::GenerationValue(generation);
    if (!PrfOpenWriteBatch(HINI_USERPROFILE)) return 5;
    for (const char* key : killed_saves::kKeys) {
      if (!PrfWriteProfileData(HINI_USERPROFILE, killed_saves::kApp, key, value.data(),
                               static_cast<ULONG>(value.size()))) {
        return 1;
      }
    }
    if (!PrfCommitWriteBatch(HINI_USERPROFILE)) return 1;
    if (once) return 0;
  }
}
