/*
 * Plays a test's steps against a modal dialog from a timer of its own. RunDialog fills the shared
 * queue, starts the timer and posts the command; the dialog's loop then delivers the ticks to
 * UserProc, which takes one step per tick. The state is at file level because a window procedure
 * gets only its message, so one dialog run must end before the next begins.
 */
#include "tests/scenario/dialog_user.h"

#include <deque>

#include "app/globals.h"
#include "platform/host/headless/typed_key.h"
#include "platform/window.h"

namespace scenario {

namespace {

constexpr USHORT kStepTimer = 1;
// In milliseconds, longer than the eyes' 250 ms tick, so the eyes tick between two steps.
constexpr USHORT kStepPeriod = 330;

USHORT idOpenDialog = 0;
std::deque<DialogTest::Step> stepsLeft;
bool fDialogSeen = false;

MRESULT UserProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  if (msg != WM_TIMER) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  HWND hwndDlg = WinWindowFromID(HWND_DESKTOP, idOpenDialog);
  if (hwndDlg == NULLHANDLE) {
    // A dialog that no step waits for would hold the test up for good.
    for (USHORT idOther : {256, 300, 400, 500, 600}) {
      // While steps are left, a missing dialog only means waiting: the step stays queued for a
      // later tick.
      if (HWND hwndOther = WinWindowFromID(HWND_DESKTOP, idOther); hwndOther != NULLHANDLE && stepsLeft.empty()) {
        ADD_FAILURE() << "dialog " << idOther << " opened after the last step";
        WinDismissDlg(hwndOther, 0);
      }
    }
    return 0;
  }
  fDialogSeen = true;
  if (stepsLeft.empty()) {
    ADD_FAILURE() << "dialog " << idOpenDialog << " is still open after the last step";
    WinDismissDlg(hwndDlg, 0);
    return 0;
  }
  // Taken off the queue before it runs, so a tick that arrives during the step cannot play it
  // again.
  DialogTest::Step step = std::move(stepsLeft.front());
  stepsLeft.pop_front();
  step(hwndDlg);
  return 0;
}

}  // namespace

void DialogTest::RunDialog(USHORT idDlg, std::vector<Step> steps) {
  // Static, so the class is registered only by the first call in the process.
  static bool fRegistered = WinRegisterClass(hab, "ScenarioUser", UserProc, 0, 0);
  ASSERT_TRUE(fRegistered);
  HWND hwndUser =
      WinCreateWindow(HWND_OBJECT, "ScenarioUser", "", 0, 0, 0, 0, 0, NULLHANDLE, HWND_TOP, 0, nullptr, nullptr);
  ASSERT_NE(hwndUser, NULLHANDLE);
  idOpenDialog = idDlg;
  stepsLeft.assign(steps.begin(), steps.end());
  fDialogSeen = false;
  WinStartTimer(hab, hwndUser, kStepTimer, kStepPeriod);

  // Posted, so the dialog opens inside RunTicks, which returns only after the dialog's own loop
  // has ended.
  WinPostMsg(hwndClient, WM_COMMAND, MPFROMSHORT(idDlg), MPFROM2SHORT(CMDSRC_MENU, FALSE));
  RunTicks(1);

  WinStopTimer(hab, hwndUser, kStepTimer);
  WinDestroyWindow(hwndUser);
  EXPECT_TRUE(fDialogSeen) << "dialog " << idDlg << " did not open";
  EXPECT_EQ(WinWindowFromID(HWND_DESKTOP, idDlg), NULLHANDLE) << "dialog " << idDlg << " is still there";
  EXPECT_FALSE(fHookActive);
}

void DialogTest::AwaitDialog(USHORT idDlg) { idOpenDialog = idDlg; }

void DialogTest::Click(HWND hwndDlg, USHORT id) {
  HWND hwnd = WinWindowFromID(hwndDlg, id);
  ASSERT_NE(hwnd, NULLHANDLE) << "no control " << id;
  RECTL rcl = ScreenRect(hwnd);
  screen().movePointer({(rcl.xLeft + rcl.xRight) / 2, (rcl.yBottom + rcl.yTop) / 2});
  screen().press(1);
  screen().release(1);
}

void DialogTest::PressKey(SHORT vkey) {
  screen().typeKey(platform::host::headless::TypedKey(vkey));
  screen().typeKey(platform::host::headless::TypedKey(vkey, 0, 0, true));
}

BOOL DialogTest::Checked(HWND hwndDlg, USHORT id) {
  // Any nonzero state counts, so a three-state button's indeterminate state reads as checked.
  return LONGFROMMR(WinSendDlgItemMsg(hwndDlg, id, BM_QUERYCHECK, MPVOID, MPVOID)) != 0;
}

BOOL DialogTest::Enabled(HWND hwndDlg, USHORT id) { return WinIsWindowEnabled(WinWindowFromID(hwndDlg, id)); }

void DialogTest::SetClockSecond(int second) {
  ULONG elapsed = static_cast<ULONG>(screen().monotonicMs() / 1000);
  // Picks the base so that base plus elapsed falls on the wanted second. With 75 s elapsed and
  // second 30, the remainder is 15, the base 1800000015 and the clock 1800000090, which is 30 past
  // a minute.
  screen().setWallClockBase(1800000000u - (1800000000u + elapsed) % 60 + static_cast<ULONG>(second));
  // The program reads the clock as it takes each message.
}

}  // namespace scenario
