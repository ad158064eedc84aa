// Update regions, WM_PAINT, and what a window's presentation space may draw on.
#include <gmock/gmock.h>

#include <algorithm>

#include "core_test_support.h"
#include "platform/core/layer_instance.h"
#include "platform/core/visibility.h"
#include "platform/core/window_ps.h"
#include "platform/graphics.h"
#include "tests/support/geometry_printers.h"

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAreArray;
using namespace coretest;
using platform::core::ToRectl;

namespace {

class PaintTest : public CoreTest {
 protected:
  // With forPaint set, an empty PaintArea is handed over and the visible parts are limited to the
  // update region; without it the target is that of an ordinary presentation space. The tests use
  // it to inspect the clipping directly, with no drawing.
  platform::gpi::WindowTarget Target(HWND hwnd, bool forPaint = false) {
    return platform::core::MakeWindowTarget(*platform::core::RunningLayer(), hwnd,
                                            forPaint ? std::make_shared<platform::core::PaintArea>() : nullptr);
  }
  // The pels of a target's visible parts, for comparing regions whatever their split.
  static std::vector<std::pair<LONG, LONG>> Pels(const std::vector<RECTL>& rects) {
    // Lists a pel once for each rectangle that covers it, so overlapping rectangles give
    // duplicates and do not compare equal to a disjoint split. Upper and right bounds are
    // exclusive.
    std::vector<std::pair<LONG, LONG>> out;
    for (const RECTL& r : rects)
      for (LONG y = r.yBottom; y < r.yTop; ++y)
        for (LONG x = r.xLeft; x < r.xRight; ++x) out.emplace_back(x, y);
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(PaintTest, InvalidateValidateAndQueryUpdateRect) {
  HWND w = TopLevel(0, 0, 100, 100);
  // Draining lets the first paint of the new window happen, which leaves the update region empty
  // to start from.
  Drain();
  RECTL r;
  EXPECT_FALSE(WinQueryUpdateRect(w, &r));
  RECTL a{10, 10, 20, 20}, b{50, 60, 70, 80};
  WinInvalidateRect(w, &a, FALSE);
  WinInvalidateRect(w, &b, FALSE);
  ASSERT_TRUE(WinQueryUpdateRect(w, &r));
  // The update region is reported as its bounding rectangle, so two separate parts give one that
  // spans both: 10,10 from a and 70,80 from b.
  EXPECT_EQ(r, (RECTL{10, 10, 70, 80}));
  WinValidateRect(w, &a, FALSE);
  ASSERT_TRUE(WinQueryUpdateRect(w, &r));
  EXPECT_EQ(r, b);
  RECTL outside{200, 200, 300, 300};
  WinValidateRect(w, nullptr, FALSE);
  WinInvalidateRect(w, &outside, FALSE);  // nothing of the window
  EXPECT_FALSE(WinQueryUpdateRect(w, &r));
}

TEST_F(PaintTest, PaintGoesOnlyToWindowsWithSomethingToPaintAndOnlyWhenShown) {
  HWND shown = TopLevel(0, 0, 100, 100);
  HWND hidden = TopLevel(0, 0, 100, 100, 0);
  Drain();
  Log().clear();
  WinInvalidateRect(hidden, nullptr, FALSE);
  WinInvalidateRect(shown, nullptr, FALSE);
  Drain();
  EXPECT_EQ(CountOf(shown, WM_PAINT), 1);  // the default procedure validates: one paint
  EXPECT_EQ(CountOf(hidden, WM_PAINT), 0);
  Log().clear();
  WinShowWindow(hidden, TRUE);  // shown: painted whole
  Drain();
  EXPECT_EQ(CountOf(hidden, WM_PAINT), 1);
}

TEST_F(PaintTest, ChildrenAreInvalidatedUnlessTheParentClipsThem) {
  HWND plain = TopLevel(0, 0, 100, 100);
  HWND clipping = TopLevel(0, 0, 100, 100, WS_VISIBLE | WS_CLIPCHILDREN);
  HWND childOfPlain = Child(plain, 10, 10, 20, 20);
  HWND childOfClipping = Child(clipping, 10, 10, 20, 20);
  Drain();
  WinInvalidateRect(plain, nullptr, FALSE);
  WinInvalidateRect(clipping, nullptr, FALSE);
  RECTL r;
  EXPECT_TRUE(WinQueryUpdateRect(childOfPlain, &r));
  EXPECT_EQ(r, (RECTL{0, 0, 20, 20}));
  EXPECT_FALSE(WinQueryUpdateRect(childOfClipping, &r));
  // TRUE asks for the children as well, which overrides the parent's WS_CLIPCHILDREN.
  WinInvalidateRect(clipping, nullptr, TRUE);
  EXPECT_TRUE(WinQueryUpdateRect(childOfClipping, &r));
}

TEST_F(PaintTest, SizeRedrawClassIsInvalidatedWholeOnResizeOthersOnlyWhereUncovered) {
  ASSERT_TRUE(WinRegisterClass(hab, "Redraw", RecordProc, CS_SIZEREDRAW, 0));
  HWND top = TopLevel(0, 0, 300, 300);
  HWND redraw =
      WinCreateWindow(top, "Redraw", "", WS_VISIBLE, 0, 0, 100, 100, NULLHANDLE, HWND_TOP, 1, nullptr, nullptr);
  HWND plain = Child(top, 150, 0, 100, 100);
  Drain();
  // One axis shrinks and the other grows, from 100 x 100 to 50 x 120: with CS_SIZEREDRAW the whole
  // new size is invalid, not just the strip above 100.
  WinSetWindowPos(redraw, NULLHANDLE, 0, 0, 50, 120, SWP_SIZE);
  WinSetWindowPos(plain, NULLHANDLE, 0, 0, 120, 100, SWP_SIZE);
  RECTL r;
  ASSERT_TRUE(WinQueryUpdateRect(redraw, &r));
  EXPECT_EQ(r, (RECTL{0, 0, 50, 120}));
  ASSERT_TRUE(WinQueryUpdateRect(plain, &r));
  // Growing from 100 to 120 wide uncovers only the columns 100 to 119; what was painted before is
  // kept.
  EXPECT_EQ(r, (RECTL{100, 0, 120, 100}));
}

TEST_F(PaintTest, BeginPaintValidatesAndReportsTheUpdateRect) {
  HWND w = TopLevel(0, 0, 100, 100);
  Drain();
  RECTL a{10, 20, 30, 40};
  WinInvalidateRect(w, &a, FALSE);
  // The target must be made before WinBeginPaint, which empties the update region the target is
  // clipped to. Making it leaves the region alone, as the rectangle reported below shows.
  auto target = Target(w, true);
  EXPECT_THAT(target.visible, ElementsAre(a));
  RECTL painted{};
  HPS hps = WinBeginPaint(w, NULLHANDLE, &painted);
  ASSERT_NE(hps, NULLHANDLE);
  EXPECT_EQ(painted, a);
  EXPECT_TRUE(WinEndPaint(hps));
  EXPECT_FALSE(WinEndPaint(hps));
  RECTL r;
  EXPECT_FALSE(WinQueryUpdateRect(w, &r));
}

TEST_F(PaintTest, VisiblePartsAreClippedByParentsSiblingsAndChildren) {
  HWND top = TopLevel(100, 100, 200, 200);
  HWND lower = Child(top, 10, 10, 100, 100, WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
  Child(top, 60, 60, 100, 100);               // a sibling above, overlapping lower's top-right
  Child(lower, 0, 0, 20, 20);                 // a child of lower
  HWND spill = Child(top, 180, 180, 50, 50);  // reaches past its parent

  auto t = Target(lower);
  EXPECT_EQ(t.origin.x, 10);
  EXPECT_EQ(t.origin.y, 10);
  // The pixels belong to the top-level window's surface, 200 wide, and the child draws into it at
  // its origin of 10,10.
  EXPECT_EQ(t.pixels.width, 200);
  // Visible parts are in surface coordinates: lower covers 10 to 110, the sibling takes 60 and up
  // from its top-right corner, and the child at its 0,0 takes 10 to 30.
  platform::Region expect(RECTL{10, 10, 110, 110});
  expect.subtract(RECTL{60, 60, 160, 160});
  expect.subtract(RECTL{10, 10, 30, 30});
  EXPECT_EQ(Pels(t.visible), Pels(expect.rects()));

  auto s = Target(spill);
  EXPECT_EQ(Pels(s.visible), Pels({RECTL{180, 180, 200, 200}}));
}

TEST_F(PaintTest, AWindowThatCannotBeSeenGetsAValidPresentationSpaceThatDrawsNothing) {
  HWND hidden = TopLevel(0, 0, 100, 100, 0);
  HWND objectChild =
      WinCreateWindow(HWND_OBJECT, "Recorder", "", 0, 0, 0, 10, 10, NULLHANDLE, HWND_TOP, 0, nullptr, nullptr);
  EXPECT_TRUE(Target(hidden).visible.empty());
  EXPECT_TRUE(Target(objectChild).visible.empty());
  // A window under HWND_OBJECT has no surface to draw on, so there are no pixels to point at.
  EXPECT_EQ(Target(objectChild).pixels.data, nullptr);
  HPS hps = WinGetPS(hidden);
  EXPECT_NE(hps, NULLHANDLE);
  EXPECT_TRUE(WinReleasePS(hps));
}

TEST_F(PaintTest, ChangesAreShownAtOnceAndReadingGoesToTheScreen) {
  host->openForeign({0, 0, 640, 480}, 0xFF00FF00);  // green behind
  HWND w = TopLevel(100, 100, 50, 40);
  HWND child = Child(w, 10, 10, 20, 20);
  Drain();
  auto t = Target(child);
  // Nothing presented yet: the screen at the window still shows what lies behind.
  std::vector<std::uint32_t> read(20 * 20);
  // The last value is the row length in bytes: 20 pels of 4 bytes.
  platform::host::PixelBuffer out{read.data(), 20, 20, 80};
  ASSERT_TRUE(t.readScreen({0, 0, 20, 20}, out));
  EXPECT_EQ(read[0], 0xFF00FF00u);

  // Draw red into the child's place on the surface and report it.
  for (LONG y = 10; y < 30; ++y)
    for (LONG x = 10; x < 30; ++x) t.pixels.data[(t.pixels.height - 1 - y) * t.pixels.width + x] = 0xFFFF0000;
  // Changes are reported in surface coordinates with y upwards, while the pixel rows run from the
  // top down, hence the flipped row index in the loop. The rectangle passed is the child's place
  // on the surface, whereas readScreen takes the child's own coordinates.
  t.onChanged({10, 10, 30, 30});
  EXPECT_EQ(host->screenPixel(115, 115), 0xFFFF0000u);
  EXPECT_EQ(host->screenPixel(105, 105), 0xFF00FF00u);  // not presented: still what is behind
  ASSERT_TRUE(t.readScreen({0, 0, 20, 20}, out));
  EXPECT_EQ(read[0], 0xFFFF0000u);
}

TEST_F(PaintTest, PaintingLandsOnTheScreenInsideTheUpdateRegionAndOutsideClippedChildren) {
  HWND top = TopLevel(100, 100, 100, 100, WS_VISIBLE | WS_CLIPCHILDREN);
  Child(top, 0, 0, 50, 50);
  Drain();
  RECTL part{0, 0, 80, 80};
  WinInvalidateRect(top, &part, FALSE);
  RECTL painted{};
  HPS hps = WinBeginPaint(top, NULLHANDLE, &painted);
  ASSERT_NE(hps, NULLHANDLE);
  RECTL all{0, 0, 100, 100};
  WinFillRect(hps, &all, CLR_RED);
  WinEndPaint(hps);
  constexpr std::uint32_t kRed = 0xFFFF0000;
  // In window coordinates these points are 70, 90 and 10: inside the part up to 80 and clear of
  // the child, beyond the part, and inside the child's 0 to 50.
  EXPECT_EQ(host->screenPixel(170, 170), kRed);  // invalid, not the child's
  EXPECT_NE(host->screenPixel(190, 190), kRed);  // outside the update region
  EXPECT_NE(host->screenPixel(110, 110), kRed);  // the child's place
}

// Paints its whole window the way a control does: a background and a border, in several calls.
// A see-through one draws its border alone, as a group box does.
MRESULT ControlLikeProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  if (msg != WM_PAINT) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  HPS hps = WinBeginPaint(hwnd, NULLHANDLE, nullptr);
  RECTL r{};
  WinQueryWindowRect(hwnd, &r);
  // Leaving out the background keeps what the parent and the siblings below have painted inside
  // the border.
  if (!(WinQueryWindowULong(hwnd, QWL_STYLE) & WS_SEETHROUGH)) WinFillRect(hps, &r, CLR_WHITE);
  // Four strips one pel wide; together with the background that makes five drawing calls in one
  // paint, which the count of presents is measured against.
  const RECTL edges[] = {{r.xLeft, r.yBottom, r.xRight, r.yBottom + 1},
                         {r.xLeft, r.yTop - 1, r.xRight, r.yTop},
                         {r.xLeft, r.yBottom, r.xLeft + 1, r.yTop},
                         {r.xRight - 1, r.yBottom, r.xRight, r.yTop}};
  for (const RECTL& edge : edges) WinFillRect(hps, &edge, CLR_BLACK);
  WinEndPaint(hps);
  return nullptr;
}

class PaintCostTest : public PaintTest {
 protected:
  void SetUp() override {
    PaintTest::SetUp();
    ASSERT_TRUE(WinRegisterClass(hab, "ControlLike", ControlLikeProc, 0, 0));
  }
  HWND Control(HWND parent, LONG x, LONG y, LONG cx, LONG cy, ULONG style = WS_VISIBLE) {
    return WinCreateWindow(parent, "ControlLike", "", style, x, y, cx, cy, NULLHANDLE, HWND_TOP, 0, nullptr, nullptr);
  }
  // The host's count is cumulative, so tests compare it before and after a step.
  int Presents(HWND top) { return host->surfaceState(SurfaceOf(top))->presents; }
};

TEST_F(PaintCostTest, EachPaintIsShownOnceWhateverItDraws) {
  HWND dialog = TopLevel(100, 100, 250, 250, WS_VISIBLE | WS_CLIPCHILDREN, "ControlLike");
  // Five by five controls, 40 wide at a pitch of 48: the last starts at 5 + 4 * 48 = 197 and ends
  // at 237, inside the dialog's 250, with none overlapping.
  for (int i = 0; i < 25; ++i) Control(dialog, 5 + (i % 5) * 48, 5 + (i / 5) * 48, 40, 40);
  Drain();
  const int before = Presents(dialog);
  WinInvalidateRect(dialog, nullptr, TRUE);
  Drain();
  // The dialog and its 25 controls, five drawing calls each: one showing per paint.
  EXPECT_EQ(Presents(dialog) - before, 26);
  constexpr std::uint32_t kWhite = 0xFFFFFFFF, kBlack = 0xFF000000;
  EXPECT_EQ(host->screenPixel(100 + 5 + 20, 100 + 5 + 20), kWhite);      // inside the first control
  EXPECT_EQ(host->screenPixel(100 + 5, 100 + 5 + 20), kBlack);           // on its left edge
  EXPECT_EQ(host->screenPixel(100 + 197 + 39, 100 + 197 + 20), kBlack);  // the last one's right edge
}

TEST_F(PaintCostTest, APaintShowsWhatItDrewInsideTheUpdateRegionAndNothingWhenItDrewNothing) {
  HWND top = TopLevel(100, 100, 100, 100, WS_VISIBLE, "ControlLike");
  Drain();
  RECTL part{10, 20, 30, 50};
  WinInvalidateRect(top, &part, FALSE);
  const int before = Presents(top);
  Drain();
  EXPECT_EQ(Presents(top) - before, 1);
  const auto shown = host->surfaceState(SurfaceOf(top))->lastPresented;
  EXPECT_EQ(ToRectl(shown), part) << "the whole window was drawn, only the invalid part may be shown";

  HWND quiet = TopLevel(300, 100, 50, 50);  // its default procedure validates without drawing
  Drain();
  const int quietBefore = Presents(quiet);
  WinInvalidateRect(quiet, nullptr, FALSE);
  Drain();
  EXPECT_EQ(Presents(quiet), quietBefore);
}

TEST_F(PaintCostTest, ASeeThroughWindowHidesNeitherItsParentNorTheSiblingsBelowIt) {
  constexpr std::uint32_t kWhite = 0xFFFFFFFF, kBlack = 0xFF000000;
  HWND dialog = TopLevel(100, 100, 200, 200, WS_VISIBLE | WS_CLIPCHILDREN, "ControlLike");
  Control(dialog, 50, 50, 40, 40, WS_VISIBLE | WS_CLIPSIBLINGS);
  Control(dialog, 20, 20, 120, 120, WS_VISIBLE | WS_CLIPSIBLINGS | WS_SEETHROUGH);  // on top, around it
  // The second round checks the repaint asked for at the end of the first. That one invalidates
  // the dialog alone, and the control and the box's border must still be on the screen after the
  // dialog has filled its background.
  for (const char* when : {"first paint", "the parent alone painted again"}) {
    Drain();
    EXPECT_EQ(host->screenPixel(100 + 50, 100 + 70), kBlack) << when << ": the control below, its edge";
    // Dialog point 30,100 lies within the box's 20 to 140 but outside the control's 50 to 90, so
    // only the dialog's own background can make it white.
    EXPECT_EQ(host->screenPixel(100 + 30, 100 + 100), kWhite) << when << ": the parent, inside the box";
    EXPECT_EQ(host->screenPixel(100 + 20, 100 + 100), kBlack) << when << ": the box's own edge";
    WinInvalidateRect(dialog, nullptr, FALSE);
  }
}

TEST_F(PaintCostTest, APresentationSpaceOutsideAPaintShowsEachCallAtOnce) {
  HWND top = TopLevel(100, 100, 100, 100);
  Drain();
  HPS hps = WinGetPS(top);
  // Three bands from the top down that together cover the window; each is checked on the screen,
  // at its lowest row, before the next is drawn.
  const RECTL frames[] = {{0, 60, 100, 100}, {0, 30, 100, 60}, {0, 0, 100, 30}};
  for (const RECTL& frame : frames) {
    const int before = Presents(top);
    WinFillRect(hps, &frame, CLR_RED);
    EXPECT_EQ(Presents(top) - before, 1);
    EXPECT_EQ(host->screenPixel(150, 100 + frame.yBottom), 0xFFFF0000u) << "not on the screen before the next call";
  }
  WinReleasePS(hps);
}

TEST_F(PaintTest, AHeldPresentationSpaceDrawsWhereItsWindowIsNow) {
  constexpr std::uint32_t kRed = 0xFFFF0000;
  RECTL all{0, 0, 100, 100};
  // Got while the window was hidden, used after it was shown: it draws.
  HWND w = TopLevel(100, 100, 100, 100, 0);
  Drain();
  // At this point the window has no visible part, so the space has to find its clipping again when
  // it is drawn on, not keep what held when it was taken.
  HPS hps = WinGetPS(w);
  WinShowWindow(w, TRUE);
  WinFillRect(hps, &all, CLR_RED);
  EXPECT_EQ(host->screenPixel(150, 150), kRed);

  // Its window moved and was made larger: it draws at the new place, over the new size.
  WinSetWindowPos(w, NULLHANDLE, 300, 200, 200, 150, SWP_MOVE | SWP_SIZE);
  RECTL larger{0, 0, 200, 150};
  WinFillRect(hps, &larger, CLR_BLUE);
  // The window now covers 300 to 500 by 200 to 350, so this point is 190,140 in it, outside the
  // old 100 x 100. Comparing it with a point inside the old size shows that one fill reached both.
  EXPECT_NE(host->screenPixel(490, 340), kRed);
  EXPECT_EQ(host->screenPixel(490, 340), host->screenPixel(310, 210));

  // Its window was destroyed: it draws nowhere.
  WinDestroyWindow(w);
  WinFillRect(hps, &all, CLR_RED);
  WinReleasePS(hps);
}

}  // namespace
