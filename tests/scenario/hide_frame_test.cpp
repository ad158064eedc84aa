// Hiding and showing the frame around the eyes, and what the hidden frame does: where the eyes go
// in the z-order, bringing the frame back from the task bar, repaints, saves, destroy notices,
// and the overlap test the hidden eyes rely on.
#include <algorithm>
#include <string>
#include <vector>

#include "app/globals.h"
#include "eyes/image.h"
#include "eyes/layout.h"
#include "frame/window_overlaps_eyes.h"
#include "platform/window.h"
#include "tests/scenario/program_test.h"

namespace scenario {
namespace {

constexpr std::uint32_t kGrey = 0xFF808080;

class HideFrameTest : public ProgramTest {
 protected:
  void StartWithOptions(BOOL fRiseAbove, BOOL fTransparent, std::vector<std::string> args = {}) {
    EYEOPTIONS options = DefaultOptions();
    options.fRiseAbove = fRiseAbove;
    options.fTransparent = fTransparent;
    StoreOptions(options);
    Start(std::move(args));
    RunTicks(1);
  }

  void StartWithHideAtStartup(BOOL fHideAtStartup, std::vector<std::string> args) {
    EYEOPTIONS options = DefaultOptions();
    options.fHideAtStartup = fHideAtStartup;
    StoreOptions(options);
    Start(std::move(args));
    RunTicks(1);
  }

  // Mouse button 1 on the left eye.
  void ClickEyes() {
    screen().movePointer(aptlEyeCenterScreen[0]);
    screen().press(1);
    screen().release(1);
    RunTicks(1);
  }

  void HideByMenu() {
    WinPostMsg(hwndClient, WM_COMMAND, MPFROMSHORT(301), MPFROM2SHORT(CMDSRC_MENU, FALSE));
    RunUntilIdle();
    ASSERT_TRUE(fFrameHidden);
  }

  // The eyes lie above the other application's window (TRUE) or below it.
  bool EyesAbove(ForeignId theirs) {
    const auto stacking = screen().stacking();
    const SurfaceId eyes = SurfaceOf(hwndClient);
    auto at = [&](auto match) { return std::find_if(stacking.begin(), stacking.end(), match) - stacking.begin(); };
    return at([&](const StackEntry& e) { return e.ours && e.surface == eyes; }) >
           at([&](const StackEntry& e) { return !e.ours && e.foreign == theirs; });
  }
};

// The z-order of the free-standing eyes: on hiding, at the top for rise-above or transparency;
// when the hidden frame moves, at the top for rise-above only.
struct ZOrderCase {
  const char* name;
  std::vector<std::string> args;
  BOOL fRiseAbove;
  BOOL fTransparent;
  bool topOnHide;
  bool topOnMove;
};

class HiddenZOrderTest : public HideFrameTest, public testing::WithParamInterface<ZOrderCase> {};

TEST_P(HiddenZOrderTest, EyesGoToTheTopOrTheBottom) {
  const ZOrderCase& c = GetParam();
  StartWithOptions(c.fRiseAbove, c.fTransparent, c.args);
  const ForeignId theirs = screen().openForeign({0, 0, 640, 480}, kGrey);
  RunUntilIdle();
  HideByMenu();
  EXPECT_EQ(EyesAbove(theirs), c.topOnHide);

  const RECTL frame = ScreenRect(hwndFrame);
  WinSetWindowPos(hwndFrame, NULLHANDLE, frame.xLeft - 20, frame.yBottom - 10, 0, 0, SWP_MOVE);
  RunUntilIdle();
  EXPECT_EQ(EyesAbove(theirs), c.topOnMove);
  // The eyes went where the frame's client area now is.
  RECTL client = ScreenRect(hwndFrame);
  WinCalcFrameRect(hwndFrame, &client, TRUE);
  const RECTL eyes = ScreenRect(hwndClient);
  EXPECT_EQ(eyes.xLeft, client.xLeft);
  EXPECT_EQ(eyes.yTop, client.yTop);
}

INSTANTIATE_TEST_SUITE_P(HideFrame, HiddenZOrderTest,
                         testing::Values(ZOrderCase{"NoOption", {}, FALSE, FALSE, false, false},
                                         ZOrderCase{"RiseAbove", {}, TRUE, FALSE, true, true},
                                         ZOrderCase{"SwitchT", {"-t"}, FALSE, FALSE, true, true},
                                         ZOrderCase{"Transparent", {}, FALSE, TRUE, true, false},
                                         ZOrderCase{"SwitchX", {"-x"}, FALSE, FALSE, true, false}),
                         [](const testing::TestParamInfo<ZOrderCase>& info) { return std::string(info.param.name); });

// Picking the program in the task bar while the frame is hidden reaches the frame as
// WM_QUERYFOCUSCHAIN; it comes back around the eyes, unless switch D keeps it hidden.
struct PickCase {
  const char* name;
  std::vector<std::string> args;
  bool shows;
};

class TaskBarPickTest : public HideFrameTest, public testing::WithParamInterface<PickCase> {};

TEST_P(TaskBarPickTest, BringsTheFrameBackUnlessSwitchD) {
  StartWithOptions(FALSE, FALSE, GetParam().args);
  const RECTL frame = ScreenRect(hwndFrame);
  const RECTL eyes = ScreenRect(hwndClient);
  const SurfaceId frameSurface = SurfaceOf(hwndFrame);
  HideByMenu();

  // One entry in the task bar, the frame's; the free-standing eyes are none and take no focus.
  const auto frameState = screen().surfaceState(frameSurface);
  EXPECT_TRUE(frameState->listed);
  EXPECT_EQ(frameState->taskbarTitle, "Glinter");
  EXPECT_FALSE(frameState->iconWidths.empty());
  const auto eyesState = screen().surfaceState(SurfaceOf(hwndClient));
  EXPECT_FALSE(eyesState->listed);
  EXPECT_FALSE(eyesState->takesFocus);

  screen().activateByUser(frameSurface);
  RunTicks(1);
  EXPECT_EQ(!fFrameHidden, GetParam().shows);
  EXPECT_EQ(WinIsWindowVisible(hwndFrame) != FALSE, GetParam().shows);
  if (GetParam().shows) {
    EXPECT_EQ(WinQueryWindow(hwndClient, QW_PARENT, FALSE), hwndFrame);
    EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), hwndFrame);
    const RECTL again = ScreenRect(hwndFrame);
    EXPECT_EQ(again.xLeft, frame.xLeft);
    EXPECT_EQ(again.yBottom, frame.yBottom);
    EXPECT_EQ(again.xRight, frame.xRight);
    EXPECT_EQ(again.yTop, frame.yTop);
  } else {
    const RECTL still = ScreenRect(hwndClient);
    EXPECT_EQ(still.xLeft, eyes.xLeft);
    EXPECT_EQ(still.yBottom, eyes.yBottom);
  }
}

INSTANTIATE_TEST_SUITE_P(HideFrame, TaskBarPickTest,
                         testing::Values(PickCase{"Shows", {}, true}, PickCase{"SwitchDKeepsItHidden", {"-d"}, false}),
                         [](const testing::TestParamInfo<PickCase>& info) { return std::string(info.param.name); });

// Something made the hidden frame visible again: its first paint hides it, and draws nothing.
TEST_F(HideFrameTest, APaintOfTheHiddenFrameHidesItAgain) {
  StartWithOptions(FALSE, FALSE);
  HideByMenu();
  const SurfaceId frameSurface = SurfaceOf(hwndFrame);
  WinShowWindow(hwndFrame, TRUE);
  const int presentsBefore = screen().surfaceState(frameSurface)->presents;
  RunUntilIdle();
  EXPECT_FALSE(WinIsWindowVisible(hwndFrame));
  EXPECT_FALSE(screen().surfaceState(frameSurface)->visible);
  EXPECT_EQ(screen().surfaceState(frameSurface)->presents, presentsBefore) << "the hidden frame drew";
  EXPECT_TRUE(fFrameHidden);
  EXPECT_EQ(WinQueryWindow(hwndClient, QW_PARENT, FALSE), HWND_DESKTOP);
}

// The frame's state is saved with the settings: a frame the user hid is stored as "hide at
// start-up"; one that switch H hid, and that was not shown since, keeps the stored choice. The
// switches themselves are never stored.
enum class Steps { kNone, kHideByMenu, kShowByClick, kShowThenHide };

struct SaveCase {
  const char* name;
  std::vector<std::string> args;
  BOOL fHideAtStartupBefore;
  Steps steps;
  BOOL fHideAtStartupAfter;
};

void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

class SaveWhileTest : public HideFrameTest, public testing::WithParamInterface<SaveCase> {};

TEST_P(SaveWhileTest, StoresHideAtStartUpOnlyForAFrameTheUserHid) {
  const SaveCase& c = GetParam();
  StartWithHideAtStartup(c.fHideAtStartupBefore, c.args);
  switch (c.steps) {
    case Steps::kNone: break;
    case Steps::kHideByMenu: HideByMenu(); break;
    case Steps::kShowByClick:
      ClickEyes();
      ASSERT_FALSE(fFrameHidden);
      break;
    case Steps::kShowThenHide:
      ClickEyes();
      ASSERT_FALSE(fFrameHidden);
      ClickEyes();
      ASSERT_TRUE(fFrameHidden);
      break;
  }
  Close();
  const auto options = Stored<EYEOPTIONS>("Options");
  ASSERT_TRUE(options);
  // Copied out of the packed record: gtest takes its arguments by reference.
  EXPECT_EQ(BOOL{options->fHideAtStartup}, c.fHideAtStartupAfter);
  EXPECT_EQ(BOOL{options->fRiseAbove}, 0);
  EXPECT_EQ(BOOL{options->fTransparent}, 0);
  EXPECT_EQ(BOOL{options->fBloodshot}, 0);
}

INSTANTIATE_TEST_SUITE_P(
    HideFrame, SaveWhileTest,
    testing::Values(SaveCase{"Shown", {}, FALSE, Steps::kNone, FALSE},
                    SaveCase{"HiddenByTheUser", {}, FALSE, Steps::kHideByMenu, TRUE},
                    SaveCase{"HiddenByTheUserWithSwitches", {"-dtxb"}, FALSE, Steps::kHideByMenu, TRUE},
                    SaveCase{"HiddenByTheStoredChoice", {}, TRUE, Steps::kNone, TRUE},
                    SaveCase{"HiddenBySwitchH", {"-h"}, FALSE, Steps::kNone, FALSE},
                    SaveCase{"HiddenBySwitchHAndTheStoredChoice", {"-h"}, TRUE, Steps::kNone, TRUE},
                    SaveCase{"HiddenBySwitchHWithOthers", {"-txb", "-h"}, FALSE, Steps::kNone, FALSE},
                    SaveCase{"HiddenBySwitchHThenShown", {"-h"}, FALSE, Steps::kShowByClick, FALSE},
                    SaveCase{"HiddenBySwitchHShownAndHiddenAgain", {"-h"}, FALSE, Steps::kShowThenHide, TRUE},
                    SaveCase{"ShownBySwitchF", {"-f"}, TRUE, Steps::kNone, TRUE}),
    [](const testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });

// However the program is asked to close, and whichever window of it is asked, it ends through the
// same save: the place the user moved the frame to, and the hidden frame stored as such.
enum class CloseBy { kTaskBar, kSentToTheFrame, kSentToThePullDown };

struct CloseCase {
  const char* name;
  bool hidden;
  CloseBy by;
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class CloseTest : public HideFrameTest, public testing::WithParamInterface<CloseCase> {};

HWND SystemMenuPullDown() {
  HWND hwndSysMenu = WinWindowFromID(hwndFrame, FID_SYSMENU);
  USHORT idSysMenu = SHORT1FROMMR(WinSendMsg(hwndSysMenu, MM_ITEMIDFROMPOSITION, MPVOID, MPVOID));
  MENUITEM mi = {};
  WinSendMsg(hwndSysMenu, MM_QUERYITEM, MPFROM2SHORT(idSysMenu, FALSE), MPFROMP(&mi));
  return mi.hwndSubMenu;
}

TEST_P(CloseTest, EndsThroughTheSave) {
  const CloseCase& c = GetParam();
  Start();
  RunTicks(1);
  // The user dragged the frame, then hid it.
  screen().configure(SurfaceOf(hwndFrame), {40, 30, 140, 100});
  RunTicks(1);
  if (c.hidden) HideByMenu();
  ASSERT_EQ(fFrameHidden != FALSE, c.hidden);

  switch (c.by) {
    case CloseBy::kTaskBar: screen().requestClose(SurfaceOf(hwndFrame)); break;
    case CloseBy::kSentToTheFrame: WinPostMsg(hwndFrame, WM_CLOSE, MPVOID, MPVOID); break;
    case CloseBy::kSentToThePullDown:
      ASSERT_NE(SystemMenuPullDown(), NULLHANDLE);
      WinPostMsg(SystemMenuPullDown(), WM_CLOSE, MPVOID, MPVOID);
      break;
  }
  RunMessageLoopToItsEnd();

  const auto wi = Stored<WINDOWINFO>("Window info");
  ASSERT_TRUE(wi) << "nothing saved";
  EXPECT_EQ(wi->rclRestore.xLeft, 40);
  EXPECT_EQ(wi->rclRestore.yBottom, 30);
  EXPECT_EQ(wi->rclRestore.xRight, 180);
  EXPECT_EQ(wi->rclRestore.yTop, 130);
  const auto options = Stored<EYEOPTIONS>("Options");
  ASSERT_TRUE(options);
  EXPECT_EQ(options->fHideAtStartup, c.hidden ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(HideFrame, CloseTest,
                         testing::Values(CloseCase{"TaskBarShown", false, CloseBy::kTaskBar},
                                         CloseCase{"TaskBarHidden", true, CloseBy::kTaskBar},
                                         CloseCase{"SentToTheHiddenFrame", true, CloseBy::kSentToTheFrame},
                                         CloseCase{"SentToThePullDown", false, CloseBy::kSentToThePullDown},
                                         CloseCase{"SentToThePullDownWhileHidden", true, CloseBy::kSentToThePullDown}),
                         [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

// A window registered for its destruction goes: only a window that covered the hidden,
// transparent eyes makes their image stale.
struct DestroyCase {
  const char* name;
  bool hidden;
  BOOL fTransparent;
  bool overEyes;
  bool invalidates;
};

class DestroyNoticeTest : public HideFrameTest, public testing::WithParamInterface<DestroyCase> {};

TEST_P(DestroyNoticeTest, InvalidatesOnlyForAWindowOverTheHiddenTransparentEyes) {
  const DestroyCase& c = GetParam();
  StartWithOptions(FALSE, c.fTransparent);
  if (c.hidden) HideByMenu();
  RunTicks(2);
  const RECTL eyes = ScreenRect(hwndClient);
  const Rect place = c.overEyes ? Rect{eyes.xLeft + 5, eyes.yBottom + 5, 20, 20} : Rect{0, 0, 10, 10};
  const ForeignId theirs = screen().openForeign(place, kGrey);
  RunUntilIdle();
  const HWND hwndTheirs = WinQueryWindow(HWND_DESKTOP, QW_TOP, FALSE);
  ASSERT_TRUE(WinRegisterWindowDestroy(hwndTheirs, TRUE));
  screen().lowerForeign(theirs);  // keeps the eyes in view whatever the z-order
  RunTicks(2);
  ASSERT_TRUE(fImageValid);
  screen().destroyForeign(theirs);
  RunUntilIdle();
  EXPECT_EQ(!fImageValid, c.invalidates);
}

INSTANTIATE_TEST_SUITE_P(HideFrame, DestroyNoticeTest,
                         testing::Values(DestroyCase{"HiddenTransparentOverTheEyes", true, TRUE, true, true},
                                         DestroyCase{"HiddenTransparentElsewhere", true, TRUE, false, false},
                                         DestroyCase{"HiddenOpaque", true, FALSE, true, false},
                                         DestroyCase{"ShownTransparent", false, TRUE, true, false}),
                         [](const testing::TestParamInfo<DestroyCase>& info) { return std::string(info.param.name); });

// WindowOverlapsEyes: shared area only (right and top edges exclusive), never the frame, never a
// window that cannot be queried, and with fMustBeShowing only a window that can be seen.
TEST_F(HideFrameTest, WindowOverlapsEyesAtItsEdges) {
  StartWithOptions(FALSE, FALSE);
  const RECTL eyes = {200, 150, 300, 230};
  struct Case {
    const char* name;
    Rect rect;
    bool visible;
    BOOL fMustBeShowing;
    BOOL overlaps;
  } cases[] = {
      {"TouchesTheRightEdge", {300, 150, 40, 80}, true, FALSE, FALSE},
      {"OnePelOverTheRightEdge", {299, 150, 40, 80}, true, FALSE, TRUE},
      {"TouchesTheTopEdge", {200, 230, 100, 30}, true, FALSE, FALSE},
      {"OnePelOverTheTopEdge", {200, 229, 100, 30}, true, FALSE, TRUE},
      {"TouchesTheLeftEdge", {150, 150, 50, 80}, true, FALSE, FALSE},
      {"TouchesTheBottomEdge", {200, 100, 100, 50}, true, FALSE, FALSE},
      {"OnePelOverTheBottomEdge", {200, 100, 100, 51}, true, FALSE, TRUE},
      {"InvisibleCounts", {210, 160, 20, 20}, false, FALSE, TRUE},
      {"InvisibleMustBeShowing", {210, 160, 20, 20}, false, TRUE, FALSE},
      {"VisibleMustBeShowing", {210, 160, 20, 20}, true, TRUE, TRUE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ForeignId theirs = screen().openForeign(c.rect, kGrey, c.visible);
    RunUntilIdle();
    HWND hwnd = WinQueryWindow(HWND_DESKTOP, QW_TOP, FALSE);
    EXPECT_EQ(WindowOverlapsEyes(hwnd, &eyes, c.fMustBeShowing), c.overlaps);
    screen().destroyForeign(theirs);
    RunUntilIdle();
    EXPECT_FALSE(WindowOverlapsEyes(hwnd, &eyes, FALSE)) << "a window that is gone";
  }
  const RECTL frame = ScreenRect(hwndFrame);
  EXPECT_FALSE(WindowOverlapsEyes(hwndFrame, &frame, FALSE)) << "the frame never counts";
  EXPECT_TRUE(WindowOverlapsEyes(hwndClient, &frame, FALSE));
}

// The start-up hide request: the rightmost of F and H wins over the stored choice; D does not
// stop a stored hide, only the click that would show the frame again.
struct StartCase {
  const char* name;
  std::vector<std::string> args;
  BOOL fHideAtStartup;
  bool hidden;
  bool clickShows;
};

class StartHiddenTest : public HideFrameTest, public testing::WithParamInterface<StartCase> {};

TEST_P(StartHiddenTest, FollowsTheSwitchesAndTheStoredChoice) {
  const StartCase& c = GetParam();
  StartWithHideAtStartup(c.fHideAtStartup, c.args);
  ASSERT_EQ(fFrameHidden != FALSE, c.hidden);
  EXPECT_EQ(WinIsWindowVisible(hwndFrame) == FALSE, c.hidden);
  if (!c.hidden) return;
  ClickEyes();
  EXPECT_EQ(fFrameHidden == FALSE, c.clickShows);
}

INSTANTIATE_TEST_SUITE_P(HideFrame, StartHiddenTest,
                         testing::Values(StartCase{"FThenH", {"-f", "-h"}, FALSE, true, true},
                                         StartCase{"HThenF", {"-h", "-f"}, TRUE, false, false},
                                         StartCase{"StoredHide", {}, TRUE, true, true},
                                         StartCase{"DWithStoredHide", {"-d"}, TRUE, true, false}),
                         [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace scenario
