// A user at one of the program's modal dialogs. The dialog runs its own message loop, so the
// user's steps run inside it: each on a tick of a timer of the test's own, a third of a second
// apart, so that the eyes window ticks at least once between two steps.
#pragma once

#include <functional>
#include <vector>

#include "tests/scenario/program_test.h"

namespace scenario {

class DialogTest : public ProgramTest {
 public:
  using Step = std::function<void(HWND hwndDlg)>;

 protected:
  // Gives the eyes window command idDlg (the system menu's About, Color or Options) and takes the
  // steps while the dialog is open. The last step must end the dialog; a dialog still open after
  // it fails the test and is dismissed.
  void RunDialog(USHORT idDlg, std::vector<Step> steps);
  // From the next step on, the steps are taken in dialog idDlg, which is to open after the one
  // open now (a box that follows it).
  static void AwaitDialog(USHORT idDlg);

  // Clicks a control with mouse button 1, at its centre; the dialog hears of it at the next step.
  // A push button posts its command, so a later click in the same step may be heard first.
  void Click(HWND hwndDlg, USHORT id);
  void PressKey(SHORT vkey);
  BOOL Checked(HWND hwndDlg, USHORT id);
  BOOL Enabled(HWND hwndDlg, USHORT id);
  // Makes the clock show this second of the minute now.
  void SetClockSecond(int second);
};

}  // namespace scenario
