// The Options dialog at work: every click live in the eyes and the record, Cancel and OK, the
// command-line switches shown in the boxes, and the ways the dialog can end.
#include <algorithm>
#include <cstring>
#include <optional>

#include "app/arguments.h"
#include "app/globals.h"
#include "dialogs/options_dialog.h"
#include "eyes/blink.h"
#include "eyes/eyes_window.h"
#include "eyes/image.h"
#include "eyes/layout.h"
#include "platform/graphics.h"
#include "platform/profile.h"
#include "platform/window.h"
#include "tests/scenario/dialog_user.h"

namespace scenario {
namespace {

// The eyeball's colours as SurfaceColor returns them: 0xRRGGBB with the top byte masked off.
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kDarkGray = 0x808080;

// Compares the raw bytes, so a change anywhere in the record counts, even in a part that no single
// check names.
bool SameOptions(const EYEOPTIONS& a, const EYEOPTIONS& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A record unlike the defaults in every byte that the dialog can change.
EYEOPTIONS UnusualOptions() {
  // Starts from zeros, so the byte-wise comparison does not depend on a field left unset here.
  EYEOPTIONS o{};
  o.bAppearanceLeft = 1;
  o.bAppearanceRight = 1;
  o.fHideAtStartup = 1;
  o.bBlinkSeconds = 25;  // no button stands for it
  o.fWink = 1;
  o.fBloodshot = 0;
  o.fTransparent = 1;
  o.fRiseAbove = 0;
  return o;
}

// Brings the eyes into a pose where a lid can be told from an open eye by the colour of one pel,
// so that the tests can see an option take effect and not just read it from the record.
class OptionsDialogTest : public DialogTest {
 protected:
  // The pupils look down at a pointer below the eyes, so the upper eyeball is clear of them.
  void StartLookingDown(std::vector<std::string> args = {}) {
    Start(std::move(args));
    RunTicks(1);
    RECTL rcl = ScreenRect(hwndClient);
    // Screen coordinates start at the bottom left, so y = 5 is just above the lower edge of the
    // screen, and x is halfway across the eyes.
    screen().movePointer({(rcl.xLeft + rcl.xRight) / 2, 5});
    // Two ticks, 500 ms of host time, for the pupils to follow; a pupil still at the sampled pel
    // would spoil its colour.
    RunTicks(2);
  }
  // A pel of the eyeball a little above an eye's centre: under a Drowsy lid, clear of a Relaxed one.
  std::uint32_t UpperEyeball(LONG iEye) {
    // y grows upwards, so adding goes towards the upper lid: with lQ at 60 the pel would be 10
    // above the centre.
    POINTL ptl = {aptlEyeCenter[iEye].x, aptlEyeCenter[iEye].y + arcpEye.lQ / 6};
    // The centre is in client coordinates, but SurfaceColor takes a screen point.
    WinMapWindowPoints(hwndClient, HWND_DESKTOP, &ptl, 1);
    return SurfaceColor(hwndClient, ptl);
  }
};

// Each step of the dialog clicks and a later step looks at the result, so the effects are seen
// while the dialog is still open. Cancel then has three things to restore: the record in memory,
// the picture of the eyes and, by not writing, the profile.
TEST_F(OptionsDialogTest, ClicksAreLiveAndCancelPutsBackEveryByteAndWritesNothing) {
  StoreOptions(UnusualOptions());
  StartLookingDown({"-f"});
  // Both copies are taken before the first click: one of what the profile holds, one of the record
  // in memory. Cancel is measured against each of them.
  std::optional<EYEOPTIONS> storedBefore = Stored<EYEOPTIONS>("Options");
  EYEOPTIONS before = eyeoptions;

  RunDialog(IDD_OPTIONS, {
                             [&](HWND hwndDlg) {
                               EXPECT_TRUE(Checked(hwndDlg, IDO_RELAXED));
                               EXPECT_TRUE(Checked(hwndDlg, IDO_HIDEATSTARTUP));
                               EXPECT_TRUE(Checked(hwndDlg, IDO_TRANSPARENT));
                               EXPECT_TRUE(Checked(hwndDlg, IDO_WINK));
                               // The stored 25 seconds match no button, so none may be checked.
                               // The loop relies on the ids of the interval buttons running on
                               // from Never to Random.
                               for (USHORT id = IDO_BLINKNEVER; id <= IDO_BLINKRANDOM; id++)
                                 EXPECT_FALSE(Checked(hwndDlg, id)) << id;
                               EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), WinWindowFromID(hwndDlg, IDO_CANCEL));
                               Click(hwndDlg, IDO_DROWSY);
                             },
                             [&](HWND hwndDlg) {
                               // One button sets both eyes: the record began with 1 (Relaxed) on
                               // each side, and Drowsy is 2.
                               EXPECT_EQ(eyeoptions.bAppearanceLeft, 2);
                               EXPECT_EQ(eyeoptions.bAppearanceRight, 2);
                               // The pel was chosen to lie under a Drowsy lid, so it now has the
                               // lid's colour instead of the eyeball's white.
                               EXPECT_EQ(UpperEyeball(0), kDarkGray) << "the lids come down at once";
                               EXPECT_EQ(UpperEyeball(1), kDarkGray);
                               Click(hwndDlg, IDO_BLOODSHOT);
                             },
                             [&](HWND hwndDlg) { Click(hwndDlg, IDO_HIDEATSTARTUP); },
                             [&](HWND hwndDlg) { Click(hwndDlg, IDO_TRANSPARENT); },
                             [&](HWND hwndDlg) { Click(hwndDlg, IDO_RISEABOVE); },
                             [&](HWND hwndDlg) { Click(hwndDlg, IDO_BLINK10); },
                             [&](HWND hwndDlg) { Click(hwndDlg, IDO_BLINK); },
                             [&](HWND hwndDlg) {
                               // Every value here is the opposite of what UnusualOptions stored,
                               // apart from the interval, which went from 25 to 10. A click that
                               // did nothing would therefore show up.
                               EXPECT_EQ(BOOL(eyeoptions.fBloodshot), 1);
                               EXPECT_EQ(BOOL(eyeoptions.fHideAtStartup), 0);
                               EXPECT_EQ(BOOL(eyeoptions.fTransparent), 0);
                               EXPECT_EQ(BOOL(eyeoptions.fRiseAbove), 1);
                               EXPECT_EQ(eyeoptions.bBlinkSeconds, 10);
                               // Blink and Wink are two buttons for one flag: choosing Blink
                               // clears the fWink that was set at the start.
                               EXPECT_EQ(BOOL(eyeoptions.fWink), 0);
                               EXPECT_TRUE(fImageValid)
                                   << "the eyes were recomposed bloodshot on the tick after the click";
                               Click(hwndDlg, IDO_CANCEL);
                             },
                         });

  EXPECT_TRUE(SameOptions(eyeoptions, before));
  // To be asked before the next tick, since that tick composes the eyes again and makes the image
  // valid.
  EXPECT_FALSE(fImageValid) << "Cancel has the eyes recomposed with the options put back";
  RunTicks(1);
  EXPECT_EQ(UpperEyeball(0), kWhite) << "Relaxed again: the upper eyeball is clear";
  std::optional<EYEOPTIONS> storedAfter = Stored<EYEOPTIONS>("Options");
  // Guards the two dereferences below: an entry missing from the profile ends the test here.
  ASSERT_TRUE(storedAfter && storedBefore);
  EXPECT_TRUE(SameOptions(*storedAfter, *storedBefore));
}

// Here the clicks are confirmed, and the record must come out the same in memory and in the
// profile: the edited fields new, all others as they were stored.
TEST_F(OptionsDialogTest, OkSavesTheRecordAsEditedAndAnUnmatchedIntervalStays) {
  StoreOptions(UnusualOptions());
  StartLookingDown({"-f"});

  RunDialog(IDD_OPTIONS, {
                             [&](HWND hwndDlg) {
                               Click(hwndDlg, IDO_ALERT);
                               Click(hwndDlg, IDO_BLOODSHOT);
                             },
                             [&](HWND hwndDlg) { Click(hwndDlg, IDO_OK); },
                         });

  // Built from the stored record with just the clicked fields changed, so the comparison also
  // catches OK altering something that was not clicked. Alert is 0 for both eyes, and the click on
  // Bloodshot turns 0 into 1.
  EYEOPTIONS expected = UnusualOptions();
  expected.bAppearanceLeft = 0;
  expected.bAppearanceRight = 0;
  expected.fBloodshot = 1;
  EXPECT_TRUE(SameOptions(eyeoptions, expected));
  std::optional<EYEOPTIONS> stored = Stored<EYEOPTIONS>("Options");
  ASSERT_TRUE(stored);
  EXPECT_TRUE(SameOptions(*stored, expected));
  // The comparison above covers this byte too; asked by itself, a failure names the interval.
  EXPECT_EQ(stored->bBlinkSeconds, 25);
}

// Smooth following is a byte of its own: live while the dialog is open, put back by Cancel, a save
// while the dialog is open writes it as it was, and OK stores it without touching the record.
TEST_F(OptionsDialogTest, SmoothFollowingIsLiveCancelPutsItBackAndOkStoresItsOwnByte) {
  StoreOptions(UnusualOptions());
  StartLookingDown();
  // Reads the byte straight from the profile. The length that comes back tells a missing entry
  // from a stored 0, which matters below: after Cancel there must be no entry at all, after a save
  // there must be one holding 0.
  auto storedSmooth = []() -> std::optional<BYTE> {
    BYTE b = 0;
    ULONG cb = 1;
    PrfQueryProfileData(HINI_USERPROFILE, "Glinter", "Smooth tracking", &b, &cb);
    return cb == 1 ? std::optional<BYTE>(b) : std::nullopt;
  };

  RunDialog(IDD_OPTIONS, {
                             [&](HWND hwndDlg) {
                               EXPECT_FALSE(Checked(hwndDlg, IDO_SMOOTHTRACKING));
                               // Watching the pointer's motion is the visible effect of the
                               // setting on the host, so it is checked beside the variable
                               // throughout.
                               EXPECT_FALSE(screen().watchingPointerMotion());
                               Click(hwndDlg, IDO_SMOOTHTRACKING);
                             },
                             [&](HWND hwndDlg) {
                               EXPECT_EQ(fSmoothTracking, TRUE);
                               EXPECT_TRUE(screen().watchingPointerMotion()) << "on at once";
                               Click(hwndDlg, IDO_CANCEL);
                             },
                         });
  EXPECT_EQ(fSmoothTracking, FALSE);
  EXPECT_FALSE(screen().watchingPointerMotion());
  EXPECT_EQ(storedSmooth(), std::nullopt) << "Cancel writes nothing";

  RunDialog(IDD_OPTIONS, {
                             [&](HWND hwndDlg) { Click(hwndDlg, IDO_SMOOTHTRACKING); },
                             [&](HWND hwndDlg) {
                               // Sent, not posted, so the save is over when the next line reads
                               // the profile. By now the setting in force is already on, yet the
                               // byte written must be the 0 from before the dialog opened.
                               WinSendMsg(hwndClient, WM_SAVEAPPLICATION, MPVOID, MPVOID);
                               EXPECT_EQ(storedSmooth(), std::optional<BYTE>(0x00))
                                   << "a save while the dialog is open writes the setting from before it";
                               Click(hwndDlg, IDO_OK);
                             },
                         });
  EXPECT_EQ(fSmoothTracking, TRUE);
  EXPECT_TRUE(screen().watchingPointerMotion());
  EXPECT_EQ(storedSmooth(), std::optional<BYTE>(0x01));
  std::optional<EYEOPTIONS> stored = Stored<EYEOPTIONS>("Options");
  ASSERT_TRUE(stored);
  // The setting has been switched on and saved, and still no byte of the options record differs.
  EXPECT_TRUE(SameOptions(*stored, UnusualOptions()));

  // A third run, to show that Cancel goes back to the value at the opening of this dialog, now on,
  // and not to the initial off.
  RunDialog(IDD_OPTIONS, {
                             [&](HWND hwndDlg) {
                               EXPECT_TRUE(Checked(hwndDlg, IDO_SMOOTHTRACKING));
                               Click(hwndDlg, IDO_CANCEL);
                             },
                         });
  EXPECT_TRUE(screen().watchingPointerMotion()) << "Cancel keeps what OK confirmed";
}

// Memory and profile have to differ after this OK. The box is unchecked and the record in memory
// keeps 0, while the stored copy gets 1 because the frame is hidden at the moment of the save.
TEST_F(OptionsDialogTest, OkWhileTheFrameIsHiddenStoresHideAtStartupButTheRecordKeepsTheBox) {
  StartLookingDown();
  WinPostMsg(hwndClient, UM_HIDEFRAME, MPVOID, MPVOID);
  // The request to hide is only posted, so the program needs a turn of its loop before the flag
  // can be asked.
  RunTicks(1);
  ASSERT_TRUE(fFrameHidden);

  RunDialog(IDD_OPTIONS, {[&](HWND hwndDlg) {
              EXPECT_FALSE(Checked(hwndDlg, IDO_HIDEATSTARTUP));
              Click(hwndDlg, IDO_OK);
            }});

  EXPECT_EQ(BOOL(eyeoptions.fHideAtStartup), 0);
  std::optional<EYEOPTIONS> stored = Stored<EYEOPTIONS>("Options");
  ASSERT_TRUE(stored);
  EXPECT_EQ(BOOL(stored->fHideAtStartup), 1);
}

// A new interval counts from the clock second of the click; "Never" leaves the due second alone.
struct BlinkCase {
  // Becomes part of the test's name, where only letters, digits and underscores may stand.
  const char* name;
  USHORT idButton;
  int second;
  int nextExpected;  // -1: unchanged
  // What the record holds after the click: the interval in seconds, or 0 for Never and 255 for
  // Random.
  BYTE bSecondsExpected;
};

class BlinkIntervalTest : public OptionsDialogTest, public testing::WithParamInterface<BlinkCase> {};

TEST_P(BlinkIntervalTest, SchedulesTheNextBlinkFromTheClockSecond) {
  const BlinkCase& c = GetParam();
  StartLookingDown();
  BYTE bNextBefore = 0;

  RunDialog(IDD_OPTIONS, {
                             [&](HWND hwndDlg) {
                               // Set in the same step as the click, so that no tick of the test
                               // comes between the two.
                               SetClockSecond(c.second);
                               // Read only now, after the ticks of the start, so that the Never
                               // case compares with the due second in force at the click.
                               bNextBefore = bNextBlinkSecond;
                               Click(hwndDlg, c.idButton);
                             },
                             [&](HWND hwndDlg) {
                               EXPECT_EQ(eyeoptions.bBlinkSeconds, c.bSecondsExpected);
                               Click(hwndDlg, IDO_OK);
                             },
                         });

  // No clock second is negative, which leaves -1 free to mean that the due second must be the one
  // read before the click.
  int nextExpected = c.nextExpected < 0 ? bNextBefore : c.nextExpected;
  EXPECT_EQ(bNextBlinkSecond, nextExpected);
}

// The due second is the clock second plus the interval, modulo 60: 17 + 60 gives 17 again, 30 + 40
// = 70 gives 10, and 55 + 10 = 65 gives 5. Random at 59 is due in the very next second, which
// wraps to 0.
INSTANTIATE_TEST_SUITE_P(OptionsDialogTest, BlinkIntervalTest,
                         testing::Values(BlinkCase{"SixtyAtSeventeenIsSeventeen", IDO_BLINK60, 17, 17, 60},
                                         BlinkCase{"FortyAtThirtyIsTen", IDO_BLINK40, 30, 10, 40},
                                         BlinkCase{"TenAtFiftyFiveWraps", IDO_BLINK10, 55, 5, 10},
                                         BlinkCase{"RandomAtFiftyNineIsZero", IDO_BLINKRANDOM, 59, 0, 255},
                                         BlinkCase{"NeverKeepsTheDueSecond", IDO_BLINKNEVER, 42, -1, 0}),
                         [](const testing::TestParamInfo<BlinkCase>& info) { return std::string(info.param.name); });

// A switch shows its option checked and greyed; the record and the profile keep their own value.
struct SwitchCase {
  const char* name;
  const char* arg;
  // Both lists are complete: a box that is not named must be enabled, or unchecked, respectively.
  std::vector<USHORT> greyed;
  std::vector<USHORT> checked;
};

class SwitchTest : public OptionsDialogTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchTest, ShowsCheckedAndGreyedAndNeverReachesTheProfile) {
  const SwitchCase& c = GetParam();
  EYEOPTIONS options = ProgramTest::DefaultOptions();
  options.fRiseAbove = 1;  // a check mark of the record's own, under switch D too
  StoreOptions(options);
  StartLookingDown({c.arg});
  // Switch H starts with the frame hidden. OK would then store fHideAtStartup as 1, as the test of
  // the hidden frame shows, and the comparison with the stored options at the end would fail.
  if (fFrameHidden) {
    WinPostMsg(hwndClient, WM_BUTTON1DOWN, MPVOID, MPVOID);  // back into view
    RunTicks(1);
  }
  ASSERT_FALSE(fFrameHidden);

  const USHORT aidBoxes[] = {IDO_HIDEATSTARTUP, IDO_TRANSPARENT, IDO_RISEABOVE, IDO_HIDDENGROUP, IDO_BLOODSHOT};
  RunDialog(IDD_OPTIONS, {[&](HWND hwndDlg) {
              for (USHORT id : aidBoxes) {
                bool fGreyed = std::find(c.greyed.begin(), c.greyed.end(), id) != c.greyed.end();
                EXPECT_EQ(Enabled(hwndDlg, id), fGreyed ? FALSE : TRUE) << "control " << id;
                // The group is asked only whether it is enabled; it takes no part in the check
                // marks.
                if (id == IDO_HIDDENGROUP) continue;
                bool fChecked = std::find(c.checked.begin(), c.checked.end(), id) != c.checked.end();
                EXPECT_EQ(Checked(hwndDlg, id) != 0, fChecked) << "control " << id;
              }
              Click(hwndDlg, IDO_OK);
            }});

  std::optional<EYEOPTIONS> stored = Stored<EYEOPTIONS>("Options");
  ASSERT_TRUE(stored);
  // OK was pressed with the switch's box showing a check, but the record has to keep its own
  // value: under -b the Bloodshot box is checked while fBloodshot stays 0 both here and in memory.
  EXPECT_TRUE(SameOptions(*stored, options));
  EXPECT_TRUE(SameOptions(eyeoptions, options));
}

// Rise Above is in every checked list because the stored record sets it. D greys four controls
// without checking any, so Transparent is unchecked under -d; adding x checks it while it stays
// greyed.
INSTANTIATE_TEST_SUITE_P(
    OptionsDialogTest, SwitchTest,
    testing::Values(
        SwitchCase{"B", "-b", {IDO_BLOODSHOT}, {IDO_BLOODSHOT, IDO_RISEABOVE}},
        SwitchCase{"H", "-h", {IDO_HIDEATSTARTUP}, {IDO_HIDEATSTARTUP, IDO_RISEABOVE}},
        SwitchCase{"X", "-x", {IDO_TRANSPARENT}, {IDO_TRANSPARENT, IDO_RISEABOVE}},
        SwitchCase{"T", "-t", {IDO_RISEABOVE}, {IDO_RISEABOVE}},
        SwitchCase{"D", "-d", {IDO_HIDEATSTARTUP, IDO_TRANSPARENT, IDO_RISEABOVE, IDO_HIDDENGROUP}, {IDO_RISEABOVE}},
        SwitchCase{"DAndX",
                   "-dx",
                   {IDO_HIDEATSTARTUP, IDO_TRANSPARENT, IDO_RISEABOVE, IDO_HIDDENGROUP},
                   {IDO_TRANSPARENT, IDO_RISEABOVE}}),
    [](const testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace scenario
