// PrfQueryProfileData and PrfWriteProfileData over the one profile file of the user, and the
// batches that make several writes one replacement of it.
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/profile.h"
#include "platform/profile/atomic_file_writer.h"
#include "platform/profile/file_contents.h"
#include "platform/profile/profile_location.h"
#include "platform/profile/profile_text.h"
#include "platform/profile/save_failure_notice.h"
#include "platform/profile/write_batch.h"
#include "platform/program_identity.h"

namespace {

using platform::profile::Bytes;
using platform::profile::ProfileWrite;

// Checked on writes only: 65536 bytes are accepted, 65537 refused. A query is bound by the
// caller's buffer alone.
constexpr ULONG kLargestValue = 64 * 1024;
constexpr mode_t kFileMode = 0600;
constexpr mode_t kFolderMode = 0700;

// Replaces the profile file once with the writes made, in their order; a failure is said.
bool WriteProfileFile(std::span<const ProfileWrite> writes) {
  const std::optional<std::filesystem::path> path = platform::profile::UserProfilePath();
  if (!path) {
    platform::profile::SaySaveFailure(
        std::filesystem::path("~/.config") / WinQueryProgramIdentity().pszProfileFolder / "profile",
        "no home folder is known ($HOME is not set, nor the user's home in the password database)");
    return false;
  }
  // A profile that exists but cannot be read is left alone rather than replaced by one that
  // would lose what it holds.
  const platform::profile::FileContents file = platform::profile::ReadFileContents(*path);
  if (file.state == platform::profile::FileContents::State::kUnreadable) {
    platform::profile::SaySaveFailure(*path, file.whyUnreadable);
    return false;
  }

  platform::profile::ProfileText profile = platform::profile::ProfileText::Parse(file.text);
  for (const ProfileWrite& write : writes) profile.Set(write.application, write.key, write.value);
  std::string whyNot;
  if (!platform::profile::AtomicFileWriter(*path, kFileMode, kFolderMode).Write(profile.Serialize(), &whyNot)) {
    platform::profile::SaySaveFailure(*path, whyNot);
    return false;
  }
  return true;
}

}  // namespace

// Reads and parses the file again on each call that passes the argument checks, so there is no
// cache to keep in step with writes. pcbBuffer carries the buffer's size in and the value's size
// out; once it is known to be non-null, every failure leaves it 0.
BOOL PrfQueryProfileData(HINI hini, PCSZ pszApp, PCSZ pszKey, PVOID pBuffer, ULONG* pcbBuffer) {
  if (pcbBuffer == nullptr) return FALSE;
  // Taken before the size is zeroed below. A null buffer counts as 0 bytes, so only an empty value
  // can succeed with it.
  const ULONG cbBuffer = pBuffer != nullptr ? *pcbBuffer : 0;
  *pcbBuffer = 0;
  if (hini != HINI_USERPROFILE || pszApp == nullptr || pszKey == nullptr) return FALSE;

  const std::optional<std::filesystem::path> path = platform::profile::UserProfilePath();
  if (!path) return FALSE;
  const platform::profile::FileContents file = platform::profile::ReadFileContents(*path);
  if (file.state != platform::profile::FileContents::State::kRead) return FALSE;

  const std::optional<Bytes> value = platform::profile::ProfileText::Parse(file.text).Query(pszApp, pszKey);
  // A value longer than the buffer is not delivered at all: a cut-short value would pass for a
  // shorter record of the same key.
  if (!value || value->size() > cbBuffer) return FALSE;
  if (!value->empty()) std::memcpy(pBuffer, value->data(), value->size());
  *pcbBuffer = static_cast<ULONG>(value->size());
  return TRUE;
}

// Returns the full length without the terminator even when the copy is cut, so a caller can pass
// null first to size a buffer. With a 100-character message and cchMax 10, 9 characters and a
// terminator are copied and 100 is returned.
ULONG PrfQueryWriteFailure(PSZ pszText, ULONG cchMax) {
  const std::string failure = platform::profile::LastSaveFailure();
  if (pszText != nullptr && cchMax != 0) {
    const std::size_t cch = std::min<std::size_t>(failure.size(), cchMax - 1);
    failure.copy(pszText, cch);
    pszText[cch] = '\0';
  }
  return static_cast<ULONG>(failure.size());
}

BOOL PrfWriteProfileData(HINI hini, PCSZ pszApp, PCSZ pszKey, const void* pData, ULONG cchBufferMax) {
  if (hini != HINI_USERPROFILE || pszApp == nullptr || pszKey == nullptr) return FALSE;
  if (!platform::profile::CanHoldApplicationName(pszApp) || !platform::profile::CanHoldKey(pszKey)) return FALSE;
  if (cchBufferMax > kLargestValue || (pData == nullptr && cchBufferMax != 0)) return FALSE;

  const auto* data = static_cast<const std::uint8_t*>(pData);
  ProfileWrite write{pszApp, pszKey, Bytes(data, data + cchBufferMax)};
  platform::profile::WriteBatch* batch = platform::profile::HandedInWriteBatch();
  if (batch != nullptr && batch->IsOpen()) {
    batch->Add(std::move(write));
    return TRUE;
  }
  return WriteProfileFile({&write, 1}) ? TRUE : FALSE;
}

BOOL PrfOpenWriteBatch(HINI hini) {
  platform::profile::WriteBatch* batch = platform::profile::HandedInWriteBatch();
  return hini == HINI_USERPROFILE && batch != nullptr && batch->Open() ? TRUE : FALSE;
}

BOOL PrfCommitWriteBatch(HINI hini) {
  if (hini != HINI_USERPROFILE) return FALSE;
  platform::profile::WriteBatch* batch = platform::profile::HandedInWriteBatch();
  if (batch == nullptr) return TRUE;
  const std::optional<std::vector<ProfileWrite>> writes = batch->Close();
  if (!writes || writes->empty()) return TRUE;
  return WriteProfileFile(*writes) ? TRUE : FALSE;
}
