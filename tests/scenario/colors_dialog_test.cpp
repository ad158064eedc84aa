// The Colors dialog at work: the forced bloodshot and Relaxed look, the colour buttons and their
// mark, Defaults, OK and Cancel.
#include <cstring>

#include "app/globals.h"
#include "dialogs/colors_dialog.h"
#include "eyes/image.h"
#include "eyes/layout.h"
#include "platform/graphics.h"
#include "platform/window.h"
#include "tests/scenario/dialog_user.h"

namespace scenario {
namespace {

// Drives the Colors dialog through its controls and checks the live eyecolors and eyeoptions, the
// pels on the screen and the profile. StartLookingDown brings the program up once the settings are
// stored; RunDialog then plays one lambda per step inside the dialog's own loop. A step ends with
// its click, and the effect is checked in the next step, when the dialog has heard of it. The
// forced look is put into the same eyeoptions the program saves, so the tests compare the whole
// structure after the dialog has ended.
constexpr std::uint32_t kRed = 0xFF0000;

// Compares the structures as bytes, so a change in a part that a test never touched fails it too.
bool SameColors(const EYECOLORS& a, const EYECOLORS& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Colours unlike the defaults in every part; the eyelid's 7 is not one of the 16 buttons.
EYECOLORS UnusualColors() {
  return {CLR_BLUE, CLR_PALEGRAY, CLR_GREEN, CLR_BROWN, CLR_YELLOW, CLR_NEUTRAL, CLR_DARKCYAN};
}

// What the program uses when no colours are stored, and what the Defaults button puts back. The
// order is that of UnusualColors: the iris is third, the eyelid sixth.
EYECOLORS DefaultColors() { return {CLR_BLACK, CLR_WHITE, CLR_DARKBLUE, CLR_BLACK, CLR_WHITE, CLR_DARKGRAY, CLR_RED}; }

class ColorsDialogTest : public DialogTest {
 protected:
  // Puts the pointer straight below the eyes: y counts upwards from the bottom of the screen, so 5
  // is close to the lower edge. The two ticks after the move let the pupils follow. Settings must
  // be stored before this call, because it starts the program.
  void StartLookingDown() {
    Start();
    RunTicks(1);
    RECTL rcl = ScreenRect(hwndClient);
    screen().movePointer({(rcl.xLeft + rcl.xRight) / 2, 5});
    RunTicks(2);
  }
  // The colour buttons that show the default-button mark.
  std::vector<USHORT> Marked(HWND hwndDlg) {
    std::vector<USHORT> marked;
    // The ids are taken in ascending order, so comparing the result with a one-element vector
    // proves both which button has the mark and that no other has it.
    for (USHORT id = IDC_FIRSTCOLOR; id <= IDC_LASTCOLOR; id++) {
      if (WinQueryWindowULong(WinWindowFromID(hwndDlg, id), QWL_STYLE) & BS_DEFAULT) marked.push_back(id);
    }
    return marked;
  }
  // A pel of the iris ring beside each pupil.
  std::uint32_t IrisColor(LONG iEye) {
    // Five sixths of the iris radius to the right of the pupil's centre: with lIrisRadius 12 the
    // offset is 12 - 12 / 6 = 10 pels.
    POINTL ptl = {aptlPupil[iEye].x + lIrisRadius - lIrisRadius / 6, aptlPupil[iEye].y};
    // The pupil positions are in client coordinates, but the colour is looked up at a desktop
    // point.
    WinMapWindowPoints(hwndClient, HWND_DESKTOP, &ptl, 1);
    return SurfaceColor(hwndClient, ptl);
  }
};

TEST_F(ColorsDialogTest, ChoosingAPartMarksItsColourAndAColourClickShowsAtOnceAndOkSavesIt) {
  EYEOPTIONS options = ProgramTest::DefaultOptions();
  // 2 is Drowsy, which differs from the 1 the dialog forces, so a forced look that reached the
  // profile would show in the comparison at the end.
  options.bAppearanceLeft = options.bAppearanceRight = 2;
  StoreOptions(options);
  StartLookingDown();

  RunDialog(IDD_COLORS,
            {
                [&](HWND hwndDlg) {
                  EXPECT_EQ(BOOL(eyeoptions.fBloodshot), 1) << "the vessels are shown while the dialog is open";
                  EXPECT_EQ(eyeoptions.bAppearanceLeft, 1);
                  EXPECT_EQ(eyeoptions.bAppearanceRight, 1);
                  // With no part chosen there is no current colour to mark, and a click on a
                  // colour would have nothing to change.
                  EXPECT_TRUE(Marked(hwndDlg).empty());
                  for (USHORT id = IDC_EYELINER; id <= IDC_BLOODVESSELS; id++) EXPECT_FALSE(Checked(hwndDlg, id));
                  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), WinWindowFromID(hwndDlg, IDC_CANCEL));
                  Click(hwndDlg, IDC_IRIS);
                },
                [&](HWND hwndDlg) {
                  EXPECT_EQ(Marked(hwndDlg), std::vector<USHORT>{419}) << "dark blue";
                  Click(hwndDlg, 413);
                },
                [&](HWND hwndDlg) {
                  EXPECT_EQ(eyecolors.clrIris, CLR_RED);
                  // Read from the screen as well as from eyecolors: the eyes have ticked since the
                  // click, so the new colour must already be drawn.
                  EXPECT_EQ(IrisColor(0), kRed);
                  EXPECT_EQ(IrisColor(1), kRed);
                  EXPECT_EQ(Marked(hwndDlg), std::vector<USHORT>{419}) << "the mark moves only when a part is chosen";
                  Click(hwndDlg, IDC_OK);
                },
            });

  EYECOLORS expected = DefaultColors();
  // No colours were stored before the start, so what OK saves is the defaults with this one part
  // changed.
  expected.clrIris = CLR_RED;
  EXPECT_TRUE(SameColors(eyecolors, expected));
  std::optional<EYECOLORS> stored = Stored<EYECOLORS>("Colors");
  ASSERT_TRUE(stored);
  EXPECT_TRUE(SameColors(*stored, expected));
  std::optional<EYEOPTIONS> storedOptions = Stored<EYEOPTIONS>("Options");
  ASSERT_TRUE(storedOptions);
  EXPECT_EQ(std::memcmp(&*storedOptions, &options, sizeof options), 0) << "Drowsy and not bloodshot, as before";
  EXPECT_EQ(std::memcmp(&eyeoptions, &options, sizeof options), 0);
}

TEST_F(ColorsDialogTest, DefaultsShowAtOnceAndCancelBringsBackEveryColourFromBefore) {
  StoreColors(UnusualColors());
  StartLookingDown();
  // Taken after the start, so the comparison at the end covers only what the dialog itself may
  // have written.
  std::optional<EYECOLORS> storedBefore = Stored<EYECOLORS>("Colors");

  RunDialog(IDD_COLORS, {
                            [&](HWND hwndDlg) { Click(hwndDlg, 410); },  // no part chosen: no colour changes
                            [&](HWND hwndDlg) {
                              EXPECT_TRUE(SameColors(eyecolors, UnusualColors()));
                              Click(hwndDlg, IDC_EYELID);
                            },
                            [&](HWND hwndDlg) {
                              EXPECT_TRUE(Marked(hwndDlg).empty()) << "no button gives colour 7";
                              Click(hwndDlg, 411);
                            },
                            [&](HWND hwndDlg) { Click(hwndDlg, IDC_PUPIL); },
                            [&](HWND hwndDlg) { Click(hwndDlg, 425); },
                            [&](HWND hwndDlg) {
                              // Choosing Pupil sends the next colour to the pupil and leaves the
                              // eyelid as it was set two steps earlier.
                              EXPECT_EQ(eyecolors.clrEyelid, CLR_BLACK);
                              EXPECT_EQ(eyecolors.clrPupil, CLR_PALEGRAY);
                              Click(hwndDlg, IDC_DEFAULTS);
                            },
                            [&](HWND hwndDlg) {
                              EXPECT_TRUE(SameColors(eyecolors, DefaultColors()));
                              EXPECT_TRUE(fImageValid) << "recomposed with the defaults";
                              Click(hwndDlg, 413);  // Pupil is still the chosen part
                            },
                            [&](HWND hwndDlg) {
                              EXPECT_EQ(eyecolors.clrPupil, CLR_RED);
                              Click(hwndDlg, IDC_CANCEL);
                            },
                        });

  EXPECT_TRUE(SameColors(eyecolors, UnusualColors()));
  EXPECT_EQ(BOOL(eyeoptions.fBloodshot), 0);
  EXPECT_EQ(eyeoptions.bAppearanceLeft, 0);
  // The last composed image still has the dialog's colours, so Cancel must mark it stale for the
  // eyes to be composed again.
  EXPECT_FALSE(fImageValid);
  std::optional<EYECOLORS> storedAfter = Stored<EYECOLORS>("Colors");
  ASSERT_TRUE(storedBefore && storedAfter);
  EXPECT_TRUE(SameColors(*storedAfter, *storedBefore));
}

// The look the dialog shows: bloodshot always, and Relaxed unless the eyes were bloodshot already
// with lids down.
struct ForcedLookCase {
  const char* name;
  BOOL fBloodshot;
  BYTE bAppearance;
  BYTE bAppearanceShown;
};

class ForcedLookTest : public ColorsDialogTest, public testing::WithParamInterface<ForcedLookCase> {};

// Each case sets both eyes alike and checks the look twice: forced while the dialog is open,
// restored after Cancel. With fBloodshot 0 and appearance 2, the dialog shows 1 and 1, and the end
// brings back 0 and 2.
TEST_P(ForcedLookTest, LastsUntilTheDialogEnds) {
  const ForcedLookCase& c = GetParam();
  EYEOPTIONS options = ProgramTest::DefaultOptions();
  options.fBloodshot = c.fBloodshot;
  options.bAppearanceLeft = options.bAppearanceRight = c.bAppearance;
  StoreOptions(options);
  StartLookingDown();

  RunDialog(IDD_COLORS, {[&](HWND hwndDlg) {
              EXPECT_EQ(BOOL(eyeoptions.fBloodshot), 1);
              EXPECT_EQ(eyeoptions.bAppearanceLeft, c.bAppearanceShown);
              EXPECT_EQ(eyeoptions.bAppearanceRight, c.bAppearanceShown);
              Click(hwndDlg, IDC_CANCEL);
            }});

  EXPECT_EQ(std::memcmp(&eyeoptions, &options, sizeof options), 0);
}

INSTANTIATE_TEST_SUITE_P(ColorsDialogTest, ForcedLookTest,
                         testing::Values(ForcedLookCase{"DrowsyNotBloodshotShowsRelaxed", 0, 2, 1},
                                         ForcedLookCase{"DrowsyBloodshotStaysDrowsy", 1, 2, 2},
                                         ForcedLookCase{"AlertBloodshotShowsRelaxed", 1, 0, 1},
                                         ForcedLookCase{"AlertShowsRelaxed", 0, 0, 1}),
                         [](const testing::TestParamInfo<ForcedLookCase>& info) {
                           // GoogleTest makes this the last part of the test's name, so the names
                           // must be unique and hold only letters, digits and underscores.
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace scenario
