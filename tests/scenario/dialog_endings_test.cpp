// However the Options or Colors dialog ends, and whatever happens while it is open, nothing the
// user did not confirm stays in force or reaches the profile; and only one dialog opens at a time.
#include <cstring>

#include "app/globals.h"
#include "dialogs/colors_dialog.h"
#include "dialogs/options_dialog.h"
#include "eyes/image.h"
#include "platform/graphics.h"
#include "platform/window.h"
#include "tests/scenario/dialog_user.h"

namespace scenario {
namespace {

// Makes visible changes in the Options or Colors dialog, then ends it without its OK button, or
// saves while it is open, and compares the live settings and the profile with copies taken before
// it opened. Change clicks in one step and ExpectChanged looks in the next, because a click takes
// effect only after the step returns. End then leaves by the route the test case names. The last
// test posts further dialog commands while one dialog is open and expects them to open nothing.
enum class Ending { Escape, CloseFromWindowManager, OtherCommand };

// The dialog id also selects which changes are made and expected. SaveWhileOpenTest reads only
// that id, so the ending in its cases has no effect.
struct EndingCase {
  const char* name;
  USHORT idDlg;
  Ending ending;
};

class DialogEndingTest : public DialogTest, public testing::WithParamInterface<EndingCase> {
 protected:
  // Changes that show in the eyes: Drowsy and bloodshot, or red irises under the forced look.
  void Change(HWND hwndDlg, USHORT idDlg) {
    if (idDlg == IDD_OPTIONS) {
      Click(hwndDlg, IDO_DROWSY);
      Click(hwndDlg, IDO_BLOODSHOT);
    } else {
      // The part must be chosen first: a colour click with no part chosen changes nothing.
      Click(hwndDlg, IDC_IRIS);
      Click(hwndDlg, 413);
    }
  }
  // Both dialogs leave the eyes bloodshot, Options through the click and Colors through its forced
  // look. The appearance tells them apart: 2 for the Drowsy that was clicked, 1 for the forced
  // Relaxed. Call it in a later step than Change.
  void ExpectChanged(USHORT idDlg) {
    EXPECT_EQ(BOOL(eyeoptions.fBloodshot), 1);
    if (idDlg == IDD_OPTIONS) {
      EXPECT_EQ(eyeoptions.bAppearanceLeft, 2);
    } else {
      EXPECT_EQ(eyeoptions.bAppearanceLeft, 1);
      EXPECT_EQ(eyecolors.clrIris, CLR_RED);
    }
  }
  void End(HWND hwndDlg, Ending ending) {
    switch (ending) {
      // A key goes to the active window, not to hwndDlg, so the dialog must have been activated in
      // an earlier step.
      case Ending::Escape: PressKey(VK_ESC); break;
      case Ending::CloseFromWindowManager: screen().requestClose(SurfaceOf(hwndDlg)); break;
      case Ending::OtherCommand:
        // DID_OK is not the id of either dialog's own OK button (IDO_OK, IDC_OK), so the dialog
        // must treat it as Cancel even though its name says OK.
        WinPostMsg(hwndDlg, WM_COMMAND, MPFROMSHORT(DID_OK), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
        break;
    }
  }
};

TEST_P(DialogEndingTest, EndsAsCancelDoes) {
  const EndingCase& c = GetParam();
  Start();
  RunTicks(2);
  // Copied from the running program, so the copies hold whatever a first run starts with.
  EYEOPTIONS optionsBefore = eyeoptions;
  EYECOLORS colorsBefore = eyecolors;
  ASSERT_FALSE(Stored<EYEOPTIONS>("Options")) << "a first run: nothing stored yet";

  RunDialog(c.idDlg, {
                         [&](HWND hwndDlg) {
                           // The dialog takes the keyboard, as the user expects of a dialog just opened.
                           screen().activateByUser(SurfaceOf(hwndDlg));
                           Change(hwndDlg, c.idDlg);
                         },
                         [&](HWND hwndDlg) {
                           ExpectChanged(c.idDlg);
                           End(hwndDlg, c.ending);
                         },
                     });

  EXPECT_EQ(std::memcmp(&eyeoptions, &optionsBefore, sizeof optionsBefore), 0);
  EXPECT_EQ(std::memcmp(&eyecolors, &colorsBefore, sizeof colorsBefore), 0);
  EXPECT_FALSE(fImageValid) << "the eyes are recomposed with what was put back";
  EXPECT_FALSE(Stored<EYEOPTIONS>("Options")) << "nothing saved";

  // The next close saves the settings from before the dialog.
  Close();
  // The profile had no options until this close, so the stored value can only come from it. It
  // shows that the settings put back are also the ones that get saved.
  std::optional<EYEOPTIONS> stored = Stored<EYEOPTIONS>("Options");
  ASSERT_TRUE(stored);
  EXPECT_EQ(std::memcmp(&*stored, &optionsBefore, sizeof optionsBefore), 0);
}

INSTANTIATE_TEST_SUITE_P(
    DialogEndings, DialogEndingTest,
    testing::Values(EndingCase{"OptionsEscape", IDD_OPTIONS, Ending::Escape},
                    EndingCase{"OptionsCloseFromWindowManager", IDD_OPTIONS, Ending::CloseFromWindowManager},
                    EndingCase{"OptionsOtherCommand", IDD_OPTIONS, Ending::OtherCommand},
                    EndingCase{"ColorsEscape", IDD_COLORS, Ending::Escape},
                    EndingCase{"ColorsCloseFromWindowManager", IDD_COLORS, Ending::CloseFromWindowManager},
                    EndingCase{"ColorsOtherCommand", IDD_COLORS, Ending::OtherCommand}),
    [](const testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

// A suite of its own, so that it has its own two cases and does not run once for each ending,
// while Change and ExpectChanged are shared.
class SaveWhileOpenTest : public DialogEndingTest {};

// The session's end, or SIGTERM, saves through WM_SAVEAPPLICATION while the dialog is still open.
TEST_P(SaveWhileOpenTest, WritesTheSettingsFromBeforeTheDialog) {
  const USHORT idDlg = GetParam().idDlg;
  Start();
  RunTicks(2);
  EYEOPTIONS optionsBefore = eyeoptions;
  EYECOLORS colorsBefore = eyecolors;

  RunDialog(idDlg, {
                       [&](HWND hwndDlg) { Change(hwndDlg, idDlg); },
                       [&](HWND hwndDlg) {
                         ExpectChanged(idDlg);
                         // Sent, not posted: the save has finished when the call returns, so the
                         // profile can be read in this same step.
                         WinSendMsg(hwndClient, WM_SAVEAPPLICATION, MPVOID, MPVOID);
                         std::optional<EYEOPTIONS> options = Stored<EYEOPTIONS>("Options");
                         std::optional<EYECOLORS> colors = Stored<EYECOLORS>("Colors");
                         // A failed assertion leaves only this lambda, so the OK click below is
                         // skipped. RunDialog then finds the dialog open after its last step and
                         // dismisses it.
                         ASSERT_TRUE(options && colors);
                         EXPECT_EQ(std::memcmp(&*options, &optionsBefore, sizeof optionsBefore), 0);
                         EXPECT_EQ(std::memcmp(&*colors, &colorsBefore, sizeof colorsBefore), 0);
                         ExpectChanged(idDlg);  // the eyes go on showing the changes
                         Click(hwndDlg, idDlg == IDD_OPTIONS ? IDO_OK : IDC_OK);
                       },
                   });

  // Confirmed, the changes are what a save writes.
  std::optional<EYECOLORS> colors = Stored<EYECOLORS>("Colors");
  ASSERT_TRUE(colors);
  // In the Options case the iris is still the one from before, written by the save made while the
  // dialog was open.
  EXPECT_EQ(colors->clrIris, idDlg == IDD_COLORS ? CLR_RED : colorsBefore.clrIris);
  WinSendMsg(hwndClient, WM_SAVEAPPLICATION, MPVOID, MPVOID);
  std::optional<EYEOPTIONS> options = Stored<EYEOPTIONS>("Options");
  ASSERT_TRUE(options);
  // For Colors this must be 0: the eyes were bloodshot only through the forced look, which OK does
  // not confirm.
  EXPECT_EQ(BOOL(options->fBloodshot), idDlg == IDD_OPTIONS ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(DialogEndings, SaveWhileOpenTest,
                         testing::Values(EndingCase{"Options", IDD_OPTIONS, Ending::Escape},
                                         EndingCase{"Colors", IDD_COLORS, Ending::Escape}),
                         [](const testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

// The commands are posted to the eyes window and taken by the open dialog's loop before the next
// step. They include the open dialog's own id as well as the two others.
TEST_F(DialogTest, AnotherDialogCommandIsIgnoredWhileOneIsOpen) {
  Start();
  RunTicks(2);
  EYEOPTIONS optionsBefore = eyeoptions;

  RunDialog(IDD_OPTIONS, {
                             [&](HWND hwndDlg) {
                               Click(hwndDlg, IDO_DROWSY);
                               for (USHORT idCommand : {USHORT{256}, IDD_COLORS, IDD_OPTIONS})
                                 WinPostMsg(hwndClient, WM_COMMAND, MPFROMSHORT(idCommand),
                                            MPFROM2SHORT(CMDSRC_MENU, FALSE));
                             },
                             [&](HWND hwndDlg) {
                               EXPECT_EQ(WinWindowFromID(HWND_DESKTOP, 256), NULLHANDLE);
                               EXPECT_EQ(WinWindowFromID(HWND_DESKTOP, IDD_COLORS), NULLHANDLE);
                               // The ignored commands must not switch the hook off for the dialog
                               // that is still open; RunDialog checks that it is off at the end.
                               EXPECT_TRUE(fHookActive);
                               Click(hwndDlg, IDO_CANCEL);
                             },
                         });

  // The Drowsy click came before the extra commands, so this also shows that they did not disturb
  // what Cancel puts back.
  EXPECT_EQ(std::memcmp(&eyeoptions, &optionsBefore, sizeof optionsBefore), 0);
}

}  // namespace
}  // namespace scenario
