// Saves killed with SIGKILL at random moments: the profile is always the old file or the new one,
// its keys all from one save, and the temporary files that killed saves leave are removed by a
// later save.
//
// Each round starts a process that saves in a loop (profile_saver), waits until it has begun, lets
// it run for a random time of up to twice as long as one save takes on this machine (measured
// first), so that the kill falls anywhere in a save: reading, writing the temporary file, flushing,
// renaming; and kills it. The seed of the random times is printed; GLINTER_KILL_SEED repeats a run.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/generation_value.h"
#include "tests/unit/temporary_profile.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Temporaries(const fs::path& profile) {
  std::vector<fs::path> found;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(profile.parent_path(), error)) {
    if (entry.path().filename().string().rfind(".profile.", 0) == 0) found.push_back(entry.path());
  }
  return found;
}

// Starts the saver with its standard output on a pipe; returns its process id and the pipe's end.
pid_t StartSaver(const char* mode, int* output) {
  int fds[2];
  if (::pipe(fds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  std::string program = PROFILE_SAVER;
  std::string argument = mode;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = -1;
  if (::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  *output = fds[0];
  return pid;
}

// Runs the saver for one save to its end.
bool SaveOnce() {
  int output = -1;
  const pid_t saver = StartSaver("once", &output);
  if (saver <= 0) return false;
  char started = 0;
  (void)::read(output, &started, 1);  // read, so that the saver's write finds a reader
  ::close(output);
  int status = 0;
  ::waitpid(saver, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(KilledSaves, LeaveTheOldOrTheNewProfileAndNoTemporaryFilesPileUp) {
  TemporaryProfile profile;
  const char* seedText = std::getenv("GLINTER_KILL_SEED");
  const unsigned seed =
      seedText != nullptr ? static_cast<unsigned>(std::strtoul(seedText, nullptr, 10)) : std::random_device{}();
  std::cout << "seed " << seed << '\n';
  std::mt19937 random(seed);

  // How long one save takes here, start-up included: the kills fall within twice that after the
  // saver has begun, so that they land in every part of a save, and some saves complete.
  const auto before = std::chrono::steady_clock::now();
  ASSERT_TRUE(SaveOnce());
  const auto oneSave = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - before);
  std::uniform_int_distribution<long> microseconds(0, 2 * oneSave.count());
  std::uint32_t generation = 1;

  constexpr int kRounds = 100;
  int roundsLeavingATemporary = 0;
  std::size_t temporariesBefore = 0;
  for (int round = 0; round < kRounds; ++round) {
    int output = -1;
    const pid_t saver = StartSaver("loop", &output);
    ASSERT_GT(saver, 0);
    char started = 0;
    const bool began = ::read(output, &started, 1) == 1;
    ::close(output);
    std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
    ::kill(saver, SIGKILL);
    int status = 0;
    ::waitpid(saver, &status, 0);
    ASSERT_TRUE(began) << "the saver did not start; status " << status;
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saver ended by itself with status " << WEXITSTATUS(status);

    const std::optional<std::uint32_t> stored = killed_saves::StoredGeneration();
    ASSERT_TRUE(stored.has_value()) << "round " << round << ": the profile is torn, empty or mixed";
    ASSERT_GE(*stored, generation) << "round " << round << ": an older profile came back";
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(profile.File())));
    generation = *stored;
    const std::size_t temporaries = Temporaries(profile.File()).size();
    if (temporaries > temporariesBefore) ++roundsLeavingATemporary;
    temporariesBefore = temporaries;
  }
  const std::size_t left = Temporaries(profile.File()).size();
  std::cout << kRounds << " kills, " << generation - 1 << " saves completed, " << roundsLeavingATemporary
            << " kills left a temporary file, " << left << " of them still there after the last\n";

  // A later save, once the killed saves' files are older than a running save's can be, removes them.
  for (const fs::path& temporary : Temporaries(profile.File())) {
    const timespec times[2] = {{::time(nullptr) - 60, 0}, {::time(nullptr) - 60, 0}};
    ::utimensat(AT_FDCWD, temporary.c_str(), times, 0);
  }
  ASSERT_TRUE(SaveOnce());
  EXPECT_EQ(killed_saves::StoredGeneration(), generation + 1);
  EXPECT_TRUE(Temporaries(profile.File()).empty());
}

}  // namespace
