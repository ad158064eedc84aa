// Windows: creation, destruction, procedures and subclassing, text, ids, re-parenting and
// window words.
#include <gmock/gmock.h>

#include <cstring>

#include "core_test_support.h"
#include "platform/core/toolkit.h"

using ::testing::ElementsAre;
using namespace coretest;

namespace {

// Creates, subclasses, re-parents and destroys windows, and checks the outcome from three sides:
// the messages in Log(), what the query calls return, and the surfaces the headless host holds.
// Top-level windows have a surface there while children have none, so stacking() shows whether a
// window really came or went. Procedures that replace RecordProc hand on to it what they do not
// answer themselves, and leave their findings in globals.
class WindowsTest : public CoreTest {};

CREATESTRUCT seenCreate;
// Answering WM_CREATE with TRUE refuses the window. That message is not logged; its creation
// record is copied into seenCreate so the test can look at it after the call has failed.
MRESULT RefuseCreation(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CREATE) {
    seenCreate = *static_cast<CREATESTRUCT*>(mp2);
    return MRFROMSHORT(TRUE);
  }
  return RecordProc(hwnd, msg, mp1, mp2);
}

TEST_F(WindowsTest, CreateSendsCreateWithItsRecordThenSize) {
  int ctl = 7;
  HWND w = WinCreateWindow(HWND_DESKTOP, "Recorder", "Hi", 0, 5, 6, 70, 80, NULLHANDLE, HWND_TOP, 42, &ctl, nullptr);
  ASSERT_NE(w, NULLHANDLE);
  // Exactly two, since the window is created with style 0 and is not shown.
  ASSERT_EQ(Log().size(), 2u);
  EXPECT_EQ(Log()[0].msg, WM_CREATE);
  // The control data pointer arrives unchanged as the first parameter.
  EXPECT_EQ(Log()[0].mp1, &ctl);
  EXPECT_EQ(Log()[1].msg, WM_SIZE);
  EXPECT_EQ(LONGFROMMP(Log()[1].mp2), LONGFROMMP(MPFROM2SHORT(70, 80)));
  EXPECT_EQ(WinQueryWindowUShort(w, QWS_ID), 42);
  char text[8];
  // The length leaves out the terminator: 2 for "Hi".
  EXPECT_EQ(WinQueryWindowText(w, sizeof text, text), 2);
  EXPECT_STREQ(text, "Hi");
}

TEST_F(WindowsTest, CreateAnsweredWithTrueFailsAndLeavesNothing) {
  ASSERT_TRUE(WinRegisterClass(hab, "Refuser", RefuseCreation, CS_CLIPSIBLINGS, 0));
  HWND w =
      WinCreateWindow(HWND_DESKTOP, "Refuser", "t", WS_VISIBLE, 1, 2, 3, 4, NULLHANDLE, HWND_TOP, 9, nullptr, nullptr);
  EXPECT_EQ(w, NULLHANDLE);
  EXPECT_EQ(seenCreate.id, 9);
  EXPECT_EQ(seenCreate.cx, 3);
  EXPECT_EQ(seenCreate.hwndParent, HWND_DESKTOP);
  EXPECT_STREQ(seenCreate.pszClass, "Refuser");
  EXPECT_TRUE(seenCreate.flStyle & WS_CLIPSIBLINGS);  // the class's clipping styles join the window's
  // Neither the window list nor the host may keep a trace of the refused window.
  EXPECT_EQ(WinQueryWindow(HWND_DESKTOP, QW_TOP, FALSE), NULLHANDLE);
  EXPECT_TRUE(host->stacking().empty());
}

TEST_F(WindowsTest, DestroySendsDestroyParentFirstAndTakesTheChildrenAlong) {
  HWND parent = TopLevel(0, 0, 100, 100);
  HWND child = Child(parent, 0, 0, 10, 10);
  HWND grandchild = Child(child, 0, 0, 5, 5);
  // The timer and the post belong to descendants, not to the window being destroyed, to show that
  // cleanup reaches the whole tree.
  WinStartTimer(hab, child, 1, 100);
  WinPostMsg(grandchild, WM_USER, nullptr, nullptr);
  Log().clear();
  ASSERT_TRUE(WinDestroyWindow(parent));
  std::vector<HWND> order;
  for (const Received& r : Log())
    if (r.msg == WM_DESTROY) order.push_back(r.hwnd);
  EXPECT_THAT(order, ElementsAre(parent, child, grandchild));
  for (HWND h : {parent, child, grandchild}) EXPECT_FALSE(WinIsWindow(hab, h));
  EXPECT_TRUE(host->stacking().empty());
  EXPECT_EQ(Drain(), 0);  // the posted message and the timer went with the windows
  EXPECT_FALSE(platform::core::NextTimerDue().has_value());
}

PFNWP oldProc = nullptr;
// WM_USER is answered here and never reaches the old procedure. Everything else first leaves a
// WM_USER + 100 mark, so the log shows that the call came through here before RecordProc.
MRESULT Subclass(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_USER) return MRFROMLONG(111);
  Log().push_back({hwnd, static_cast<USHORT>(WM_USER + 100), nullptr, nullptr});
  return oldProc(hwnd, msg, mp1, mp2);
}

TEST_F(WindowsTest, SubclassReturnsTheOldProcedureWhichTheNewOneCalls) {
  HWND w = TopLevel(0, 0, 10, 10, 0);
  oldProc = WinSubclassWindow(w, Subclass);
  EXPECT_EQ(oldProc, &RecordProc);
  EXPECT_EQ(WinQueryWindowPtr(w, QWP_PFNWP), reinterpret_cast<PVOID>(&Subclass));
  Log().clear();
  EXPECT_EQ(LONGFROMMR(WinSendMsg(w, WM_USER, nullptr, nullptr)), 111u);
  WinSendMsg(w, WM_USER + 1, nullptr, nullptr);
  // WM_USER left no entry at all; WM_USER + 1 left two, the mark and then RecordProc's own.
  EXPECT_THAT(MessagesTo(w), ElementsAre(WM_USER + 100, WM_USER + 1));
}

TEST_F(WindowsTest, DefaultCloseEndsTheLoopOnlyForATopLevelWindow) {
  HWND top = TopLevel(0, 0, 10, 10, 0);
  HWND child = Child(top, 0, 0, 5, 5, 0);
  WinSendMsg(child, WM_CLOSE, nullptr, nullptr);
  QMSG q;
  // Both windows are invisible, so no paint message can be mistaken for the result of closing the
  // child.
  EXPECT_FALSE(WinPeekMsg(hab, &q, NULLHANDLE, 0, 0, PM_REMOVE));
  WinSendMsg(top, WM_CLOSE, nullptr, nullptr);
  ASSERT_TRUE(WinPeekMsg(hab, &q, NULLHANDLE, 0, 0, PM_REMOVE));
  EXPECT_EQ(q.msg, WM_QUIT);
}

TEST_F(WindowsTest, WindowFromIdFindsAChildOfThatParentOnly) {
  HWND top = TopLevel(0, 0, 100, 100);
  HWND a = Child(top, 0, 0, 10, 10, WS_VISIBLE, 5);
  // A grandchild of top: looking for id 6 from top must fail, because the search does not go below
  // direct children.
  Child(a, 0, 0, 5, 5, WS_VISIBLE, 6);
  EXPECT_EQ(WinWindowFromID(top, 5), a);
  EXPECT_EQ(WinWindowFromID(top, 6), NULLHANDLE);
}

TEST_F(WindowsTest, SetParentKeepsHandleIdAndPositionAndMovesTheSurface) {
  HWND frame = TopLevel(100, 100, 200, 150);
  HWND client = Child(frame, 10, 20, 50, 40, WS_VISIBLE, 0x8008);
  // A child draws within its parent's surface and has none of its own until it becomes top-level.
  EXPECT_EQ(SurfaceOf(client), 0u);
  ASSERT_TRUE(WinSetParent(client, HWND_DESKTOP, FALSE));
  EXPECT_EQ(WinQueryWindow(client, QW_PARENT, FALSE), HWND_DESKTOP);
  EXPECT_EQ(WinQueryWindowUShort(client, QWS_ID), 0x8008);
  EXPECT_EQ(WinWindowFromID(frame, 0x8008), NULLHANDLE);
  SWP swp;
  WinQueryWindowPos(client, &swp);
  // The numbers stay 10,20 but now count from the desktop's corner instead of the frame's.
  EXPECT_EQ(swp.x, 10);  // the caller moves it where it wants it
  auto state = host->surfaceState(SurfaceOf(client));
  ASSERT_TRUE(state);
  EXPECT_EQ(state->rect.cx, 50);
  // Shown where the caller put it, never first at its numbers from inside the frame: a window
  // manager may keep a window where it first saw it.
  EXPECT_FALSE(state->visible);
  WinSetWindowPos(client, NULLHANDLE, 300, 200, 0, 0, SWP_MOVE);
  QMSG q;
  // Looks at the queue without removing anything; by this point the surface must be visible, and
  // first shown at 300,200.
  WinPeekMsg(hab, &q, NULLHANDLE, 0, 0, PM_NOREMOVE);
  state = host->surfaceState(SurfaceOf(client));
  EXPECT_TRUE(state->visible);
  EXPECT_EQ(state->shownAt.x, 300);
  EXPECT_EQ(state->shownAt.y, 200);

  ASSERT_TRUE(WinSetParent(client, frame, TRUE));
  EXPECT_EQ(WinWindowFromID(frame, 0x8008), client);
  // Only the frame's surface is left: the client gave its own up on going back inside.
  EXPECT_EQ(host->stacking().size(), 1u);
  EXPECT_FALSE(WinSetParent(frame, client, TRUE));  // never under its own child
}

// ulong selects the 32-bit or 16-bit pair of calls; stored says whether the index is valid, and so
// whether the set succeeds.
struct WordCase {
  const char* name;
  SHORT index;
  bool ulong;
  ULONG value;
  bool stored;
};

// CoreTest is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class WindowWordsTest : public CoreTest, public ::testing::WithParamInterface<WordCase> {};

TEST_P(WindowWordsTest, SetThenQuery) {
  const WordCase& c = GetParam();
  HWND w = TopLevel(0, 0, 10, 10, 0);  // the recorder class has 8 bytes of window words
  if (c.ulong) {
    EXPECT_EQ(WinSetWindowULong(w, c.index, c.value), c.stored);
    // After a refused set the query must give 0, so an index out of range reads nothing.
    EXPECT_EQ(WinQueryWindowULong(w, c.index), c.stored ? c.value : 0);
  } else {
    EXPECT_EQ(WinSetWindowUShort(w, c.index, static_cast<USHORT>(c.value)), c.stored);
    EXPECT_EQ(WinQueryWindowUShort(w, c.index), c.stored ? c.value : 0);
  }
}

// Class indexes are byte offsets into 8 bytes, 0 to 7. A ULONG at 4 fills bytes 4 to 7 and fits;
// at 6 it would need bytes 6 to 9 and is refused. A USHORT fits at 6 but not at 8. 0xFF9C is -100
// as a SHORT, so a negative position must come back bit for bit.
INSTANTIATE_TEST_SUITE_P(Words, WindowWordsTest,
                         ::testing::Values(WordCase{"Id", QWS_ID, false, 0x1234, true},
                                           WordCase{"XRestore", QWS_XRESTORE, false, 0xFF9C, true},
                                           WordCase{"CyRestore", QWS_CYRESTORE, false, 300, true},
                                           WordCase{"YMinimize", QWS_YMINIMIZE, false, 0xFFFF, true},
                                           WordCase{"Style", QWL_STYLE, true, WS_VISIBLE | 0x22, true},
                                           WordCase{"ClassUShortAt6", 6, false, 0xBEEF, true},
                                           WordCase{"ClassULongAt4", 4, true, 0xDEADBEEF, true},
                                           WordCase{"ClassULongPastTheEnd", 6, true, 1, false},
                                           WordCase{"ClassUShortPastTheEnd", 8, false, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowsTest, IconPositionIsLeftToTheSystemUntilSet) {
  HWND w = TopLevel(0, 0, 10, 10, 0);
  // 0xFFFF is -1 as a SHORT and marks a position not yet chosen.
  EXPECT_EQ(WinQueryWindowUShort(w, QWS_XMINIMIZE), 0xFFFF);
  EXPECT_EQ(WinQueryWindowUShort(w, QWS_YMINIMIZE), 0xFFFF);
}

TEST_F(WindowsTest, BuiltinClassCannotBeReplacedByTheProgram) {
  ASSERT_TRUE(platform::core::RegisterBuiltinClass(WC_FRAME, RecordProc, 0, 0));
  EXPECT_FALSE(WinRegisterClass(hab, WC_FRAME, RefuseCreation, 0, 0));
  // RefuseCreation would have turned the window down, so a valid handle also shows that the
  // built-in procedure is still the one in use.
  EXPECT_NE(TopLevel(0, 0, 10, 10, 0, WC_FRAME), NULLHANDLE);
}

}  // namespace
