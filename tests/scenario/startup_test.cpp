// Starting the program: where the frame goes, the switch list, the system menu, and what a run
// leaves in the profile for the next one.
#include <cstring>

#include "app/globals.h"
#include "platform/core/layer.h"
#include "platform/window.h"
#include "tests/scenario/program_test.h"
#include "tests/support/geometry_printers.h"

namespace scenario {
namespace {

using StartUpTest = ProgramTest;

// Rectangles here are left, bottom, right, top, with y counted upwards from the lower edge of the
// screen. On the 640 x 480 screen the expected frame is 140 x 100, 40 pels from the right edge and
// 30 below the top. The active window is checked twice, in the window layer and on the host's
// screen, since the two could disagree.
TEST_F(StartUpTest, WithoutProfileTheFrameIsShownActiveAndListedNearTheTopRightCorner) {
  Start();

  ExpectRect(ScreenRect(hwndFrame), {460, 350, 600, 450});
  EXPECT_TRUE(WinIsWindowShowing(hwndFrame));
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), hwndFrame);
  EXPECT_EQ(screen().activeSurface(), SurfaceOf(hwndFrame));

  auto entries = platform::core::SwitchEntries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].hwnd, hwndFrame);
  EXPECT_STREQ(entries[0].szSwtitle, "Glinter");
  EXPECT_EQ(entries[0].uchVisibility, SWL_VISIBLE);
  EXPECT_EQ(entries[0].fbJump, SWL_JUMPABLE);

  char title[32] = {};
  WinQueryWindowText(hwndFrame, sizeof title, title);
  EXPECT_STREQ(title, "Glinter");
}

// The record holds the restore rectangle, the icon position and the state. A minimized start has
// to use all three: the window's own position is the icon's, while the rectangle waits in the
// restore words.
TEST_F(StartUpTest, StoredMinimizedStateStartsAtTheIconPositionAndRestoresToTheStoredRectangle) {
  StoreWindowInfo({{100, 120, 300, 270}, 16, 24, WS_MINIMIZED});
  Start();

  EXPECT_TRUE(WinQueryWindowULong(hwndFrame, QWL_STYLE) & WS_MINIMIZED);
  SWP swp{};
  WinQueryWindowPos(hwndFrame, &swp);
  EXPECT_EQ(swp.x, 16);
  EXPECT_EQ(swp.y, 24);
  // The restore words hold a corner and a size, not two corners: 300 - 100 = 200 wide and 270 -
  // 120 = 150 high.
  EXPECT_EQ(WinQueryWindowUShort(hwndFrame, QWS_XRESTORE), 100);
  EXPECT_EQ(WinQueryWindowUShort(hwndFrame, QWS_YRESTORE), 120);
  EXPECT_EQ(WinQueryWindowUShort(hwndFrame, QWS_CXRESTORE), 200);
  EXPECT_EQ(WinQueryWindowUShort(hwndFrame, QWS_CYRESTORE), 150);
  // The style bit alone would not show that the host's surface was minimized too.
  EXPECT_TRUE(screen().surfaceState(SurfaceOf(hwndFrame))->minimized);
}

// The screen is 640 x 480. A rectangle that shares no pel with it falls back to the default place;
// one that shows at least partly is kept, its size held within the tracking limits (44 to 320
// wide, 30 to 240 high) from its top-left corner and its top brought down onto the screen.
struct StoredPlacementCase {
  const char* name;
  RECTL stored;
  RECTL expected;
};

class StoredPlacementTest : public ProgramTest, public testing::WithParamInterface<StoredPlacementCase> {};

TEST_P(StoredPlacementTest, FrameStartsWhereItCanBeSeen) {
  // No icon position (-1, -1) and no state flags, the same values a run that was never minimized
  // saves, so the rectangle alone decides the result.
  StoreWindowInfo({GetParam().stored, -1, -1, 0});
  Start();
  ExpectRect(ScreenRect(hwndFrame), GetParam().expected);
  EXPECT_TRUE(WinIsWindowShowing(hwndFrame));
}

// The same place the frame gets without a profile.
constexpr RECTL kDefault = {460, 350, 600, 450};

// Size is held first, then place. "Largest" shrinks from its top-left corner to 320 x 240 with its
// top at 32767, and that top then comes down to 480, giving a bottom of 240.
// "SmallerThanTheLimits" grows from 10 x 5 to 44 x 30 below its top of 105, so its bottom is 75.
// "MostlyOffTheRightEdge" shows 40 of 200 pels and moves left by 27 to show 67.
// "LargeButOffTheScreenOnceHeld" crosses the screen as stored, but held to 320 wide it ends at
// -31680, so visibility must be judged on the held size.
INSTANTIATE_TEST_SUITE_P(
    StartUpTest, StoredPlacementTest,
    testing::Values(StoredPlacementCase{"OnScreen", {50, 60, 250, 180}, {50, 60, 250, 180}},
                    StoredPlacementCase{"PartlyOffTheRightEdge", {500, 100, 700, 200}, {500, 100, 700, 200}},
                    // A third of its title bar comes back onto the screen.
                    StoredPlacementCase{"MostlyOffTheRightEdge", {600, 100, 800, 200}, {573, 100, 773, 200}},
                    StoredPlacementCase{"BeyondTheRightEdge", {1700, 100, 1900, 200}, kDefault},
                    StoredPlacementCase{"AboveTheTopEdge", {100, 480, 300, 600}, kDefault},
                    StoredPlacementCase{"LeftOfTheScreen", {-400, 100, -200, 200}, kDefault},
                    StoredPlacementCase{"BelowTheScreen", {100, -300, 300, -100}, kDefault},
                    StoredPlacementCase{"TouchingTheRightEdgeOnly", {640, 100, 840, 200}, kDefault},
                    StoredPlacementCase{"NoWidth", {100, 100, 100, 200}, kDefault},
                    StoredPlacementCase{"Largest", {0, 0, 32767, 32767}, {0, 240, 320, 480}},
                    StoredPlacementCase{"TitleBarAboveTheTop", {100, 100, 2100, 2100}, {100, 240, 420, 480}},
                    StoredPlacementCase{"TallerThanTheLimit", {100, 0, 200, 470}, {100, 230, 200, 470}},
                    StoredPlacementCase{"SmallerThanTheLimits", {100, 100, 110, 105}, {100, 75, 144, 105}},
                    StoredPlacementCase{"LargeButOffTheScreenOnceHeld", {-32000, 0, 32000, 200}, kDefault}),
    [](const testing::TestParamInfo<StoredPlacementCase>& info) { return std::string(info.param.name); });

// Without a window manager any client may size the window; the frame holds to its limits.
TEST_F(StartUpTest, SizeForcedFromOutsideIsHeldWithinTheLimits) {
  Start();
  const SurfaceId surface = SurfaceOf(hwndFrame);
  // Configure takes a corner and a size, so the top edge is 10 + 900 = 910. Held from the top-left
  // corner, the bottom becomes 910 - 240 = 670. Unlike at startup, the top is not brought down
  // onto the screen.
  screen().configure(surface, {10, 10, 5000, 900});
  RunUntilIdle();
  ExpectRect(ScreenRect(hwndFrame), {10, 670, 330, 910});
  // The host's surface must take the held size as well, or the window and what is shown would
  // differ.
  const Rect shown = screen().surfaceState(surface)->rect;
  EXPECT_EQ(shown.cx, 320);
  EXPECT_EQ(shown.cy, 240);
  // The top is 15 now, and the least height of 30 puts the bottom at -15.
  screen().configure(surface, {10, 10, 5, 5});
  RunUntilIdle();
  ExpectRect(ScreenRect(hwndFrame), {10, -15, 54, 15});
}

// Only the restore rectangle is replaced by the default place; the minimized state and the icon
// position are kept as stored.
TEST_F(StartUpTest, OffScreenMinimizedPlacementKeepsItsStateAndIconPosition) {
  StoreWindowInfo({{1700, 100, 1900, 200}, 16, 24, WS_MINIMIZED});
  Start();

  EXPECT_TRUE(WinQueryWindowULong(hwndFrame, QWL_STYLE) & WS_MINIMIZED);
  SWP swp{};
  WinQueryWindowPos(hwndFrame, &swp);
  EXPECT_EQ(swp.x, 16);
  EXPECT_EQ(swp.y, 24);
  EXPECT_EQ(WinQueryWindowUShort(hwndFrame, QWS_XRESTORE), 460);
  EXPECT_EQ(WinQueryWindowUShort(hwndFrame, QWS_YRESTORE), 350);
  EXPECT_EQ(WinQueryWindowUShort(hwndFrame, QWS_CXRESTORE), 140);
  EXPECT_EQ(WinQueryWindowUShort(hwndFrame, QWS_CYRESTORE), 100);
}

struct MenuRow {
  USHORT afStyle;
  USHORT id;
  const char* text;
};

// Order matters: a run with -d is compared with the first four rows only, so the rows about hiding
// the frame must stay last.
constexpr MenuRow kMenuAdditions[] = {
    {MIS_SEPARATOR, 0, ""},
    {MIS_TEXT, 256, "~About..."},
    {MIS_TEXT, 400, "C~olor..."},
    {MIS_TEXT, 500, "O~ptions..."},
    {MIS_SEPARATOR, 0, ""},
    {MIS_TEXT, 301, "~Hide frame"},
    {MIS_TEXT | MIS_STATIC, 0, "(Click eyes to show frame)"},
};

// The pull-down of the frame's system menu ends with exactly the expected rows, after the
// platform's own items.
void ExpectSystemMenuEndsWith(size_t rows) {
  HWND hwndSysMenu = WinWindowFromID(hwndFrame, FID_SYSMENU);
  // The system menu itself holds one item at position 0, and the pull-down hangs from it as its
  // submenu.
  USHORT id = SHORT1FROMMR(WinSendMsg(hwndSysMenu, MM_ITEMIDFROMPOSITION, MPVOID, MPVOID));
  MENUITEM mi{};
  ASSERT_TRUE(LONGFROMMR(WinSendMsg(hwndSysMenu, MM_QUERYITEM, MPFROM2SHORT(id, FALSE), MPFROMP(&mi))));
  HWND hwndPullDown = mi.hwndSubMenu;
  ASSERT_NE(hwndPullDown, NULLHANDLE);

  SHORT count = static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(hwndPullDown, MM_QUERYITEMCOUNT, MPVOID, MPVOID)));
  // Strictly more, so that position first - 1 exists for the check of the item before the
  // additions.
  ASSERT_GT(count, static_cast<SHORT>(rows));
  SHORT first = static_cast<SHORT>(count - rows);
  USHORT idBefore = SHORT1FROMMR(WinSendMsg(hwndPullDown, MM_ITEMIDFROMPOSITION, MPFROMSHORT(first - 1), MPVOID));
  // The platform's SC_ commands start at SC_SIZE, far above the program's own ids (500 at most),
  // so one addition too many would be caught here.
  EXPECT_GE(idBefore, SC_SIZE) << "the item before the additions is one of the platform's own";

  for (size_t row = 0; row < rows; row++) {
    SCOPED_TRACE(row + 1);
    SHORT position = static_cast<SHORT>(first + row);
    USHORT idItem = SHORT1FROMMR(WinSendMsg(hwndPullDown, MM_ITEMIDFROMPOSITION, MPFROMSHORT(position), MPVOID));
    EXPECT_EQ(idItem, kMenuAdditions[row].id);
    // Items are queried by id, which cannot tell these rows apart, so only their position and id
    // are checked.
    if (kMenuAdditions[row].id == 0) continue;  // separators and the hint share id 0
    MENUITEM item{};
    WinSendMsg(hwndPullDown, MM_QUERYITEM, MPFROM2SHORT(idItem, FALSE), MPFROMP(&item));
    EXPECT_EQ(item.afStyle, kMenuAdditions[row].afStyle);
    char text[64] = {};
    WinSendMsg(hwndPullDown, MM_QUERYITEMTEXT, MPFROM2SHORT(idItem, sizeof text), MPFROMP(text));
    EXPECT_STREQ(text, kMenuAdditions[row].text);
  }
}

TEST_F(StartUpTest, SystemMenuGetsSevenItems) {
  Start();
  ExpectSystemMenuEndsWith(7);
}

TEST_F(StartUpTest, SystemMenuGetsFourItemsWithSwitchD) {
  Start({"-d"});
  // The separator, "Hide frame" and the hint are left out.
  ExpectSystemMenuEndsWith(4);
}

// Nothing is changed during the run, so the records hold the defaults: saving does not wait for
// the user to change a setting.
TEST_F(StartUpTest, ClosingSavesAllThreeRecordsAndEndsTheLoop) {
  Start();
  RunTicks(2);
  Close();  // returns only when the message loop has ended

  auto wi = Stored<WINDOWINFO>("Window info");
  ASSERT_TRUE(wi);
  ExpectRect(wi->rclRestore, {460, 350, 600, 450});
  EXPECT_EQ(wi->flState, 0u);
  EXPECT_EQ(wi->xMinimize, -1);
  EXPECT_EQ(wi->yMinimize, -1);

  auto colors = Stored<EYECOLORS>("Colors");
  ASSERT_TRUE(colors);
  EXPECT_EQ(colors->clrEyeball, -2);
  EXPECT_EQ(colors->clrIris, 9);
  EXPECT_EQ(colors->clrEyelid, 8);

  auto options = Stored<EYEOPTIONS>("Options");
  ASSERT_TRUE(options);
  EXPECT_EQ(options->bBlinkSeconds, 30);
  EXPECT_EQ(options->fHideAtStartup, 0);
}

TEST_F(StartUpTest, RestartPutsTheFrameBackWhereTheUserLeftIt) {
  // The first run has a process of its own, so the second starts with fresh globals and can learn
  // the frame's place only from the profile. The assertion stops the test if the first run failed.
  ASSERT_TRUE(RunInChildProcess([&] {
    Start();
    // The user drags the frame to another place and closes the program.
    screen().configure(SurfaceOf(hwndFrame), {40, 30, 140, 100});
    RunUntilIdle();
    ExpectRect(ScreenRect(hwndFrame), {40, 30, 180, 130});
    // The place is saved on closing, so the child has to close before it ends.
    Close();
  }));

  Start();
  ExpectRect(ScreenRect(hwndFrame), {40, 30, 180, 130});
}

}  // namespace
}  // namespace scenario
