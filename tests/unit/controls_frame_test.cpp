// The standard frame and its system menu on the headless host.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/graphics.h"
#include "platform/harness/install.h"
#include "platform/host/headless/headless_host.h"
#include "platform/harness/run_queue.h"
#include "platform/host/headless/typed_key.h"
#include "platform/window.h"

namespace {

using platform::host::headless::HeadlessHost;
using platform::harness::RunFor;
using platform::harness::RunUntilIdle;

// What the user does, one step per tick of the client's script timer, so that each step is seen
// by the program (menus and tracking included) before the next one happens.
using Step = std::function<void()>;
// Steps still to be taken, front first. Play fills the queue and ClientProc takes one step from it
// per script tick.
std::deque<Step> g_script;
// The client can have other timers running, such as id 1 in TimersGoOnWhileTheMenuIsOpen, and
// ClientProc tells them apart by id alone, so this id must stay distinct.
constexpr USHORT kScriptTimer = 7;
constexpr USHORT kStepMs = 10;

struct Received {
  HWND hwnd;
  USHORT msg;
  USHORT id;
};

// What the client and the frame's subclass saw; the procedures are plain functions.
std::vector<Received> g_client;
std::vector<Received> g_frame;
// Set by Show when it installs SubclassProc, which passes messages on through it.
PFNWP g_oldFrameProc = nullptr;
// Limits that SubclassProc writes over the frame's own when it is asked for tracking limits; 0
// leaves the frame's value in place. SetUp resets all three.
LONG g_cxMaxTrack = 0;
LONG g_cyMaxTrack = 0;
LONG g_cxMinTrack = 0;
HeadlessHost* g_host = nullptr;
// Counts the client's WM_TIMER messages other than those of the script timer.
int g_ticks = 0;

MRESULT ClientProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_COMMAND:
    case WM_CLOSE:
    // Returning here keeps WM_CLOSE from WinDefWindowProc, whose standard answer is to post
    // WM_QUIT; the frame and its message loop therefore outlive a close.
    case WM_SAVEAPPLICATION: g_client.push_back({hwnd, msg, SHORT1FROMMP(mp1)}); return nullptr;
    case WM_TIMER:
      if (SHORT1FROMMP(mp1) == kScriptTimer) {
        if (!g_script.empty()) {
          // The step is taken off the queue before it runs, because it may dispatch messages
          // itself and another tick can arrive before it returns. That tick then finds the next
          // step and not this one again. The local copy keeps the function alive meanwhile.
          const Step step = std::move(g_script.front());
          g_script.pop_front();
          step();
        }
        return nullptr;
      }
      // The third tick, with the menu still open, lets the user press Escape.
      if (++g_ticks == 3) g_host->typeKey(platform::host::headless::TypedKey(VK_ESC));
      return nullptr;
    case WM_PAINT: {
      RECTL rcl{};
      const HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &rcl);
      // The whole window rectangle replaces the update rectangle that WinBeginPaint stored in rcl.
      // The begin and end calls are needed in any case: they validate the window, and without them
      // WM_PAINT would keep coming.
      WinQueryWindowRect(hwnd, &rcl);
      WinFillRect(hps, &rcl, CLR_WHITE);
      WinEndPaint(hps);
      return nullptr;
    }
    default: return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

// Like the program's frame subclass: it records commands and sets its own tracking limits.
MRESULT SubclassProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  // Recording happens before the message is passed on, so g_frame shows what reached the frame
  // whatever the frame's own procedure then does with it.
  if (msg == WM_SYSCOMMAND || msg == WM_COMMAND) g_frame.push_back({hwnd, msg, SHORT1FROMMP(mp1)});
  if (msg == WM_QUERYTRACKINFO) {
    // The frame's procedure has to run first, since it fills the TRACKINFO; the nonzero limits are
    // then laid over its values. With g_cxMaxTrack at 320 and the others at 0, only
    // ptlMaxTrackSize.x changes.
    g_oldFrameProc(hwnd, msg, mp1, mp2);
    auto* ti = static_cast<TRACKINFO*>(PVOIDFROMMP(mp2));
    if (g_cxMinTrack) ti->ptlMinTrackSize.x = g_cxMinTrack;
    if (g_cxMaxTrack) ti->ptlMaxTrackSize.x = g_cxMaxTrack;
    if (g_cyMaxTrack) ti->ptlMaxTrackSize.y = g_cyMaxTrack;
    // TRUE tells the asker to go on with the tracking.
    return MRFROMSHORT(TRUE);
  }
  return g_oldFrameProc(hwnd, msg, mp1, mp2);
}

// Halves are dropped by the integer division. The rectangle {200, 150, 400, 290} gives {300, 220}.
POINTL Centre(const RECTL& r) { return {(r.xLeft + r.xRight) / 2, (r.yTop + r.yBottom) / 2}; }

// WinQueryWindowRect answers in the window's own coordinates, starting at 0, 0. The rectangle is
// then mapped as two points, lower left and upper right, which relies on RECTL being laid out like
// two POINTLs. A 200 x 140 frame at 200, 150 goes from {0, 0, 200, 140} to {200, 150, 400, 290}.
RECTL ScreenRect(HWND hwnd) {
  RECTL rcl{};
  WinQueryWindowRect(hwnd, &rcl);
  WinMapWindowPoints(hwnd, HWND_DESKTOP, reinterpret_cast<POINTL*>(&rcl), 2);
  return rcl;
}

// A test normally calls Create, then AddProgramItems if it needs them, then Show, and then Play
// with steps made by the helpers below. Play depends on the client window that Create makes,
// because the script timer belongs to it.
class StdFrame : public ::testing::Test {
 protected:
  // There is no FCF_MAXBUTTON here; tests that need the maximize button or its menu item add the
  // flag themselves.
  static constexpr ULONG kFlags = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER | FCF_MINBUTTON;

  void SetUp() override {
    g_client.clear();
    g_frame.clear();
    g_cxMaxTrack = g_cyMaxTrack = g_cxMinTrack = 0;
    g_ticks = 0;
    // The host goes in before WinInitialize. Several tests rely on this screen size, for example
    // when a maximized frame is expected to be 480 high.
    host_ = &platform::harness::InstallHeadlessHost(SIZEL{640, 480});
    g_host = host_;
    hab_ = WinInitialize(0);
    hmq_ = WinCreateMsgQueue(hab_, 0);
    WinRegisterClass(hab_, "TestClient", ClientProc, CS_SIZEREDRAW, 0);
  }

  void TearDown() override {
    // A test that destroys its own frame must set frame_ back to NULLHANDLE, or the frame would be
    // destroyed twice. Windows go before their queue, and the queue before the anchor block.
    if (frame_ != NULLHANDLE) WinDestroyWindow(frame_);
    WinDestroyMsgQueue(hmq_);
    WinTerminate(hab_);
    g_host = nullptr;
  }

  // Makes the frame with style 0, so it stays invisible until Show. ASSERT_NE returns from the
  // enclosing function, which is why this one has to be void.
  void Create(ULONG flags = kFlags) {
    ULONG fcf = flags;
    frame_ = WinCreateStdWindow(HWND_DESKTOP, 0, &fcf, "TestClient", "", 0, NULLHANDLE, 255, &client_);
    ASSERT_NE(frame_, NULLHANDLE);
    WinSetWindowText(frame_, "Glinter");
  }

  void Show(LONG x = 200, LONG y = 150, LONG cx = 200, LONG cy = 140) {
    WinSetWindowPos(frame_, HWND_TOP, x, y, cx, cy, SWP_SIZE | SWP_MOVE | SWP_ZORDER | SWP_SHOW | SWP_ACTIVATE);
    // Show may be called more than once in a test. Subclassing again would store SubclassProc
    // itself in g_oldFrameProc, and the procedure would then call itself without end.
    if (WinQueryWindowPtr(frame_, QWP_PFNWP) != reinterpret_cast<PVOID>(SubclassProc)) {
      g_oldFrameProc = WinSubclassWindow(frame_, SubclassProc);
    }
    // Lets the messages caused by showing and activating be handled before the test reads
    // positions or starts a script.
    RunUntilIdle(hab_);
  }

  // Finds the pull-down in two steps: the id of the system menu's first item, then that item's
  // MENUITEM, which holds the submenu handle. As mi starts zeroed, a query that fills in nothing
  // gives NULLHANDLE.
  HWND PullDown() {
    const HWND sysMenu = WinWindowFromID(frame_, FID_SYSMENU);
    const USHORT id = SHORT1FROMMR(WinSendMsg(sysMenu, MM_ITEMIDFROMPOSITION, MPFROMSHORT(0), MPVOID));
    MENUITEM mi{};
    WinSendMsg(sysMenu, MM_QUERYITEM, MPFROM2SHORT(id, FALSE), MPFROMP(&mi));
    return mi.hwndSubMenu;
  }

  // Appends seven rows, each with MIT_END, behind the six standard items of a frame without a
  // maximize button. The first separator lands at index 6, so item 256 is at index 7 and the hint
  // at index 12.
  void AddProgramItems() {
    struct Row {
      USHORT style;
      USHORT id;
      PCSZ text;
    } const rows[] = {{MIS_SEPARATOR, 0, nullptr},
                      {MIS_TEXT, 256, "~About..."},
                      {MIS_TEXT, 400, "C~olor..."},
                      {MIS_TEXT, 500, "O~ptions..."},
                      {MIS_SEPARATOR, 0, nullptr},
                      {MIS_TEXT, 301, "~Hide frame"},
                      {MIS_TEXT | MIS_STATIC, 0, "(Click eyes to show frame)"}};
    for (const Row& row : rows) {
      MENUITEM mi{MIT_END, row.style, 0, row.id, NULLHANDLE, 0};
      WinSendMsg(PullDown(), MM_INSERTITEM, MPFROMP(&mi), MPFROMP(row.text));
    }
  }

  // Plays the steps, then lets the program settle.
  void Play(const std::vector<Step>& steps) {
    g_script.assign(steps.begin(), steps.end());
    WinStartTimer(hab_, client_, kScriptTimer, kStepMs);
    // The time allowed is one tick per step and ten to spare: three steps run for 130 ms. Ticks
    // that find the script empty do nothing.
    RunFor(*host_, hab_, kStepMs * static_cast<std::int64_t>(steps.size() + 10));
    WinStopTimer(hab_, client_, kScriptTimer);
    // Steps left over mean that ticks stopped reaching the client, for example in a loop that does
    // not dispatch them.
    EXPECT_TRUE(g_script.empty()) << "the program stopped taking steps";
    // Steps may hold references to locals of the test, so leftovers are dropped before the test
    // can return.
    g_script.clear();
    RunUntilIdle(hab_);
  }

  // Steps; a place is looked up when the step is taken.
  Step At(std::function<POINTL()> where) {
    // The function is captured by value because the step runs long after At has returned.
    return [this, where] { host_->movePointer(where()); };
  }
  Step At(POINTL ptl) {
    return [this, ptl] { host_->movePointer(ptl); };
  }
  Step Down(unsigned button = 1) {
    return [this, button] { host_->press(button); };
  }
  Step Up(unsigned button = 1) {
    return [this, button] { host_->release(button); };
  }
  // Mnemonics are typed with vkey 0 and only a character, keys such as Escape with only a virtual
  // key, and Alt+Space with both and a modifier.
  Step Key(USHORT vkey, char32_t ch = 0, USHORT modifiers = 0) {
    return [this, vkey, ch, modifiers] { host_->typeKey(platform::host::headless::TypedKey(vkey, ch, modifiers)); };
  }
  // Move, press and release are separate steps, so each is handled in a tick of its own and the
  // pointer is in place before the button goes down.
  std::vector<Step> Click(std::function<POINTL()> where) { return {At(std::move(where)), Down(), Up()}; }
  std::vector<Step> Click(POINTL ptl) { return {At(ptl), Down(), Up()}; }
  std::vector<Step> ClickControl(USHORT id) {
    return Click([this, id] { return Centre(ScreenRect(WinWindowFromID(frame_, id))); });
  }
  std::vector<Step> ClickItem(USHORT id) {
    // The item is looked up at the step itself, so the pull-down has to be open by then; a
    // ClickControl on the system menu usually comes just before.
    return Click([this, id] { return ItemPoint(id); });
  }

  // The screen place of an item of the open pull-down.
  POINTL ItemPoint(USHORT id) {
    const HWND pullDown = PullDown();
    RECTL item{};
    // The answer is in the pull-down's own coordinates, hence the mapping to the desktop below.
    // EXPECT is used because ASSERT cannot return from a function that has a result.
    EXPECT_TRUE(WinSendMsg(pullDown, MM_QUERYITEMRECT, MPFROM2SHORT(id, FALSE), MPFROMP(&item)));
    POINTL ptl = Centre(item);
    WinMapWindowPoints(pullDown, HWND_DESKTOP, &ptl, 1);
    return ptl;
  }

  // Picks the ids of one message type out of g_frame, in the order of arrival. The list covers the
  // whole test so far, because Play does not clear it.
  std::vector<USHORT> Commands(USHORT msg) const {
    std::vector<USHORT> ids;
    for (const Received& r : g_frame)
      if (r.msg == msg) ids.push_back(r.id);
    return ids;
  }
  std::vector<USHORT> ClientMessages() const {
    std::vector<USHORT> msgs;
    for (const Received& r : g_client) msgs.push_back(r.msg);
    return msgs;
  }

  // The frame's parent is the desktop, so x and y are screen coordinates of its lower-left corner.
  SWP Pos() const {
    SWP swp{};
    WinQueryWindowPos(frame_, &swp);
    return swp;
  }

  HeadlessHost* host_ = nullptr;
  HAB hab_ = NULLHANDLE;
  HMQ hmq_ = NULLHANDLE;
  HWND frame_ = NULLHANDLE;
  HWND client_ = NULLHANDLE;
};

TEST_F(StdFrame, CreatesItsControlsAndClientInvisible) {
  Create();
  EXPECT_FALSE(WinIsWindowVisible(frame_));
  EXPECT_NE(client_, NULLHANDLE);
  EXPECT_EQ(WinWindowFromID(frame_, FID_CLIENT), client_);
  for (USHORT id : {FID_SYSMENU, FID_TITLEBAR, FID_MINMAX}) EXPECT_NE(WinWindowFromID(frame_, id), NULLHANDLE) << id;
  // kFlags has no FCF_MENU, so there must be no action bar.
  EXPECT_EQ(WinWindowFromID(frame_, FID_MENU), NULLHANDLE);
}

TEST_F(StdFrame, VisibleStyleShowsTheFrame) {
  // Create passes style 0, so this test makes its frame directly. Storing it in frame_ still
  // leaves the destruction to TearDown.
  ULONG fcf = kFlags;
  frame_ = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &fcf, "TestClient", "", 0, NULLHANDLE, 1, &client_);
  EXPECT_TRUE(WinIsWindowVisible(frame_));
}

TEST_F(StdFrame, CalcFrameRectTurnsFrameAndClientRectanglesIntoEachOther) {
  Create();
  Show(200, 150, 200, 140);
  RECTL rcl{200, 150, 400, 290};
  // TRUE turns a frame rectangle into its client rectangle and FALSE does the reverse. The second
  // call below starts from the result of this one, so the pair must lead back to {200, 150, 400,
  // 290}.
  ASSERT_TRUE(WinCalcFrameRect(frame_, &rcl, TRUE));
  EXPECT_GT(rcl.xLeft, 200);
  EXPECT_LT(rcl.yTop, 290);
  // The client is laid out exactly there.
  const RECTL client = ScreenRect(client_);
  EXPECT_EQ(client.xLeft, rcl.xLeft);
  EXPECT_EQ(client.yBottom, rcl.yBottom);
  EXPECT_EQ(client.xRight, rcl.xRight);
  EXPECT_EQ(client.yTop, rcl.yTop);
  ASSERT_TRUE(WinCalcFrameRect(frame_, &rcl, FALSE));
  EXPECT_EQ(rcl.xLeft, 200);
  EXPECT_EQ(rcl.yBottom, 150);
  EXPECT_EQ(rcl.xRight, 400);
  EXPECT_EQ(rcl.yTop, 290);
  // The title bar sits above the client, between the buttons.
  const RECTL title = ScreenRect(WinWindowFromID(frame_, FID_TITLEBAR));
  // Right and top edges lie just outside a rectangle, so windows that touch have equal edge
  // values.
  EXPECT_EQ(title.yBottom, client.yTop);
  EXPECT_EQ(ScreenRect(WinWindowFromID(frame_, FID_SYSMENU)).xRight, title.xLeft);
  EXPECT_EQ(ScreenRect(WinWindowFromID(frame_, FID_MINMAX)).xLeft, title.xRight);
}

TEST_F(StdFrame, CalcFrameRectFailsForWhatIsNotAFrame) {
  Create();
  RECTL rcl{0, 0, 100, 100};
  EXPECT_FALSE(WinCalcFrameRect(client_, &rcl, TRUE));
  EXPECT_FALSE(WinCalcFrameRect(NULLHANDLE, &rcl, TRUE));
  EXPECT_FALSE(WinCalcFrameRect(frame_, nullptr, TRUE));
  // A failed call must leave the caller's rectangle as it was.
  EXPECT_EQ(rcl.xRight, 100);
}

TEST_F(StdFrame, SystemMenuCarriesThePullDownWithTheStandardItems) {
  Create();
  const HWND sysMenu = WinWindowFromID(frame_, FID_SYSMENU);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(sysMenu, MM_ITEMIDFROMPOSITION, MPFROMSHORT(0), MPVOID)), SC_SYSMENU);
  const HWND pullDown = PullDown();
  ASSERT_NE(pullDown, NULLHANDLE);
  // The pull-down is a child of the desktop and not of the frame, so the frame does not clip it.
  EXPECT_EQ(WinQueryWindow(pullDown, QW_PARENT, FALSE), HWND_DESKTOP);
  // The 0 is the separator. SC_MAXIMIZE is absent because the frame was made without a maximize
  // button.
  const USHORT expected[] = {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, 0, SC_CLOSE};
  ASSERT_EQ(SHORT1FROMMR(WinSendMsg(pullDown, MM_QUERYITEMCOUNT, MPVOID, MPVOID)), std::size(expected));
  for (SHORT i = 0; i < static_cast<SHORT>(std::size(expected)); ++i) {
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(pullDown, MM_ITEMIDFROMPOSITION, MPFROMSHORT(i), MPVOID)), expected[i]);
  }
  char text[32] = {};
  WinSendMsg(pullDown, MM_QUERYITEMTEXT, MPFROM2SHORT(SC_MINIMIZE, sizeof text), MPFROMP(text));
  EXPECT_STREQ(text, "Mi~nimize");
  // Found through the system menu when submenus are included.
  MENUITEM mi{};
  // The high half of mp1 says whether submenus are searched. SC_CLOSE is not an item of the system
  // menu itself, so the query without them fails.
  EXPECT_FALSE(WinSendMsg(sysMenu, MM_QUERYITEM, MPFROM2SHORT(SC_CLOSE, FALSE), MPFROMP(&mi)));
  EXPECT_TRUE(WinSendMsg(sysMenu, MM_QUERYITEM, MPFROM2SHORT(SC_CLOSE, TRUE), MPFROMP(&mi)));
  // The position counts within the pull-down: Close is the last of its six items.
  EXPECT_EQ(mi.iPosition, 5);
  // This style makes the item send its choice as WM_SYSCOMMAND and not as WM_COMMAND.
  EXPECT_TRUE(mi.afStyle & MIS_SYSCOMMAND);
}

TEST_F(StdFrame, ProgramItemsAppendAtTheEnd) {
  Create();
  AddProgramItems();
  const HWND pullDown = PullDown();
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(pullDown, MM_QUERYITEMCOUNT, MPVOID, MPVOID)), 13);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(pullDown, MM_ITEMIDFROMPOSITION, MPFROMSHORT(7), MPVOID)), 256);
  // With 13 items the last index is 12, so 13 is the first one past the end.
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(pullDown, MM_ITEMIDFROMPOSITION, MPFROMSHORT(13), MPVOID)),
            static_cast<USHORT>(MIT_ERROR));
  WinSendMsg(pullDown, MM_DELETEITEM, MPFROM2SHORT(400, FALSE), MPVOID);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(pullDown, MM_QUERYITEMCOUNT, MPVOID, MPVOID)), 12);
}

// Concatenates steps.
std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step>& b) {
  // The left operand is a copy, so appending to it changes neither of the caller's vectors and
  // sums can be chained.
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(StdFrame, StandardItemsFollowTheFrameState) {
  // The maximize button is added so that the pull-down has an SC_MAXIMIZE item to ask about.
  Create(kFlags | FCF_MAXBUTTON);
  Show();
  const HWND pullDown = PullDown();
  auto disabled = [&](USHORT id) {
    return (SHORT1FROMMR(WinSendMsg(pullDown, MM_QUERYITEMATTR, MPFROM2SHORT(id, FALSE), MPFROMSHORT(MIA_DISABLED))) &
            MIA_DISABLED) != 0;
  };
  // True means that the item must be disabled. In the normal state, for example, only Restore is.
  struct Case {
    USHORT state;  // SWP_ flag to put the frame in, 0 for normal
    bool restore, move, size, minimize, maximize;
  } const cases[] = {
      {0, true, false, false, false, false},
      {SWP_MAXIMIZE, false, true, true, false, true},
      {SWP_MINIMIZE, false, false, true, true, false},
  };
  for (const Case& c : cases) {
    // State 0 stands for the normal frame and is turned into SWP_RESTORE. The cases follow one
    // another on the same frame, so the last goes straight from maximized to minimized.
    WinSetWindowPos(frame_, NULLHANDLE, 0, 0, 0, 0, c.state ? c.state : SWP_RESTORE);
    RunUntilIdle(hab_);
    // The items are brought up to date when the menu opens.
    const HWND sysMenu = WinWindowFromID(frame_, FID_SYSMENU);
    // Opening by message does not depend on where the button is in the present state. The menu is
    // closed again by the next step, and the attributes it was given are read afterwards.
    Play({[sysMenu] { WinSendMsg(sysMenu, MM_SELECTITEM, MPFROM2SHORT(SC_SYSMENU, FALSE), MPVOID); },
          [sysMenu] { WinSendMsg(sysMenu, MM_ENDMENUMODE, MPVOID, MPVOID); }});
    EXPECT_EQ(disabled(SC_RESTORE), c.restore) << c.state;
    EXPECT_EQ(disabled(SC_MOVE), c.move) << c.state;
    EXPECT_EQ(disabled(SC_SIZE), c.size) << c.state;
    EXPECT_EQ(disabled(SC_MINIMIZE), c.minimize) << c.state;
    EXPECT_EQ(disabled(SC_MAXIMIZE), c.maximize) << c.state;
    EXPECT_FALSE(disabled(SC_CLOSE)) << c.state;
  }
}

TEST_F(StdFrame, ClickingAnItemPostsItsCommandToTheFrameWhichHandsItToTheClient) {
  Create();
  AddProgramItems();
  Show();
  Play(ClickControl(FID_SYSMENU) + ClickItem(400));
  // The same command shows up once in each list: SubclassProc records it on its way to the frame,
  // and ClientProc when the frame passes it on.
  EXPECT_EQ(Commands(WM_COMMAND), std::vector<USHORT>{400});
  ASSERT_EQ(g_client.size(), 1u);
  EXPECT_EQ(g_client[0].msg, WM_COMMAND);
  EXPECT_EQ(g_client[0].id, 400);
  EXPECT_FALSE(WinIsWindowVisible(PullDown()));
}

TEST_F(StdFrame, TheOpenPullDownIsAPopUpHoldingThePointerAndAPressElsewhereClosesIt) {
  Create();
  AddProgramItems();
  Show();
  // The press at {500, 50} further down lands on this window and not on one of the program's own.
  host_->openForeign({450, 0, 150, 100}, 0xFF808080);  // another application's window
  const HWND pullDown = PullDown();
  // Shows that the step ran to its end. The ASSERT inside the lambda leaves only the lambda, so
  // without this flag the rest of the test would carry on unaware.
  bool checked = false;
  Play(ClickControl(FID_SYSMENU) + std::vector<Step>{[&] {
                                                       const auto surface =
                                                           host_->surfaceAt(Centre(ScreenRect(pullDown)));
                                                       const auto state = host_->surfaceState(surface);
                                                       ASSERT_TRUE(state);
                                                       EXPECT_TRUE(state->popup);
                                                       EXPECT_EQ(host_->pointerGrab(), surface);
                                                       checked = true;
                                                     },
                                                     At({500, 50}), Down(), Up()});
  EXPECT_TRUE(checked);
  EXPECT_FALSE(WinIsWindowVisible(pullDown));
  EXPECT_EQ(host_->pointerGrab(), 0u) << "the pointer stays taken after the menu closed";
  EXPECT_TRUE(g_frame.empty());
  EXPECT_TRUE(g_client.empty());
}

TEST_F(StdFrame, PressDragReleaseChoosesToo) {
  Create();
  AddProgramItems();
  Show();
  // The button goes down on the system menu and is held until the pointer is over item 256, so the
  // choice is made by the release alone.
  Play({At([this] { return Centre(ScreenRect(WinWindowFromID(frame_, FID_SYSMENU))); }), Down(),
        At([this] { return ItemPoint(256); }), Up()});
  EXPECT_EQ(Commands(WM_COMMAND), std::vector<USHORT>{256});
}

TEST_F(StdFrame, ThePullDownOpensBelowTheButtonAndStaysOnTheScreen) {
  Create();
  AddProgramItems();
  Show(0, 20, 200, 140);  // near the bottom: no room below the button
  bool checked = false;
  Play(ClickControl(FID_SYSMENU) + std::vector<Step>{[&] {
                                                       const RECTL menu = ScreenRect(PullDown());
                                                       const RECTL button =
                                                           ScreenRect(WinWindowFromID(frame_, FID_SYSMENU));
                                                       EXPECT_TRUE(WinIsWindowVisible(PullDown()));
                                                       EXPECT_GE(menu.yBottom, 0);
                                                       EXPECT_LE(menu.yTop, 480);
                                                       // Even when the menu cannot hang below the button,
                                                       // its left edge must still line up with it.
                                                       EXPECT_EQ(menu.xLeft, button.xLeft);
                                                       checked = true;
                                                     },
                                                     Key(VK_ESC)});
  EXPECT_TRUE(checked);
  // Higher up there is room, so the menu must hang directly from the button: its top equals the
  // button's bottom edge.
  Show(200, 300, 200, 140);
  Play(ClickControl(FID_SYSMENU) +
       std::vector<Step>{
           [&] { EXPECT_EQ(ScreenRect(PullDown()).yTop, ScreenRect(WinWindowFromID(frame_, FID_SYSMENU)).yBottom); },
           Key(VK_ESC)});
}

TEST_F(StdFrame, MnemonicKeysChooseItems) {
  Create();
  AddProgramItems();
  Show();
  // The capital N has to match the small n marked in Mi~nimize, so case must not matter. A choice
  // closes the menu, hence the second click on the system menu.
  Play(ClickControl(FID_SYSMENU) + std::vector<Step>{Key(0, U'p')} + ClickControl(FID_SYSMENU) +
       std::vector<Step>{Key(0, U'N')});  // O~ptions..., then Mi~nimize
  EXPECT_EQ(Commands(WM_COMMAND), std::vector<USHORT>{500});
  EXPECT_EQ(Commands(WM_SYSCOMMAND), std::vector<USHORT>{SC_MINIMIZE});
  EXPECT_TRUE(WinQueryWindowULong(frame_, QWL_STYLE) & WS_MINIMIZED);
}

TEST_F(StdFrame, StaticSeparatorAndDisabledItemsCannotBeChosen) {
  Create();
  AddProgramItems();
  Show();
  Play(ClickControl(FID_SYSMENU) + ClickItem(0) /* the static hint */ +
       ClickItem(SC_RESTORE) /* disabled while the frame is normal */ +
       std::vector<Step>{Key(0, U'r') /* Restore's mnemonic */, Key(VK_ESC)});
  // Neither a refused item nor Escape may post anything, so both lists have to stay empty.
  EXPECT_TRUE(g_frame.empty());
  EXPECT_TRUE(g_client.empty());
}

TEST_F(StdFrame, ArrowKeysSkipWhatCannotBeChosen) {
  Create();
  AddProgramItems();
  Show();
  // Alt+Space opens at Move (Restore is disabled); Up goes round past the static hint to Hide frame.
  Play({Key(VK_SPACE, U' ', KC_ALT), Key(VK_UP), Key(VK_ENTER)});
  EXPECT_EQ(Commands(WM_COMMAND), std::vector<USHORT>{301});
  // Down from Move goes over Size to Minimize.
  Play({Key(VK_SPACE, U' ', KC_ALT), Key(VK_DOWN), Key(VK_DOWN), Key(VK_NEWLINE)});
  // The list also covers the first round, so opening the menu with Alt+Space must not have reached
  // the frame as a recorded WM_SYSCOMMAND.
  EXPECT_EQ(Commands(WM_SYSCOMMAND), std::vector<USHORT>{SC_MINIMIZE});
}

TEST_F(StdFrame, ClickOutsideClosesTheMenuWithoutAChoice) {
  Create();
  // The frame reaches from 200 to 500 across, so the click at {480, 200} falls inside the
  // program's own frame, beside the menu.
  Show(200, 150, 300, 300);
  Play(ClickControl(FID_SYSMENU) + Click(POINTL{480, 200}));
  EXPECT_FALSE(WinIsWindowVisible(PullDown()));
  EXPECT_TRUE(g_frame.empty());
  EXPECT_TRUE(g_client.empty());
}

TEST_F(StdFrame, TimersGoOnWhileTheMenuIsOpen) {
  Create();
  Show();
  WinStartTimer(hab_, client_, 1, 250);
  Play(ClickControl(FID_SYSMENU));  // the client's third tick presses Escape
  // Play runs for only 130 ms, while three ticks of 250 ms take 750. The menu is therefore still
  // open here and is closed during this second.
  RunFor(*host_, hab_, 1000);
  EXPECT_GE(g_ticks, 3);
  EXPECT_FALSE(WinIsWindowVisible(PullDown()));
  WinStopTimer(hab_, client_, 1);
}

TEST_F(StdFrame, CloseFromTheMenuReachesTheClient) {
  Create();
  Show();
  Play(ClickControl(FID_SYSMENU) + std::vector<Step>{Key(0, U'c')});
  // The choice arrives at the frame as SC_CLOSE, and the client sees it as WM_CLOSE.
  EXPECT_EQ(Commands(WM_SYSCOMMAND), std::vector<USHORT>{SC_CLOSE});
  EXPECT_EQ(ClientMessages(), std::vector<USHORT>{WM_CLOSE});
}

TEST_F(StdFrame, CloseAndSaveApplicationReachTheClient) {
  Create();
  Show();
  // Both messages are sent, not posted, so the client has them by the time the calls return and no
  // loop has to run.
  WinSendMsg(frame_, WM_SAVEAPPLICATION, MPVOID, MPVOID);
  WinSendMsg(frame_, WM_CLOSE, MPVOID, MPVOID);
  EXPECT_EQ(ClientMessages(), (std::vector<USHORT>{WM_SAVEAPPLICATION, WM_CLOSE}));
}

TEST_F(StdFrame, DraggingTheTitleBarMovesTheFrame) {
  Create();
  Show(200, 150, 200, 140);
  const POINTL grab = Centre(ScreenRect(WinWindowFromID(frame_, FID_TITLEBAR)));
  // The offsets count from the grab point and do not add up, so only the last one matters: 200 -
  // 50 = 150 and 150 - 40 = 110.
  Play({At(grab), Down(), At({grab.x - 30, grab.y + 20}), At({grab.x - 50, grab.y - 40}), Up()});
  const SWP swp = Pos();
  EXPECT_EQ(swp.x, 150);
  EXPECT_EQ(swp.y, 110);
  EXPECT_EQ(swp.cx, 200);
  EXPECT_EQ(swp.cy, 140);
}

// A press on the title bar or the border drags only once the pointer has moved a few pels with the
// button held: a click, or a tap, leaves the frame where it is however the pointer moves after.
TEST_F(StdFrame, APressDragsOnlyPastTheThreshold) {
  Create();
  Show(200, 150, 200, 140);
  const POINTL title = Centre(ScreenRect(WinWindowFromID(frame_, FID_TITLEBAR)));
  // The last column of pels of the frame, 200 + 200 - 1 = 399, at half its height.
  const POINTL border{200 + 199, 150 + 70};
  struct Case {
    const char* name;
    POINTL grab;
    std::vector<POINTL> held;  // pointer moves with the button down, from the grab
    LONG x, cx;                // expected
  } cases[] = {
      {"tap on the title", title, {}, 200, 200},
      {"wiggle on the title", title, {{2, 1}, {-3, 0}}, 200, 200},
      {"drag of the title", title, {{5, 0}, {25, 0}}, 225, 200},
      {"tap on the border", border, {}, 200, 200},
      {"drag of the border", border, {{4, 0}, {30, 0}}, 200, 230},
  };
  for (const Case& c : cases) {
    WinSetWindowPos(frame_, NULLHANDLE, 200, 150, 200, 140, SWP_MOVE | SWP_SIZE);
    RunUntilIdle(hab_);
    std::vector<Step> steps{At(c.grab), Down()};
    // Each offset is taken from the grab point, not from the previous one. The title drag through
    // 5 and 25 pels therefore ends at 200 + 25 = 225.
    for (POINTL d : c.held) steps.push_back(At({c.grab.x + d.x, c.grab.y + d.y}));
    steps.push_back(Up());
    // This move comes after the release, so it must have no effect; a drag still going on would
    // show in x, y or cx.
    steps.push_back(At({c.grab.x + 80, c.grab.y - 60}));
    Play(steps);
    const SWP swp = Pos();
    EXPECT_EQ(swp.x, c.x) << c.name;
    EXPECT_EQ(swp.y, 150) << c.name;
    EXPECT_EQ(swp.cx, c.cx) << c.name;
  }
}

// Dragging the border: where it is grabbed, how far it is dragged, and the frame afterwards.
struct SizeCase {
  const char* name;
  POINTL grab;  // relative to the frame's lower-left corner (frame 200 x 140 at 200, 150)
  LONG dx, dy;
  LONG x, y, cx, cy;  // expected
};

// The edge opposite the grabbed one must stay put, also when a limit stops the drag. Dragging the
// left edge 300 to the right stops at the minimum width of 60 with the right edge still at 400, so
// x becomes 340. Dragging the right edge out by 300 would give 500 and stops at 320.
TEST_F(StdFrame, SizingByTheBorderStopsAtTheSubclassLimits) {
  Create();
  Show(200, 150, 200, 140);
  g_cxMinTrack = 60;
  g_cxMaxTrack = 320;
  g_cyMaxTrack = 240;
  const SizeCase cases[] = {
      {"right edge out", {199, 70}, 300, 0, 200, 150, 320, 140},
      {"left edge in", {0, 70}, 300, 0, 340, 150, 60, 140},
      {"top-right corner", {199, 139}, 40, 180, 200, 150, 240, 240},
      {"bottom edge", {100, 0}, 0, -30, 200, 120, 200, 170},
      {"bottom-left corner", {1, 1}, -20, -20, 180, 130, 220, 160},
  };
  for (const SizeCase& c : cases) {
    WinSetWindowPos(frame_, NULLHANDLE, 200, 150, 200, 140, SWP_MOVE | SWP_SIZE);
    RunUntilIdle(hab_);
    // The table counts from the frame's corner while the pointer needs screen coordinates, so the
    // frame's position is added.
    const POINTL grab{200 + c.grab.x, 150 + c.grab.y};
    Play({At(grab), Down(), At({grab.x + c.dx, grab.y + c.dy}), Up()});
    const SWP swp = Pos();
    EXPECT_EQ(swp.x, c.x) << c.name;
    EXPECT_EQ(swp.y, c.y) << c.name;
    EXPECT_EQ(swp.cx, c.cx) << c.name;
    EXPECT_EQ(swp.cy, c.cy) << c.name;
  }
}

TEST_F(StdFrame, WithoutASubclassTheFrameKeepsItsButtonsInView) {
  Create();
  Show(200, 150, 200, 140);
  WinSubclassWindow(frame_, g_oldFrameProc);  // the frame's own limits again
  // The right edge is pulled from 399 to 100, past the left edge at 200, so the frame has to stop
  // at its own minimum width.
  Play({At({399, 220}), Down(), At({100, 220}), Up()});
  TRACKINFO ti{};
  ASSERT_TRUE(WinSendMsg(frame_, WM_QUERYTRACKINFO, MPFROMSHORT(TF_RIGHT), MPFROMP(&ti)));
  EXPECT_EQ(Pos().cx, ti.ptlMinTrackSize.x);
  const RECTL sys = ScreenRect(WinWindowFromID(frame_, FID_SYSMENU));
  const RECTL minMax = ScreenRect(WinWindowFromID(frame_, FID_MINMAX));
  // At that width the system menu and the minimize button must still not overlap.
  EXPECT_LT(sys.xRight, minMax.xLeft);
  EXPECT_EQ(ti.ptlMaxTrackSize.x, 640);
  EXPECT_EQ(ti.ptlMaxTrackSize.y, 480);
}

TEST_F(StdFrame, MoveAndSizeFromTheKeyboard) {
  Create();
  Show(200, 150, 200, 140);
  // One arrow key moves the frame by 8 pels. Up adds to y because the origin is at the bottom, so
  // 200, 150 becomes 192, 158.
  Play({Key(VK_SPACE, U' ', KC_ALT), Key(0, U'm'), Key(VK_LEFT), Key(VK_UP), Key(VK_ENTER)});
  SWP swp = Pos();
  EXPECT_EQ(swp.x, 192);
  EXPECT_EQ(swp.y, 158);
  Play({Key(VK_SPACE, U' ', KC_ALT), Key(0, U's'), Key(VK_RIGHT), Key(VK_RIGHT), Key(VK_ESC)});
  swp = Pos();
  EXPECT_EQ(swp.x, 192);
  EXPECT_EQ(swp.cx, 200);  // Escape undoes
}

TEST_F(StdFrame, MinimizeAndRestoreKeepTheRestoreRectangleAndStyle) {
  Create();
  Show(200, 150, 200, 140);
  WinSendMsg(frame_, WM_SYSCOMMAND, MPFROMSHORT(SC_MINIMIZE), MPFROM2SHORT(CMDSRC_MENU, FALSE));
  RunUntilIdle(hab_);
  EXPECT_TRUE(WinQueryWindowULong(frame_, QWL_STYLE) & WS_MINIMIZED);
  EXPECT_FALSE(WinIsWindowVisible(client_));
  // The window words must hold the normal rectangle while the frame is minimized, since restoring
  // has to lead back to it.
  EXPECT_EQ(WinQueryWindowUShort(frame_, QWS_XRESTORE), 200);
  EXPECT_EQ(WinQueryWindowUShort(frame_, QWS_YRESTORE), 150);
  EXPECT_EQ(WinQueryWindowUShort(frame_, QWS_CXRESTORE), 200);
  EXPECT_EQ(WinQueryWindowUShort(frame_, QWS_CYRESTORE), 140);
  WinSendMsg(frame_, WM_SYSCOMMAND, MPFROMSHORT(SC_RESTORE), MPFROM2SHORT(CMDSRC_MENU, FALSE));
  RunUntilIdle(hab_);
  EXPECT_FALSE(WinQueryWindowULong(frame_, QWL_STYLE) & (WS_MINIMIZED | WS_MAXIMIZED));
  EXPECT_TRUE(WinIsWindowVisible(client_));
  const SWP swp = Pos();
  EXPECT_EQ(swp.x, 200);
  EXPECT_EQ(swp.y, 150);
  EXPECT_EQ(swp.cx, 200);
  EXPECT_EQ(swp.cy, 140);
}

TEST_F(StdFrame, DoubleClickOnTheTitleMaximizesAndRestoresOnlyWithAMaximizeButton) {
  for (const bool maxButton : {true, false}) {
    SCOPED_TRACE(maxButton);
    Create(maxButton ? kFlags | FCF_MAXBUTTON : kFlags);
    Show(200, 150, 200, 140);
    // The limit applies to maximizing too: the width stops at 320, while the height, with no limit
    // set, fills the 480 of the screen.
    g_cxMaxTrack = 320;
    // Looked up anew for each click, because the title bar is elsewhere once the frame is
    // maximized.
    const auto title = [this] { return Centre(ScreenRect(WinWindowFromID(frame_, FID_TITLEBAR))); };
    // The two presses are three steps apart, 30 ms of host time, and so count as a double click.
    Play(Click(title) + Click(title));
    EXPECT_EQ((WinQueryWindowULong(frame_, QWL_STYLE) & WS_MAXIMIZED) != 0, maxButton);
    const SWP swp = Pos();
    EXPECT_EQ(swp.cx, maxButton ? 320 : 200);
    EXPECT_EQ(swp.cy, maxButton ? 480 : 140);
    Play(Click(title) + Click(title));
    EXPECT_FALSE(WinQueryWindowULong(frame_, QWL_STYLE) & WS_MAXIMIZED);
    EXPECT_EQ(Pos().x, 200);
    EXPECT_EQ(Pos().cx, 200);
    WinDestroyWindow(frame_);
    // The next round makes a new frame, and TearDown must not destroy this one again.
    frame_ = NULLHANDLE;
    g_cxMaxTrack = 0;
  }
}

TEST_F(StdFrame, MinimizeButtonMinimizes) {
  Create();
  Show(200, 150, 200, 140);
  // Without a maximize button this control holds only the minimize button, so its centre is
  // certain to hit it.
  Play(ClickControl(FID_MINMAX));
  EXPECT_EQ(Commands(WM_SYSCOMMAND), std::vector<USHORT>{SC_MINIMIZE});
  EXPECT_TRUE(WinQueryWindowULong(frame_, QWL_STYLE) & WS_MINIMIZED);
}

}  // namespace
