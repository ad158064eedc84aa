// What the controls build on: the nested message loop, hit-testing, the switch list.
#include <gmock/gmock.h>

#include <cstring>

#include "core_test_support.h"
#include "platform/core/toolkit.h"
#include "platform/core/layer.h"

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
  EXPECT_EQ(state->iconWidths, (std::vector<int>{16, 32, 48, 64, 128}));  // the program's icon goes with the entry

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
  platform::core::SetWindowIcon(top, {{pels, 2, 2, 8}});
  auto state = host->surfaceState(SurfaceOf(top));
  EXPECT_EQ(state->minimumSize.cx, 44);
  EXPECT_EQ(state->maximumSize.cy, 240);
  EXPECT_EQ(state->iconWidths, std::vector<int>{2});
  // No window manager on the headless host: the frame tracks by itself.
  EXPECT_FALSE(platform::core::BeginWindowManagerTracking(child, TF_MOVE, {5, 5}, 1, nullptr));
  EXPECT_FALSE(platform::core::BeginWindowManagerTracking(0x7777, TF_MOVE, {5, 5}, 1, nullptr));
}

// A window manager that takes every move it is asked for, and notes the ones called off.
class MovingHost final : public platform::host::headless::HeadlessHost {
 public:
  bool beginInteractiveMove(platform::host::SurfaceId surface, unsigned, POINTL, unsigned) override {
    moving = surface;
    return true;
  }
  void cancelInteractiveMove(platform::host::SurfaceId surface) override { cancelled.push_back(surface); }
  platform::host::SurfaceId moving = 0;
  std::vector<platform::host::SurfaceId> cancelled;
};

// A move handed to the window manager with button 1 held goes on until the window manager ends
// it; a release that reaches the program instead means the window manager never took the
// pointer, and the move is called off before the window follows a pointer with no button held.
// So is one the program only finds in the buttons' state (the pointer was outside its windows).
// A window the window manager never moved is dropped where the pointer took it; one it moved
// stays where it put it.
TEST(WindowManagerTracking, IsCalledOffByAReleaseItNeverSaw) {
  struct Case {
    const char* name;
    bool heldAtStart;
    bool windowManagerMoves;  // it took the pointer and moved the window on its own
    bool pressAgain;          // the user clicks once more: whatever the window manager did is over
    bool releaseHeard;        // the release reaches the program as an event
    bool cancelled;
    POINTL dropped;  // the window's lower-left corner in the end
  } cases[] = {
      {"released before the window manager began", false, false, false, true, true, {100, 100}},
      {"released after it began without it", true, false, false, true, true, {150, 70}},
      {"released where the program hears nothing of it", true, false, false, false, true, {150, 70}},
      {"moved by the window manager", true, true, false, false, true, {140, 60}},
      {"a new press first", true, false, true, true, false, {100, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto owned = std::make_unique<MovingHost>();
    MovingHost& host = *owned;
    ASSERT_TRUE(platform::core::InstallHost(std::move(owned)));
    HAB hab = WinInitialize(0);
    HMQ hmq = WinCreateMsgQueue(hab, 0);
    ASSERT_TRUE(WinRegisterClass(hab, "Plain", WinDefWindowProc, 0, 0));
    HWND w = WinCreateWindow(HWND_DESKTOP, "Plain", "", WS_VISIBLE, 100, 100, 80, 60, NULLHANDLE, HWND_TOP, 0, nullptr,
                             nullptr);
    host.movePointer({120, 150});
    if (c.heldAtStart) host.press(1);
    QMSG q;
    while (WinPeekMsg(hab, &q, NULLHANDLE, 0, 0, PM_REMOVE)) WinDispatchMsg(hab, &q);
    std::vector<POINTL> drops;
    auto drop = [&](POINTL at) {
      drops.push_back(at);
      WinSetWindowPos(w, NULLHANDLE, 100 + at.x - 120, 100 + at.y - 150, 0, 0, SWP_MOVE);
    };
    ASSERT_TRUE(platform::core::BeginWindowManagerTracking(w, TF_MOVE, {120, 150}, 1, drop));
    if (c.heldAtStart) host.movePointer({170, 120});
    if (c.windowManagerMoves) host.configure(host.moving, {140, 60, 80, 60});
    if (c.pressAgain) {
      host.setButtons(0);  // the window manager's move took the release
      host.press(1);
    }
    if (c.heldAtStart && c.releaseHeard) host.release(1);
    if (c.heldAtStart && !c.releaseHeard) host.setButtons(0);
    while (WinPeekMsg(hab, &q, NULLHANDLE, 0, 0, PM_REMOVE)) WinDispatchMsg(hab, &q);
    EXPECT_EQ(host.cancelled.size(), c.cancelled ? 1u : 0u);
    SWP swp{};
    WinQueryWindowPos(w, &swp);
    EXPECT_EQ(swp.x, c.dropped.x);
    EXPECT_EQ(swp.y, c.dropped.y);
    EXPECT_LE(drops.size(), 1u);
    WinDestroyMsgQueue(hmq);
    WinTerminate(hab);
  }
}

}  // namespace
