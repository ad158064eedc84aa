// The dialog manager and its controls on the headless host: a dialog made from a template, run
// modally over an owner window, driven by the user one step per tick of the owner's timer.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

#include "platform/graphics.h"
#include "platform/harness/install.h"
#include "platform/host/headless/headless_host.h"
#include "platform/harness/run_queue.h"
#include "platform/host/headless/typed_key.h"
#include "platform/resources.h"
#include "platform/window.h"

namespace {

using platform::host::headless::HeadlessHost;

using Step = std::function<void()>;

// Both timers run on the owner window. OwnerProc counts ticks for kTickTimer and takes any other
// timer id as a script tick, so a third timer started there would also consume steps.
constexpr USHORT kScriptTimer = 7;
constexpr USHORT kTickTimer = 8;
constexpr USHORT kStepMs = 10;
constexpr USHORT kRunaway = 0xBEEF;  // the script ran out with the dialog still open

constexpr USHORT ID_LABEL = 100, ID_BLOODSHOT = 101, ID_ALERT = 102, ID_RELAXED = 103, ID_DROWSY = 104, ID_RESET = 107;
constexpr ULONG V = WS_VISIBLE;

// The order here is the tab order. WS_GROUP on Alert opens the radio group and the one on OK
// closes it, so Alert, Relaxed and Drowsy exclude one another; Tab enters the group through Alert,
// its only WS_TABSTOP. The key sequences and expected notices in the tests rely on this.
const DLGTITEM kItems[] = {
    {WC_STATIC, ID_LABEL, "~Look:", V | WS_GROUP | SS_TEXT, 4, 60, 40, 8, 0, 0},
    {WC_BUTTON, ID_BLOODSHOT, "~Bloodshot", V | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX, 4, 48, 80, 10, 0, 0},
    {WC_BUTTON, ID_ALERT, "~Alert", V | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON, 4, 36, 60, 10, 0, 0},
    {WC_BUTTON, ID_RELAXED, "~Relaxed", V | BS_AUTORADIOBUTTON, 70, 36, 60, 10, 0, 0},
    {WC_BUTTON, ID_DROWSY, "~Drowsy", V | BS_AUTORADIOBUTTON, 136, 36, 60, 10, 0, 0},
    {WC_BUTTON, DID_OK, "OK", V | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_DEFAULT, 4, 4, 40, 14, 0, 0},
    {WC_BUTTON, DID_CANCEL, "Cancel", V | WS_TABSTOP | BS_PUSHBUTTON, 50, 4, 40, 14, 0, 0},
    {WC_BUTTON, ID_RESET, "Reset", V | WS_TABSTOP | BS_PUSHBUTTON, 96, 4, 40, 14, PP_BACKGROUNDCOLORINDEX, CLR_RED},
};
const DLGTEMPLATE kTemplate = {
    900, "Test", FS_DLGBORDER, V, FCF_TITLEBAR, 10, 10, 200, 72, kItems, sizeof kItems / sizeof kItems[0]};

// What the dialog procedure saw: each notification with the radio buttons' checks at that moment.
struct Notice {
  USHORT msg;
  USHORT id;
  std::vector<USHORT> radios;  // Alert, Relaxed, Drowsy
  // Lets a test compare the whole list at once, so a missing, extra or reordered notice fails as
  // well as a wrong one.
  bool operator==(const Notice&) const = default;
};

// The window procedures are plain functions without access to the fixture, so they share their
// state with the tests through these globals; SetUp resets them for each test.
std::deque<Step> g_script;
std::vector<Notice> g_notices;
std::vector<USHORT> g_ownerInput;
int g_ownerTicks = 0;
HWND g_dialog = NULLHANDLE;
// Holds a control id rather than a handle: a test sets it before Run, and DialogProc narrows it to
// USHORT to look the control up. NULLHANDLE leaves the focus to the dialog manager.
HWND g_focusAtInit = NULLHANDLE;  // set by WM_INITDLG, which then answers TRUE

std::vector<USHORT> Radios(HWND hwndDlg) {
  std::vector<USHORT> checks;
  for (USHORT id : {ID_ALERT, ID_RELAXED, ID_DROWSY})
    checks.push_back(SHORT1FROMMR(WinSendDlgItemMsg(hwndDlg, id, BM_QUERYCHECK, MPVOID, MPVOID)));
  return checks;
}

// Records what arrives, then hands it to WinDefDlgProc, whose handling of WM_COMMAND dismisses the
// dialog with the button's id. That id is what Run returns.
MRESULT DialogProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      g_dialog = hwnd;
      if (g_focusAtInit == NULLHANDLE) break;
      WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwnd, static_cast<USHORT>(g_focusAtInit)));
      // TRUE tells the dialog manager that the focus has been set here, so it does not move it to
      // the first tab stop.
      return MRFROMSHORT(TRUE);
    case WM_CONTROL:
    // The checks are queried while the notification is being handled, so each notice keeps the
    // state of that moment and not the final one.
    case WM_COMMAND: g_notices.push_back({msg, SHORT1FROMMP(mp1), Radios(hwnd)}); break;
    default: break;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

MRESULT OwnerProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_TIMER:
      if (SHORT1FROMMP(mp1) == kTickTimer) {
        ++g_ownerTicks;
      } else if (!g_script.empty()) {
        // The step leaves the queue before it runs: should it dispatch messages and let another
        // script tick in, that tick takes the next step instead of repeating this one.
        const Step step = std::move(g_script.front());
        g_script.pop_front();
        step();
      } else if (g_dialog != NULLHANDLE) {
        // Without this a script that fails to close the dialog would leave WinProcessDlg waiting
        // forever. Now Run returns kRunaway, which matches no expected result.
        WinDismissDlg(g_dialog, kRunaway);
      }
      return nullptr;
    case WM_BUTTON1DOWN:
    case WM_CHAR: g_ownerInput.push_back(msg); return WinDefWindowProc(hwnd, msg, mp1, mp2);
    default: return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

RECTL ScreenRect(HWND hwnd) {
  RECTL rcl{};
  WinQueryWindowRect(hwnd, &rcl);
  // A RECTL is laid out as two points, lower left then upper right, so both corners are mapped in
  // one call with a count of 2.
  WinMapWindowPoints(hwnd, HWND_DESKTOP, reinterpret_cast<POINTL*>(&rcl), 2);
  return rcl;
}

POINTL Centre(const RECTL& r) { return {(r.xLeft + r.xRight) / 2, (r.yBottom + r.yTop) / 2}; }

class Dialog : public ::testing::Test {
 protected:
  void SetUp() override {
    g_script.clear();
    g_notices.clear();
    g_ownerInput.clear();
    g_ownerTicks = 0;
    g_dialog = NULLHANDLE;
    g_focusAtInit = NULLHANDLE;
    host_ = &platform::harness::InstallHeadlessHost(SIZEL{640, 480});
    hab_ = WinInitialize(0);
    hmq_ = WinCreateMsgQueue(hab_, 0);
    WinRegisterClass(hab_, "Owner", OwnerProc, 0, 0);
    ULONG fcf = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER;
    frame_ = WinCreateStdWindow(HWND_DESKTOP, 0, &fcf, "Owner", "Owner", 0, NULLHANDLE, 1, &owner_);
    // The frame covers y 250 to 410, wholly in the upper half of the 480 pel screen. The monitor
    // test needs it there.
    WinSetWindowPos(frame_, HWND_TOP, 300, 250, 240, 160, SWP_MOVE | SWP_SIZE | SWP_ZORDER | SWP_SHOW | SWP_ACTIVATE);
    platform::harness::RunUntilIdle(hab_);
  }
  void TearDown() override {
    WinDestroyWindow(frame_);
    WinDestroyMsgQueue(hmq_);
    WinTerminate(hab_);
  }

  // Runs the test dialog over the owner while the steps are taken; returns its result.
  USHORT Run(std::vector<Step> steps) {
    // The script is in place before the dialog's message loop starts delivering ticks; an empty
    // queue with a dialog open would count as a runaway.
    g_script.assign(steps.begin(), steps.end());
    WinStartTimer(hab_, owner_, kScriptTimer, kStepMs);
    WinStartTimer(hab_, owner_, kTickTimer, 50);
    const HWND hwndDlg = WinCreateDlg(HWND_DESKTOP, owner_, DialogProc, &kTemplate, nullptr);
    EXPECT_NE(hwndDlg, NULLHANDLE);
    // Blocks until the dialog is dismissed. Its loop also dispatches the owner's timer messages,
    // and those ticks are what drive the script.
    const USHORT result = WinProcessDlg(hwndDlg);
    EXPECT_FALSE(WinIsWindowVisible(hwndDlg)) << "an ended dialog is hidden";
    // Dismissing only hides the dialog and ends its loop; the window exists until it is destroyed
    // here.
    WinDestroyWindow(hwndDlg);
    WinStopTimer(hab_, owner_, kScriptTimer);
    WinStopTimer(hab_, owner_, kTickTimer);
    g_dialog = NULLHANDLE;
    return result;
  }

  Step Key(SHORT vkey, char32_t ch = 0, USHORT modifiers = 0) {
    // Nothing is typed when the script is built; the key goes to the host when the step's tick
    // comes.
    return [this, vkey, ch, modifiers] { host_->typeKey(platform::host::headless::TypedKey(vkey, ch, modifiers)); };
  }
  Step Char(char ch, USHORT modifiers = 0) { return Key(0, static_cast<char32_t>(ch), modifiers); }
  // Moves to the control's centre, presses and releases button 1, over three steps.
  std::vector<Step> Click(USHORT id) {
    // The control is looked up when the step runs, because g_dialog is still NULLHANDLE while the
    // script is being put together.
    return {[this, id] { host_->movePointer(Centre(ScreenRect(WinWindowFromID(g_dialog, id)))); },
            [this] { host_->press(1); }, [this] { host_->release(1); }};
  }
  Step Do(std::function<void()> action) { return action; }

  // Flattens the parts, so that the three steps of a Click can stand beside single steps given as
  // a list of one.
  static std::vector<Step> Join(std::initializer_list<std::vector<Step>> parts) {
    std::vector<Step> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  }

  HeadlessHost* host_ = nullptr;
  HAB hab_ = NULLHANDLE;
  HMQ hmq_ = NULLHANDLE;
  HWND frame_ = NULLHANDLE;
  HWND owner_ = NULLHANDLE;
};

TEST_F(Dialog, KeyboardFollowsTheTabOrderAndRadioGroupsOfTheTemplate) {
  USHORT focusAfterTab = 0;
  // The steps may capture locals by reference, since Run returns only after the dialog has ended
  // and the script timer has stopped.
  const USHORT result = Run({
      Key(VK_TAB),  // from Bloodshot into the radio group (nothing checked: Alert)
      Do([&] { focusAfterTab = WinQueryWindowUShort(WinQueryFocus(HWND_DESKTOP), QWS_ID); }),
      Key(VK_DOWN),              // Relaxed, checked
      Key(VK_RIGHT),             // Drowsy, checked, Relaxed cleared
      Key(VK_TAB, 0, KC_SHIFT),  // back to Bloodshot
      Key(VK_SPACE, U' '),       // toggles it
      Char('r', KC_ALT),         // Alt+R: Relaxed
      Key(VK_ENTER),             // the default button, OK
  });
  EXPECT_EQ(result, DID_OK);
  EXPECT_EQ(focusAfterTab, ID_ALERT);
  // Moving by Tab sends no notice, so eight steps give five. Space on Bloodshot leaves Drowsy
  // checked, {0, 0, 1}; Alt+R then moves the check to Relaxed, {0, 1, 0}, which still holds when
  // Enter presses OK.
  const std::vector<Notice> expected = {
      {WM_CONTROL, ID_RELAXED, {0, 1, 0}}, {WM_CONTROL, ID_DROWSY, {0, 0, 1}}, {WM_CONTROL, ID_BLOODSHOT, {0, 0, 1}},
      {WM_CONTROL, ID_RELAXED, {0, 1, 0}}, {WM_COMMAND, DID_OK, {0, 1, 0}},
  };
  EXPECT_EQ(g_notices, expected);
}

TEST_F(Dialog, FocusGoesToTheFirstTabStopUnlessInitDialogTookIt) {
  // Enter presses the focused push button, else the default one.
  EXPECT_EQ(Run({Key(VK_ENTER)}), DID_OK);
  // In the first run the focus is on Bloodshot, no push button, so Enter falls to the default OK.
  // Here it starts on Cancel, which Enter then presses itself.
  g_focusAtInit = DID_CANCEL;
  EXPECT_EQ(Run({Key(VK_ENTER)}), DID_CANCEL);
}

TEST_F(Dialog, EscapeAndTheWindowManagersCloseCancelWithoutEndingTheProgram) {
  const std::vector<std::vector<Step>> ways = {
      {Key(VK_ESC)},
      {Do([this] { host_->requestClose(host_->activeSurface()); })},
      {Key(VK_F4, 0, KC_ALT)},
  };
  for (const std::vector<Step>& way : ways) {
    // The notices pile up across runs within one test; uncleared, the second way would find two
    // instead of one.
    g_notices.clear();
    EXPECT_EQ(Run(way), DID_CANCEL);
    ASSERT_EQ(g_notices.size(), 1u);
    EXPECT_EQ(g_notices[0].msg, WM_COMMAND) << "the procedure hears of the cancel";
    QMSG qmsg{};
    // Looks for WM_QUIT without removing it: closing the dialog must not have posted one for the
    // program's main loop.
    EXPECT_FALSE(WinPeekMsg(hab_, &qmsg, NULLHANDLE, WM_QUIT, WM_QUIT, PM_NOREMOVE));
  }
}

TEST_F(Dialog, OwnerTakesNoInputWhileTheDialogRunsButKeepsItsTimers) {
  const USHORT result = Run({
      Do([this] { host_->movePointer(Centre(ScreenRect(owner_))); }),
      Do([this] { host_->press(1); }),
      Do([this] { host_->release(1); }),
      Do([this] { host_->activateByUser(host_->activeSurface()); }),
      Char('x'),
      Key(VK_ENTER),
  });
  EXPECT_EQ(result, DID_OK);
  EXPECT_TRUE(g_ownerInput.empty());
  // Six steps 10 ms apart take about 60 ms, just past the 50 ms period of the tick timer. A script
  // with fewer steps could end before the first tick.
  EXPECT_GT(g_ownerTicks, 0);
  EXPECT_TRUE(WinIsWindowEnabled(frame_));
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), frame_);
}

TEST_F(Dialog, MouseClicksDisabledControlsAndTheDefaultButton) {
  std::uint32_t resetFace = 0;
  const USHORT result = Run(Join({
      Click(ID_BLOODSHOT),
      {Do([] { WinEnableWindow(WinWindowFromID(g_dialog, ID_DROWSY), FALSE); })},
      Click(ID_DROWSY),
      Click(ID_ALERT),
      {Do([this, &resetFace] {
         const RECTL r = ScreenRect(WinWindowFromID(g_dialog, ID_RESET));
         // Reads the pel 4 right of and 4 above the button's lower left corner, and masks off the
         // top byte so that only the colour is compared with the template's CLR_RED.
         resetFace = host_->screenPixel(r.xLeft + 4, r.yBottom + 4) & 0xFFFFFF;
       }),
       Do([] {
         // The default is taken from OK before Reset gets it, so there are never two default
         // buttons for Enter to choose from.
         WinSendDlgItemMsg(g_dialog, DID_OK, BM_SETDEFAULT, MPFROMSHORT(FALSE), MPVOID);
         WinSendDlgItemMsg(g_dialog, ID_RESET, BM_SETDEFAULT, MPFROMSHORT(TRUE), MPVOID);
       }),
       Key(VK_ENTER)},
  }));
  EXPECT_EQ(result, ID_RESET) << "Enter presses the button that BM_SETDEFAULT made the default";
  const std::vector<Notice> expected = {
      {WM_CONTROL, ID_BLOODSHOT, {0, 0, 0}}, {WM_CONTROL, ID_ALERT, {1, 0, 0}}, {WM_COMMAND, ID_RESET, {1, 0, 0}}};
  EXPECT_EQ(g_notices, expected) << "the disabled radio button took no click";
  EXPECT_EQ(resetFace, 0xFF0000u) << "the button's background colour parameter";
}

TEST_F(Dialog, QuitDuringTheDialogEndsItAndReachesTheLoopOutside) {
  EXPECT_EQ(Run({Do([] { WinPostMsg(NULLHANDLE, WM_QUIT, MPVOID, MPVOID); })}), DID_CANCEL);
  QMSG qmsg{};
  // The dialog's loop ends on WM_QUIT but must leave it in the queue, or the program's outer loop
  // would never learn that it should stop.
  EXPECT_TRUE(WinPeekMsg(hab_, &qmsg, NULLHANDLE, WM_QUIT, WM_QUIT, PM_NOREMOVE));
  EXPECT_TRUE(WinIsWindowEnabled(frame_));
}

TEST_F(Dialog, DialogOnTheDesktopIsKeptOnTheScreenWithItsTitleBarInReach) {
  // The first position is too far right and the second lies below and left of the screen. In the
  // next test 10 units across come to 20 pels, so 300 units would start the dialog at 600 and its
  // width would pass 640.
  for (const POINTL at : {POINTL{300, 250}, POINTL{-50, -40}}) {
    DLGTEMPLATE dlg = kTemplate;
    dlg.x = static_cast<SHORT>(at.x);
    dlg.y = static_cast<SHORT>(at.y);
    // The dialog is only created, not run, since its place is already settled when WinCreateDlg
    // returns.
    const HWND hwndDlg = WinCreateDlg(HWND_DESKTOP, owner_, DialogProc, &dlg, nullptr);
    const RECTL r = ScreenRect(hwndDlg);
    EXPECT_TRUE(r.xLeft >= 0 && r.yBottom >= 0 && r.xRight <= 640 && r.yTop <= 480)
        << r.xLeft << "," << r.yBottom << " - " << r.xRight << "," << r.yTop;
    WinDestroyWindow(hwndDlg);
  }
}

TEST_F(Dialog, DialogOnTheDesktopOpensOnTheMonitorOfItsOwnerElseOnThePrimary) {
  // The screen's bottom half is the primary monitor, its top half another; the owner is on the top one.
  const platform::host::Rect bottom = {0, 0, 640, 240};
  const platform::host::Rect top = {0, 240, 640, 240};
  host_->setMonitors({bottom, top});
  // The same template offset must count from the chosen monitor's lower left corner: {10, 10}
  // becomes 20 across and 21 up, so y is 21 on the bottom monitor and 240 + 21 = 261 on the top
  // one.
  const struct {
    const char* what;
    HWND hwndOwner;
    POINTL at;  // dialog units
    platform::host::Rect monitor;
    POINTL expected;  // pels; -1: anywhere on the monitor
  } cases[] = {
      {"owned: from the owner's monitor's corner", owner_, {10, 10}, top, {20, 261}},
      {"without owner: from the primary's corner", HWND_DESKTOP, {10, 10}, bottom, {20, 21}},
      {"owned, too high for its monitor: kept on it", owner_, {300, 250}, top, {-1, -1}},
      {"without owner, too high: kept on the primary", HWND_DESKTOP, {300, 250}, bottom, {-1, -1}},
  };
  for (const auto& c : cases) {
    DLGTEMPLATE dlg = kTemplate;
    dlg.x = static_cast<SHORT>(c.at.x);
    dlg.y = static_cast<SHORT>(c.at.y);
    const HWND hwndDlg = WinCreateDlg(HWND_DESKTOP, c.hwndOwner, DialogProc, &dlg, nullptr);
    const RECTL r = ScreenRect(hwndDlg);
    const platform::host::Rect& m = c.monitor;
    EXPECT_TRUE(r.xLeft >= m.x && r.yBottom >= m.y && r.xRight <= m.x + m.cx && r.yTop <= m.y + m.cy)
        << c.what << ": " << r.xLeft << "," << r.yBottom << " - " << r.xRight << "," << r.yTop;
    // For the cases marked -1 only the bounds check above applies, as the exact place after the
    // shift is left open.
    if (c.expected.x >= 0) {
      EXPECT_EQ(r.xLeft, c.expected.x) << c.what;
      EXPECT_EQ(r.yBottom, c.expected.y) << c.what;
    }
    WinDestroyWindow(hwndDlg);
  }
}

// No template has the id 999. The call must report DID_ERROR and leave the owner's frame enabled,
// as no dialog would be there to enable it again.
TEST_F(Dialog, MissingTemplateOpensNothing) {
  EXPECT_EQ(WinDlgBox(HWND_DESKTOP, owner_, WinDefDlgProc, NULLHANDLE, 999, nullptr), DID_ERROR);
  EXPECT_TRUE(WinIsWindowEnabled(frame_));
}

}  // namespace
