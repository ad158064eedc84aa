/*
 * Gives a scenario its own profile folder and headless screen, drives the program through its
 * start-up, message loop and shutdown, and reads the outcome back from the surfaces and the
 * profile. SetUp points the profile at the folder before anything is stored, and settings have to
 * be stored before Start for the program to begin with them. The flag running_ links Start, Close
 * and TearDown, so that a program already closed is not shut down a second time.
 */
#include "tests/scenario/program_test.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "app/globals.h"
#include "app/startup.h"
#include "platform/harness/run_queue.h"
#include "platform/core/layer.h"
#include "platform/profile.h"
#include "platform/window.h"

namespace scenario {

namespace {
// Never reset, so a second scenario in the same process stops in SetUp.
bool aScenarioRan = false;
}  // namespace

void ProgramTest::SetUp() {
  ASSERT_FALSE(aScenarioRan) << "one scenario per process: run through ctest, or pick one with --gtest_filter";
  aScenarioRan = true;

  // A writable array, because mkdtemp puts the real name in place of the X's.
  char folder[] = "/tmp/glinter-scenario-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  configHome = folder;
  setenv("XDG_CONFIG_HOME", folder, 1);
  InstallScreen();
}

void ProgramTest::InstallScreen() {
  auto host = std::make_unique<RecordingHost>(screenSize);
  // The layer takes ownership of the host; this plain pointer is kept for looking at it and must
  // not be deleted.
  host_ = host.get();
  ASSERT_TRUE(platform::core::InstallHost(std::move(host)));
}

void ProgramTest::TearDown() {
  if (running_) {
    ShutDown();
    running_ = false;
  }
  // With an error code remove_all reports instead of throwing, so a failed clean-up does not fail
  // the scenario.
  std::error_code ignored;
  std::filesystem::remove_all(configHome, ignored);
}

void ProgramTest::StoreWindowInfo(const WINDOWINFO& wi) {
  ASSERT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, "Glinter", "Window info", &wi, sizeof wi));
}

void ProgramTest::StoreColors(const EYECOLORS& colors) {
  ASSERT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, "Glinter", "Colors", &colors, sizeof colors));
}

void ProgramTest::StoreOptions(const EYEOPTIONS& options) {
  ASSERT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, "Glinter", "Options", &options, sizeof options));
}

EYEOPTIONS ProgramTest::DefaultOptions() {
  EYEOPTIONS options{};
  options.bBlinkSeconds = 30;
  return options;
}

// An entry whose length is not exactly the record's counts as not stored.
template <typename RECORD>
std::optional<RECORD> ProgramTest::Stored(const char* key) {
  RECORD record{};
  ULONG cb = sizeof record;
  PrfQueryProfileData(HINI_USERPROFILE, "Glinter", key, &record, &cb);
  if (cb != sizeof record) return std::nullopt;
  return record;
}
// The body is visible only in this file, so each record type needs its line here or its callers do
// not link.
template std::optional<WINDOWINFO> ProgramTest::Stored<WINDOWINFO>(const char*);
template std::optional<EYECOLORS> ProgramTest::Stored<EYECOLORS>(const char*);
template std::optional<EYEOPTIONS> ProgramTest::Stored<EYEOPTIONS>(const char*);

void ProgramTest::Start(std::vector<std::string> args) {
  args.insert(args.begin(), "glinter");
  std::vector<char*> argv;
  // These pointers lead into args, which must not change from here on and is gone when Start
  // returns.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  StartUp(static_cast<int>(args.size()), argv.data());
  // Set before the loop runs, so that TearDown still shuts the program down if the next line
  // fails.
  running_ = true;
  RunUntilIdle();
}

void ProgramTest::RunUntilIdle() {
  auto result = platform::harness::RunUntilIdle(hab);
  ASSERT_FALSE(result.quit) << "the program ended by itself";
}

void ProgramTest::RunTicks(int ticks) {
  // A tick is 250 ms of host time: four ticks make one second.
  auto result = platform::harness::RunFor(screen(), hab, 250 * ticks);
  ASSERT_FALSE(result.quit) << "the program ended by itself";
}

void ProgramTest::Close() {
  WinPostMsg(hwndClient, WM_CLOSE, MPVOID, MPVOID);
  // The loop of the program itself, as it runs on a desktop: it must end on the WM_QUIT that
  // closing posts.
  RunMessageLoop();
  ShutDown();
  running_ = false;
}

void ProgramTest::RunMessageLoopToItsEnd() { RunMessageLoop(); }

RECTL ProgramTest::ScreenRect(HWND hwnd) {
  RECTL rcl{};
  WinQueryWindowRect(hwnd, &rcl);
  // A RECTL is laid out as two points, so both corners are mapped in one call.
  WinMapWindowPoints(hwnd, HWND_DESKTOP, reinterpret_cast<POINTL*>(&rcl), 2);
  return rcl;
}

// Finds the surface by place: climbs to the window just below the desktop and takes the first of
// the program's own surfaces with exactly its rectangle. The result is 0 if none fits.
SurfaceId ProgramTest::SurfaceOf(HWND hwnd) {
  HWND top = hwnd;
  for (HWND parent; (parent = WinQueryWindow(top, QW_PARENT, FALSE)) != NULLHANDLE && parent != HWND_DESKTOP;) {
    top = parent;
  }
  RECTL rcl = ScreenRect(top);
  for (const StackEntry& entry : screen().stacking()) {
    if (entry.ours && entry.rect.x == rcl.xLeft && entry.rect.y == rcl.yBottom &&
        entry.rect.cx == rcl.xRight - rcl.xLeft && entry.rect.cy == rcl.yTop - rcl.yBottom) {
      return entry.surface;
    }
  }
  return 0;
}

Rect ProgramTest::ToSurface(HWND hwnd, const RECTL& windowRect) {
  SurfaceId surface = SurfaceOf(hwnd);
  auto state = screen().surfaceState(surface);
  RECTL rcl = windowRect;
  WinMapWindowPoints(hwnd, HWND_DESKTOP, reinterpret_cast<POINTL*>(&rcl), 2);
  return {rcl.xLeft - state->rect.x, rcl.yBottom - state->rect.y, rcl.xRight - rcl.xLeft, rcl.yTop - rcl.yBottom};
}

std::uint32_t ProgramTest::SurfaceColor(HWND hwnd, POINTL screenPoint) {
  SurfaceId surface = SurfaceOf(hwnd);
  auto state = screen().surfaceState(surface);
  PixelBuffer pixels = screen().pixels(surface);
  LONG x = screenPoint.x - state->rect.x;
  // Rows count from the top, screen points from the bottom: in a surface 100 high, its lowest pel
  // is row 99.
  LONG row = pixels.height - 1 - (screenPoint.y - state->rect.y);
  // Outside the surface the answer has its top byte set, so it equals no real colour.
  if (x < 0 || x >= pixels.width || row < 0 || row >= pixels.height) return 0xFFFFFFFF;
  return pixels.data[static_cast<size_t>(row) * static_cast<size_t>(pixels.stride / 4) + static_cast<size_t>(x)] &
         0x00FFFFFF;
}

bool ProgramTest::RunInChildProcess(const std::function<void()>& body) {
  // The parent's layer is not running yet: the child installs its own screen and program.
  pid_t pid = fork();
  if (pid == 0) {
    body();
    // Leaves without TearDown, so the profile folder survives for the parent's run.
    std::_Exit(testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace scenario
