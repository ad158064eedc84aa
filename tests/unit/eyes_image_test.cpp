// The off-screen image: made anew for each window size, released before the next, none for an
// empty window; invalidation and its clip path.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/unit/eyes_window_fixture.h"

namespace eyes_test {
namespace {

// Checks the life of the off-screen image through the globals hdcMemory, hpsMemory, hbmMemory and
// sizlMemory, which change with each SizeWindow. Tests save the handles, resize, and then try the
// old ones to see that they were released. Others draw into very small windows and compare the
// screen around them before and after. The last group follows fImageValid: composing sets it,
// InvalidateEyes clears it and also lifts the clip to the eyeballs.
class EyesImageTest : public EyesWindowTest {
 protected:
  // Draws the eyes as a tick does, with lids and vessels, for pointers all around.
  void DrawEverything() {
    // Different lids on the two eyes, with vessels, bring more of the drawing code into play at
    // each size.
    eyeoptions.bAppearanceLeft = 2;
    eyeoptions.bAppearanceRight = 1;
    eyeoptions.fBloodshot = TRUE;
    const POINTL aptl[] = {{-500, -500}, {5000, 0}, {0, 5000}, {cx_ / 2, cy_ / 2}, {0, 0}, {cx_, cy_}};
    // In the second pass the image is already valid, so composing takes the shorter way that
    // repaints only the eyeballs and lids.
    for (int pass = 0; pass < 2; pass++) {
      ComposeEyes(hwnd_, hpsMemory);
      for (POINTL ptl : aptl) {
        DrawBoth(Screen(ptl));
      }
      DrawBoth(Screen(aptl[0]), TRUE);
    }
  }
};

// Plain copies of the handle values. They own nothing and go stale as soon as the window is
// resized.
struct ImageHandles {
  HDC hdc;
  HPS hps;
  HBITMAP hbm;
};

ImageHandles CurrentImage() { return {hdcMemory, hpsMemory, hbmMemory}; }

TEST_F(EyesImageTest, ResizeReleasesThePreviousImage) {
  SizeWindow(200, 100);
  const ImageHandles first = CurrentImage();
  ASSERT_NE(first.hps, NULLHANDLE);
  ASSERT_NE(first.hbm, NULLHANDLE);
  ASSERT_NE(first.hdc, NULLHANDLE);

  SizeWindow(100, 50);
  const ImageHandles second = CurrentImage();
  ASSERT_NE(second.hps, NULLHANDLE);
  EXPECT_EQ(sizlMemory.cx, 100);
  EXPECT_EQ(sizlMemory.cy, 50);

  // The first image's handles no longer reach anything (unless a number was given out again).
  if (first.hps != second.hps) {
    // A successful call would mean that the old presentation space still exists. The handle
    // numbers are compared first, because a reused number would reach the new image and damage it.
    EXPECT_FALSE(GpiSetColor(first.hps, CLR_RED));
  }
  if (first.hbm != second.hbm) {
    EXPECT_FALSE(GpiDeleteBitmap(first.hbm));
  }
  if (first.hdc != second.hdc) {
    EXPECT_NE(DevCloseDC(first.hdc), NULLHANDLE);
  }

  // The new image is laid out for the new size: eye centres (26, 25) and (73, 25).
  ComposeEyes(hwnd_, hpsMemory);
  const Pels pels = Image();
  ASSERT_EQ(pels.cx(), 100);
  // Composing draws no pupils, so the eye centres still show the white eyeball.
  EXPECT_EQ(pels.at(26, 25), ColorOf(CLR_WHITE));
  EXPECT_EQ(pels.at(73, 25), ColorOf(CLR_WHITE));
  EXPECT_EQ(pels.at(49, 25), ColorOf(SYSCLR_BACKGROUND));
}

struct EmptyCase {
  const char* name;
  LONG cx, cy;
};

void PrintTo(const EmptyCase& c, std::ostream* os) { *os << c.name; }

class EmptyWindowTest : public EyesImageTest, public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(EmptyWindowTest, GetsNoImage) {
  const EmptyCase& c = GetParam();
  SizeWindow(200, 100);
  const ImageHandles previous = CurrentImage();

  SizeWindow(c.cx, c.cy);
  EXPECT_EQ(hpsMemory, NULLHANDLE);
  EXPECT_EQ(hbmMemory, NULLHANDLE);
  EXPECT_EQ(hdcMemory, NULLHANDLE);
  // The size is recorded even though no image is made for it.
  EXPECT_EQ(sizlMemory.cx, c.cx);
  EXPECT_EQ(sizlMemory.cy, c.cy);
  // No comparison of handle numbers is needed here, as the empty window has no new presentation
  // space that could have taken over the old number.
  EXPECT_FALSE(GpiSetColor(previous.hps, CLR_RED)) << "the previous image is released";

  // A later size gets an image again.
  SizeWindow(40, 20);
  EXPECT_NE(hpsMemory, NULLHANDLE);
}

// One zero side is enough to make the window empty, so each side is tried alone and then both.
INSTANTIATE_TEST_SUITE_P(Sizes, EmptyWindowTest,
                         ::testing::Values(EmptyCase{"NoHeight", 200, 0}, EmptyCase{"NoWidth", 0, 100},
                                           EmptyCase{"Nothing", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TinyCase {
  LONG cx, cy;
};

void PrintTo(const TinyCase& c, std::ostream* os) { *os << c.cx << "x" << c.cy; }

class TinyWindowTest : public EyesImageTest, public ::testing::WithParamInterface<TinyCase> {};

// Compares the screen in a band of 40 pels around the window before and after drawing. The
// snapshot's origin is 40 pels left of and below the window, so for a 1 x 1 window only pel (40,
// 40) may change.
TEST_P(TinyWindowTest, DrawsOnlyInsideTheWindow) {
  const TinyCase& c = GetParam();
  constexpr LONG kMargin = 40;
  SizeWindow(c.cx, c.cy);
  ASSERT_NE(hpsMemory, NULLHANDLE);
  const Pels before = ScreenAround(kMargin);

  DrawEverything();
  // Copy every update rectangle as the tick does, and the whole image.
  HPS hps = WinGetPS(hwnd_);
  for (const RECTL& rcl : arclUpdate) {
    // The target is the rectangle's own lower left corner, so each image pel lands on the window
    // pel with the same coordinates.
    const POINTL ptl = {rcl.xLeft, rcl.yBottom};
    WinDrawBitmap(hps, hbmMemory, &rcl, &ptl, 0, 0, DBM_IMAGEATTRS);
  }
  DrawEyesImage(hwnd_, hps);
  WinReleasePS(hps);

  const Pels after = ScreenAround(kMargin);
  for (LONG y = 0; y < after.cy(); y++) {
    for (LONG x = 0; x < after.cx(); x++) {
      const bool inWindow = x >= kMargin && x < kMargin + c.cx && y >= kMargin && y < kMargin + c.cy;
      if (!inWindow) {
        // Subtracting the margin reports the pel in window coordinates, where negative values lie
        // left of or below the window.
        ASSERT_EQ(after.at(x, y), before.at(x, y)) << "screen pel " << x - kMargin << ", " << y - kMargin;
      }
    }
  }
}

// The sizes include single pels, long thin strips both ways and the neighbours 20 x 9 and 20 x 10,
// where radii worked out from the size get very small.
INSTANTIATE_TEST_SUITE_P(Sizes, TinyWindowTest,
                         ::testing::Values(TinyCase{1, 1}, TinyCase{2, 1}, TinyCase{1, 2}, TinyCase{4, 4},
                                           TinyCase{15, 1}, TinyCase{1, 15}, TinyCase{20, 9}, TinyCase{20, 10},
                                           TinyCase{200, 1}, TinyCase{200, 3}, TinyCase{3, 200}, TinyCase{400, 60}),
                         [](const auto& info) {
                           return std::to_string(info.param.cx) + "x" + std::to_string(info.param.cy);
                         });

TEST_F(EyesImageTest, InvalidateBeforeTheFirstSizeOnlyMarksTheWindow) {
  SizeWindowWithoutImage(200, 100);
  // Set by hand, since nothing has been composed; otherwise the check that the flag gets cleared
  // would prove nothing.
  fImageValid = TRUE;
  InvalidateEyes(hwnd_, FALSE);
  EXPECT_FALSE(fImageValid);
  EXPECT_EQ(hpsMemory, NULLHANDLE);
  RECTL rcl;
  EXPECT_TRUE(WinQueryUpdateRect(hwnd_, &rcl));
}

struct InvalidateCase {
  const char* name;
  // The sense is reversed: TRUE leaves the window unmarked, so fExpectUpdate is the opposite in
  // both cases.
  BOOL fNoInvalidate;
  bool fExpectUpdate;
};

void PrintTo(const InvalidateCase& c, std::ostream* os) { *os << c.name; }

class InvalidateTest : public EyesImageTest, public ::testing::WithParamInterface<InvalidateCase> {};

TEST_P(InvalidateTest, ClearsTheImageAndMaybeInvalidatesTheWindow) {
  const InvalidateCase& c = GetParam();
  SizeWindow(200, 100);
  ComposeEyes(hwnd_, hpsMemory);
  ASSERT_TRUE(fImageValid);
  RECTL rcl;
  // The update region must be empty at this point, or the check at the end couldn't tell who
  // marked the window.
  ASSERT_FALSE(WinQueryUpdateRect(hwnd_, &rcl)) << "the composition counts as painting the window";

  InvalidateEyes(hwnd_, c.fNoInvalidate);
  EXPECT_FALSE(fImageValid);
  EXPECT_EQ(WinQueryUpdateRect(hwnd_, &rcl) ? true : false, c.fExpectUpdate);
}

INSTANTIATE_TEST_SUITE_P(Flags, InvalidateTest,
                         ::testing::Values(InvalidateCase{"Invalidate", FALSE, true},
                                           InvalidateCase{"NoInvalidate", TRUE, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EyesImageTest, InvalidateRemovesTheClipToTheEyeballs) {
  SizeWindow(200, 100);
  ComposeEyes(hwnd_, hpsMemory);
  const POINTL ptlCorner = {0, 0};
  // The last pel of the 200 x 100 window, so the box covers the whole image.
  const POINTL ptlFar = {199, 99};

  // Clipped to the eyeballs: the corners keep the background.
  GpiSetColor(hpsMemory, CLR_GREEN);
  GpiMove(hpsMemory, &ptlCorner);
  GpiBox(hpsMemory, DRO_FILL, &ptlFar, 0, 0);
  Pels pels = Image();
  EXPECT_EQ(pels.at(2, 2), ColorOf(SYSCLR_BACKGROUND));
  EXPECT_EQ(pels.at(53, 50), ColorOf(CLR_GREEN));

  InvalidateEyes(hwnd_, TRUE);
  // The same box is drawn again without setting a colour, so the removed clip is what lets green
  // reach the corner.
  GpiMove(hpsMemory, &ptlCorner);
  GpiBox(hpsMemory, DRO_FILL, &ptlFar, 0, 0);
  pels = Image();
  EXPECT_EQ(pels.at(2, 2), ColorOf(CLR_GREEN));
}

}  // namespace
}  // namespace eyes_test
