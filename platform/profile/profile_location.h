// Where the user profile lives: $XDG_CONFIG_HOME/<folder>/profile, or ~/.config/<folder>/profile
// when that variable is unset, empty or not an absolute path, where <folder> is the program's
// profile folder (platform/program_identity.h). The home folder is $HOME, or the
// user's entry in the password database when $HOME is unset or empty. Read anew on each call.
#pragma once

#include <filesystem>
#include <optional>

namespace platform::profile {

// Nothing when no home folder can be found.
std::optional<std::filesystem::path> UserProfilePath();

}  // namespace platform::profile
