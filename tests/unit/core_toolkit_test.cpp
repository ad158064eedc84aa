// What the controls build on: the nested message loop, hit-testing, the switch list.
#include <gmock/gmock.h>

#include <cstring>

#include "core_test_support.h"
#include "platform/core/toolkit.h"

using namespace coretest;

namespace {

class ToolkitTest : public CoreTest {};

TEST_F(ToolkitTest, ModalLoopKeepsTimersGoingUntilDone) {
  HWND w = TopLevel(0, 0, 10, 10, 0);
  WinStartTimer(hab, w, 1, 250);
  EXPECT_TRUE(platform::core::RunModalLoop(hab, [&] { return CountOf(w, WM_TIMER) == 3; }));
  EXPECT_EQ(host->monotonicMs(), 750);
}

TEST_F(ToolkitTest, ModalLoopEndsOnQuitAndLeavesItForTheOuterLoop) {
  WinPostMsg(NULLHANDLE, WM_QUIT, nullptr, nullptr);
  EXPECT_FALSE(platform::core::RunModalLoop(hab, [] { return false; }));
  QMSG q;
  EXPECT_FALSE(WinGetMsg(hab, &q, NULLHANDLE, 0, 0));
}

TEST_F(ToolkitTest, WindowFromScreenPointFindsOursButNotWhatIsCoveredByOthers) {
  HWND top = TopLevel(100, 100, 100, 100);
  HWND child = Child(top, 10, 10, 20, 20);
  EXPECT_EQ(platform::core::WindowFromScreenPoint({115, 115}), child);
  EXPECT_EQ(platform::core::WindowFromScreenPoint({150, 150}), top);
  EXPECT_EQ(platform::core::WindowFromScreenPoint({50, 50}), NULLHANDLE);
  host->openForeign({0, 0, 640, 480}, 0xFF000000);
  EXPECT_EQ(platform::core::WindowFromScreenPoint({115, 115}), NULLHANDLE);
}

SWCNTRL Entry(HWND hwnd, const char* title) {
  SWCNTRL s{};
  s.hwnd = hwnd;
  s.uchVisibility = SWL_VISIBLE;
  s.fbJump = SWL_JUMPABLE;
  std::strncpy(s.szSwtitle, title, MAXNAMEL);
  return s;
}

TEST_F(ToolkitTest, SwitchEntriesStayInTheLayerAndReachTheHostForTopLevelWindows) {
  HWND frame = TopLevel(0, 0, 100, 100, 0);  // listed even while invisible
  HWND client = Child(frame, 0, 0, 10, 10);
  SWCNTRL forFrame = Entry(frame, "Glinter");
  HSWITCH h = WinAddSwitchEntry(&forFrame);
  ASSERT_NE(h, NULLHANDLE);
  auto state = host->surfaceState(SurfaceOf(frame));
  EXPECT_TRUE(state->listed);
  EXPECT_EQ(state->taskbarTitle, "Glinter");
  EXPECT_EQ(state->iconWidth, 64);  // the program's icon goes with the entry

  SWCNTRL forClient = Entry(client, "Eyes");
  WinAddSwitchEntry(&forClient);
  auto entries = platform::core::SwitchEntries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_STREQ(entries[0].szSwtitle, "Glinter");
  WinSetParent(client, HWND_DESKTOP, FALSE);  // now top-level: the host lists it
  EXPECT_EQ(host->surfaceState(SurfaceOf(client))->taskbarTitle, "Eyes");

  EXPECT_EQ(WinRemoveSwitchEntry(h), 0);
  EXPECT_FALSE(host->surfaceState(SurfaceOf(frame))->listed);
  EXPECT_EQ(WinRemoveSwitchEntry(h), 1);
  WinDestroyWindow(client);
  EXPECT_TRUE(platform::core::SwitchEntries().empty());
}

TEST_F(ToolkitTest, SwitchTitleWithoutTerminatorIsCut) {
  HWND frame = TopLevel(0, 0, 100, 100);
  SWCNTRL s = Entry(frame, "");
  std::memset(s.szSwtitle, 'x', sizeof s.szSwtitle);
  WinAddSwitchEntry(&s);
  EXPECT_EQ(host->surfaceState(SurfaceOf(frame))->taskbarTitle.size(), static_cast<size_t>(MAXNAMEL));
}

}  // namespace

namespace {

TEST_F(ToolkitTest, WindowManagerRequestsGoToTheSurfaceOfTheTopLevelWindow) {
  HWND top = TopLevel(0, 0, 100, 100);
  HWND child = Child(top, 0, 0, 10, 10);
  EXPECT_EQ(platform::core::AnchorBlock(), hab);
  host->advance(42);
  EXPECT_EQ(platform::core::MonotonicMs(), 42);
  platform::core::SetWindowSizeLimits(child, {44, 30}, {320, 240});
  std::uint32_t pels[4] = {};
  platform::core::SetWindowIcon(top, {pels, 2, 2, 8});
  auto state = host->surfaceState(SurfaceOf(top));
  EXPECT_EQ(state->minimumSize.cx, 44);
  EXPECT_EQ(state->maximumSize.cy, 240);
  EXPECT_EQ(state->iconWidth, 2);
  // No window manager on the headless host: the frame tracks by itself.
  EXPECT_FALSE(platform::core::BeginWindowManagerTracking(child, TF_MOVE, {5, 5}, 1));
  EXPECT_FALSE(platform::core::BeginWindowManagerTracking(0x7777, TF_MOVE, {5, 5}, 1));
}

}  // namespace
