// The temporary files that a save writes before it renames one into place, and removing those that
// a killed save left behind.
//
// A temporary file is named ".<file>.XXXXXX" (six letters or digits) in the file's folder, and its
// writer holds a lock on it (flock) from its creation to its rename. One that nobody holds a lock on
// and that is older than a few seconds belongs to a save that will never finish: its process ended
// before the rename. The age guards the moment between the file's creation and its lock.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace platform::profile {

inline constexpr std::chrono::seconds kStaleTemporaryAge{5};

// The mkstemp pattern of a temporary file for the given file.
std::string TemporaryPattern(const std::filesystem::path& file);

// Removes our stale temporary files for the given file: regular files of ours whose names match
// the pattern, that are not locked and are older than kStaleTemporaryAge. Anything else in the
// folder is left alone, and a failure only leaves a file where it is.
void RemoveStaleTemporaries(const std::filesystem::path& file);

}  // namespace platform::profile
