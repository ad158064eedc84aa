// The whole program on a headless screen, with its profile in a folder of its own.
//
// The program keeps its state in module-level variables, as a program of its kind does, so every
// scenario needs a process of its own. ctest gives it one: gtest_discover_tests runs each test case
// of this executable as a separate process. Run by hand, pick one case with --gtest_filter; a second
// scenario started in the same process fails at once rather than run on what the first one left.
// A scenario that needs the program twice (a restart) runs the first run in a child process.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/settings.h"
#include "tests/scenario/recording_host.h"

namespace scenario {

class ProgramTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // ---- Before the start: the stored settings.
  static void StoreWindowInfo(const WINDOWINFO& wi);
  static void StoreColors(const EYECOLORS& colors);
  static void StoreOptions(const EYEOPTIONS& options);
  static EYEOPTIONS DefaultOptions();

  // ---- The run. Start runs start-up and everything it left to do; Close asks the eyes window to
  // close, runs the loop until WM_QUIT, and ends the program.
  void Start(std::vector<std::string> args = {});
  void RunTicks(int ticks);
  void RunUntilIdle();
  void Close();
  // Runs the program's message loop until it ends by itself (the program is ended afterwards, by
  // TearDown, so that what it left can be asked first).
  void RunMessageLoopToItsEnd();
  bool running() const { return running_; }

  // ---- Looking at the result.
  RecordingHost& host() { return *host_; }
  HeadlessHost& screen() { return host_->headless(); }
  static RECTL ScreenRect(HWND hwnd);
  // The host's surface that shows the window (the frame's, or the eyes' own while the frame is hidden).
  SurfaceId SurfaceOf(HWND hwnd);
  // The colour (0xRRGGBB) of the window's surface at a screen point, as the window holds it now.
  std::uint32_t SurfaceColor(HWND hwnd, POINTL screenPoint);
  // The rectangle of the eyes window (window coordinates) in its surface's coordinates.
  Rect ToSurface(HWND hwnd, const RECTL& windowRect);

  // ---- After the run: the stored settings.
  template <typename RECORD>
  static std::optional<RECORD> Stored(const char* key);

  // Runs body in a child process with a fresh program, for the first of two runs; true when the
  // child ended with status 0 (body ran through without a failed assertion).
  bool RunInChildProcess(const std::function<void()>& body);

  std::filesystem::path configHome;

  // The headless screen's size; a fixture may set another in its constructor.
  SIZEL screenSize{640, 480};

 private:
  void InstallScreen();
  RecordingHost* host_ = nullptr;
  bool running_ = false;
};

}  // namespace scenario
