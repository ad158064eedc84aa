// Device contexts, presentation spaces and bitmaps: their life cycle, copies between them and
// handles that are not (or no longer) valid.
#include <gtest/gtest.h>

#include "gpi_memory_image.h"
#include "tests/support/geometry_printers.h"

namespace {

// The 12 is the size of the header in bytes, followed by one plane of 32 bits. The caller deletes
// the bitmap, after taking it out of any space it was set in.
HBITMAP MakeBitmap(HPS hps, USHORT cx, USHORT cy) {
  const BITMAPINFOHEADER header{12, cx, cy, 1, 32};
  return GpiCreateBitmap(hps, &header, 0, nullptr, nullptr);
}

// Paints a pattern that tells every pel apart.
void Pattern(MemoryImage& image, int width, int height) {
  for (LONG y = 0; y < height; ++y)
    for (LONG x = 0; x < width; ++x) {
      const RECTL pel{x, y, x + 1, y + 1};
      // The index stays within 1 to 15, and none of these colours is white, so a white target
      // shows where nothing was copied. A step right adds 7 and a step up adds 3, modulo 15: (0,
      // 0) gets 1, (1, 0) gets 8 and (0, 1) gets 4. A copy that is off by one pel in x or y
      // therefore shows.
      WinFillRect(image.hps, &pel, 1 + (x * 7 + y * 3) % 15);
    }
}

TEST(GpiObjects, MemoryImageAsTheEyesMakeIt) {
  const HDC hdc = DevOpenDC(0, OD_MEMORY, "*", 0, nullptr, NULLHANDLE);
  ASSERT_NE(hdc, NULLHANDLE);
  const SIZEL size{40, 30};
  const HPS hps = GpiCreatePS(0, hdc, &size, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
  ASSERT_NE(hps, NULLHANDLE);
  LONG formats[2] = {};
  // The formats come as pairs, planes first and then bits per pel, and go into the bitmap header
  // in that order.
  ASSERT_TRUE(GpiQueryDeviceBitmapFormats(hps, 2, formats));
  EXPECT_EQ(formats[0], 1);
  EXPECT_EQ(formats[1], 32);
  const BITMAPINFOHEADER header{12, 40, 30, static_cast<USHORT>(formats[0]), static_cast<USHORT>(formats[1])};
  const HBITMAP hbm = GpiCreateBitmap(hps, &header, 0, nullptr, nullptr);
  ASSERT_NE(hbm, NULLHANDLE);
  // NULLHANDLE is the success value here: it stands for "no bitmap was set before", whereas a
  // refusal gives HBM_ERROR.
  EXPECT_EQ(GpiSetBitmap(hps, hbm), NULLHANDLE);
  // A new bitmap is opaque black, the same every time.
  const platform::host::PixelBuffer& pixels = platform::gpi::Graphics().bitmaps.find(hbm)->pixels();
  EXPECT_EQ(platform::gpi::PelRow(pixels, 0)[0], 0xFF000000u);
  // Row 29 and column 39 are the last of a 40 x 30 bitmap, so both ends of the pel storage are
  // looked at.
  EXPECT_EQ(platform::gpi::PelRow(pixels, 29)[39], 0xFF000000u);
  // Released in the eyes' order: space, device context, bitmap.
  EXPECT_TRUE(GpiDestroyPS(hps));
  EXPECT_EQ(DevCloseDC(hdc), NULLHANDLE);
  EXPECT_TRUE(GpiDeleteBitmap(hbm));
}

// Follows one space through image.hbm, other, none and back to image.hbm. The other bitmap has to
// leave the space before it can be deleted, and the last step puts the image's own bitmap back.
TEST(GpiObjects, SetBitmapReturnsThePreviousOne) {
  MemoryImage image(10, 10);
  const HBITMAP other = MakeBitmap(image.hps, 5, 5);
  EXPECT_EQ(GpiSetBitmap(image.hps, other), image.hbm);
  EXPECT_EQ(GpiSetBitmap(image.hps, NULLHANDLE), other);
  EXPECT_TRUE(GpiDeleteBitmap(other));
  EXPECT_EQ(GpiSetBitmap(image.hps, image.hbm), NULLHANDLE);
}

// A bitmap belongs to at most one space at a time. Each refusal has its own form: FALSE from the
// delete, HBM_ERROR from the set, and the unchanged handle from DevCloseDC.
TEST(GpiObjects, ABitmapSetInASpaceIsNotDeletedNorSetInAnother) {
  MemoryImage image(10, 10), other(10, 10);
  EXPECT_FALSE(GpiDeleteBitmap(image.hbm));
  EXPECT_EQ(GpiSetBitmap(other.hps, image.hbm), HBM_ERROR);
  // The device context stays while its space lives.
  EXPECT_EQ(DevCloseDC(image.hdc), image.hdc);
}

TEST(GpiObjects, InvalidHandlesAreErrorsNotCrashes) {
  MemoryImage image(10, 10);
  // The handle's value is copied out before the destructor of the local image runs, so it names a
  // space that did exist and has been destroyed.
  const HPS dead = [] {
    MemoryImage gone(4, 4);
    return gone.hps;
  }();
  const POINTL point{1, 1};
  const RECTL rect{0, 0, 5, 5};
  const ARCPARAMS arc{1, 1, 0, 0};
  LONG formats[2];
  // A closed handle, a made-up one, and handles of the wrong kind.
  for (const HPS bad : {dead, HPS{0}, HPS{12345}, HPS{image.hdc}, HPS{image.hbm}}) {
    EXPECT_FALSE(GpiSetColor(bad, CLR_RED));
    EXPECT_EQ(GpiQueryColor(bad), CLR_ERROR);
    EXPECT_FALSE(GpiSetArcParams(bad, &arc));
    EXPECT_FALSE(GpiMove(bad, &point));
    EXPECT_EQ(GpiFullArc(bad, DRO_FILL, MAKEFIXED(1, 0)), GPI_ERROR);
    EXPECT_EQ(GpiBox(bad, DRO_FILL, &point, 0, 0), GPI_ERROR);
    EXPECT_EQ(GpiLine(bad, &point), GPI_ERROR);
    EXPECT_EQ(GpiPolyFillet(bad, 1, &point), GPI_ERROR);
    EXPECT_EQ(GpiPartialArc(bad, &point, MAKEFIXED(1, 0), 0, 0), GPI_ERROR);
    EXPECT_FALSE(GpiBeginPath(bad, 1));
    EXPECT_FALSE(GpiSetClipPath(bad, 0, SCP_RESET));
    EXPECT_FALSE(GpiQueryDeviceBitmapFormats(bad, 2, formats));
    EXPECT_FALSE(WinFillRect(bad, &rect, CLR_RED));
    EXPECT_FALSE(WinDrawBitmap(bad, image.hbm, nullptr, &point, 0, 0, DBM_IMAGEATTRS));
    EXPECT_EQ(WinDrawText(bad, -1, "x", const_cast<RECTL*>(&rect), CLR_BLACK, CLR_WHITE, 0), 0);
    EXPECT_FALSE(GpiDestroyPS(bad));
    EXPECT_EQ(GpiSetBitmap(bad, image.hbm), HBM_ERROR);
    EXPECT_EQ(GpiCreateBitmap(bad, nullptr, 0, nullptr, nullptr), NULLHANDLE);
    // Three points describe a copy: lower-left and upper-right of the target, then lower-left of
    // the source. The bad handle is tried as source first and then as target, with a good one on
    // the other side.
    const POINTL blt[3] = {{0, 0}, {2, 2}, {0, 0}};
    EXPECT_EQ(GpiBitBlt(image.hps, bad, 3, blt, ROP_SRCCOPY, BBO_IGNORE), GPI_ERROR);
    EXPECT_EQ(GpiBitBlt(bad, image.hps, 3, blt, ROP_SRCCOPY, BBO_IGNORE), GPI_ERROR);
  }
  EXPECT_FALSE(GpiDeleteBitmap(image.hps));
  EXPECT_FALSE(GpiDeleteBitmap(0xDEADBEEF));
  EXPECT_FALSE(WinDrawBitmap(image.hps, image.hps, nullptr, &point, 0, 0, DBM_IMAGEATTRS));
  // DevCloseDC gives back the handle it could not close, and NULLHANDLE when it did close it.
  EXPECT_EQ(DevCloseDC(image.hbm), image.hbm);
  EXPECT_EQ(GpiCreatePS(0, image.hbm, nullptr, PU_PELS | GPIA_ASSOC), NULLHANDLE);
  EXPECT_EQ(DevOpenDC(0, 1, "*", 0, nullptr, NULLHANDLE), NULLHANDLE);  // only memory contexts
}

TEST(GpiObjects, BitmapsOfOtherFormatsOrWithDataAreRefused) {
  MemoryImage image(4, 4);
  const BITMAPINFOHEADER eight{12, 4, 4, 1, 8};
  EXPECT_EQ(GpiCreateBitmap(image.hps, &eight, 0, nullptr, nullptr), NULLHANDLE);
  const BITMAPINFOHEADER good{12, 4, 4, 1, 32};
  // 64 bytes are just what 4 x 4 pels of 4 bytes need, so the refusal is due to data being passed
  // at all, not to its length.
  const BYTE data[64] = {};
  EXPECT_EQ(GpiCreateBitmap(image.hps, &good, 0, data, nullptr), NULLHANDLE);
}

// Bitmaps with a side of one pel or none, where nearly everything drawn falls outside.
class TinyImages : public ::testing::TestWithParam<SIZEL> {};

TEST_P(TinyImages, DrawingNeitherCrashesNorLeavesTheImage) {
  const SIZEL size = GetParam();
  MemoryImage image(size.cx, size.cy);
  // A bitmap without pels, such as 0 x 10, still gets a valid handle.
  ASSERT_NE(image.hbm, NULLHANDLE);
  image.fill(CLR_RED);
  const ARCPARAMS arc{50, 50, 0, 0};
  GpiSetArcParams(image.hps, &arc);
  const POINTL centre{0, 0}, corner{100, 100};
  GpiMove(image.hps, &centre);
  // The calls below report success even when clipping leaves little or nothing to draw. The
  // ellipse has radii of 50 around (0, 0), far more than the largest image here, which is 10 pels
  // long.
  EXPECT_EQ(GpiFullArc(image.hps, DRO_OUTLINEFILL, MAKEFIXED(1, 0)), GPI_OK);
  EXPECT_EQ(GpiBox(image.hps, DRO_OUTLINEFILL, &corner, 0, 0), GPI_OK);
  const POINTL fillet[3] = {{-5, 40}, {30, -20}, {90, 90}};
  EXPECT_EQ(GpiPolyFillet(image.hps, 3, fillet), GPI_OK);
  const POINTL blt[3] = {{-3, -3}, {20, 20}, {-10, 5}};
  EXPECT_EQ(GpiBitBlt(image.hps, image.hps, 3, blt, ROP_SRCCOPY, BBO_IGNORE), GPI_OK);
  MemoryImage big(30, 30);
  const POINTL at{-1, -1};
  // Both directions are tried: a large bitmap into the tiny image, and the tiny one into a large
  // image, each starting one pel outside the lower-left corner.
  EXPECT_TRUE(WinDrawBitmap(image.hps, big.hbm, nullptr, &at, 0, 0, DBM_IMAGEATTRS));
  EXPECT_TRUE(WinDrawBitmap(big.hps, image.hbm, nullptr, &at, 0, 0, DBM_IMAGEATTRS));
  RECTL rect{-5, -5, 50, 50};
  WinDrawText(image.hps, -1, "Glinter", &rect, CLR_BLACK, CLR_WHITE, DT_ERASERECT | DT_CENTER | DT_VCENTER);
}

INSTANTIATE_TEST_SUITE_P(Gpi, TinyImages,
                         ::testing::Values(SIZEL{1, 1}, SIZEL{1, 7}, SIZEL{7, 1}, SIZEL{0, 10}, SIZEL{10, 0}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so the size
                           // is written like "1x7". The names must also differ from each other.
                           return std::to_string(info.param.cx) + "x" + std::to_string(info.param.cy);
                         });

// The target is larger than the source and starts out white, so each test can check both the
// copied pels and those just beyond them. The members are built before the constructor's body
// paints them.
class Copies : public ::testing::Test {
 protected:
  Copies() {
    Pattern(source, 40, 30);
    target.fill(CLR_WHITE);
  }
  MemoryImage source{40, 30};
  MemoryImage target{60, 50};
};

TEST_F(Copies, BitBltCopiesPelsUnchangedToTheTargetRectangle) {
  // The target is 20 x 20 pels from (10, 5), the source starts at (4, 6). Target (10, 5) thus
  // comes from source (4, 6), which gives the x - 6 and y + 1 below.
  const POINTL points[3] = {{10, 5}, {30, 25}, {4, 6}};
  ASSERT_EQ(GpiBitBlt(target.hps, source.hps, 3, points, ROP_SRCCOPY, BBO_IGNORE), GPI_OK);
  for (LONG y = 5; y < 25; ++y)
    for (LONG x = 10; x < 30; ++x) ASSERT_EQ(target.rgb(x, y), source.rgb(x - 6, y + 1)) << x << "," << y;
  EXPECT_TRUE(target.is(9, 10, CLR_WHITE));
  EXPECT_TRUE(target.is(30, 10, CLR_WHITE));  // upper-right is exclusive
  EXPECT_TRUE(target.is(15, 25, CLR_WHITE));
  EXPECT_TRUE(target.is(15, 4, CLR_WHITE));
}

TEST_F(Copies, BitBltWithinOneImageCopiesWhatWasThere) {
  MemoryImage copy(40, 30);
  const POINTL all[3] = {{0, 0}, {40, 30}, {0, 0}};
  GpiBitBlt(copy.hps, source.hps, 3, all, ROP_SRCCOPY, BBO_IGNORE);
  // The image is shifted 5 right and 3 up onto itself. Copied plainly from the lower left, pel (5,
  // 3) would be overwritten before it is read as the source of (10, 6), so the result is compared
  // with a copy made beforehand.
  const POINTL overlap[3] = {{5, 3}, {40, 30}, {0, 0}};
  ASSERT_EQ(GpiBitBlt(source.hps, source.hps, 3, overlap, ROP_SRCCOPY, BBO_IGNORE), GPI_OK);
  for (LONG y = 3; y < 30; ++y)
    for (LONG x = 5; x < 40; ++x) ASSERT_EQ(source.rgb(x, y), copy.rgb(x - 5, y - 3)) << x << "," << y;
}

TEST_F(Copies, StretchingAndOtherRopsAreRefused) {
  const POINTL stretch[4] = {{0, 0}, {20, 20}, {0, 0}, {10, 10}};
  EXPECT_EQ(GpiBitBlt(target.hps, source.hps, 4, stretch, ROP_SRCCOPY, BBO_IGNORE), GPI_ERROR);
  // With a fourth point, the source's upper-right corner, the call is accepted as long as both
  // rectangles have the same size. Two points are too few, as they leave out the source.
  const POINTL same[4] = {{0, 0}, {20, 20}, {0, 0}, {20, 20}};
  EXPECT_EQ(GpiBitBlt(target.hps, source.hps, 4, same, ROP_SRCCOPY, BBO_IGNORE), GPI_OK);
  EXPECT_EQ(GpiBitBlt(target.hps, source.hps, 3, same, 0x0055, BBO_IGNORE), GPI_ERROR);
  EXPECT_EQ(GpiBitBlt(target.hps, source.hps, 2, same, ROP_SRCCOPY, BBO_IGNORE), GPI_ERROR);
}

TEST_F(Copies, DrawBitmapWithASourceRectCopiesJustThatPart) {
  const RECTL part{4, 6, 14, 16};
  const POINTL at{20, 30};
  ASSERT_TRUE(WinDrawBitmap(target.hps, source.hbm, &part, &at, 0, 0, DBM_IMAGEATTRS));
  for (LONG y = 30; y < 40; ++y)
    for (LONG x = 20; x < 30; ++x) ASSERT_EQ(target.rgb(x, y), source.rgb(x - 16, y - 24)) << x << "," << y;
  // One pel beyond each of the four sides of the 10 x 10 target, at left, right, below and above.
  for (const POINTL outside : {POINTL{19, 35}, POINTL{30, 35}, POINTL{25, 29}, POINTL{25, 40}})
    EXPECT_TRUE(target.is(outside.x, outside.y, CLR_WHITE)) << outside.x << "," << outside.y;
}

TEST_F(Copies, DrawBitmapWithoutSourceRectCopiesAll) {
  const POINTL at{0, 0};
  ASSERT_TRUE(WinDrawBitmap(target.hps, source.hbm, nullptr, &at, 0, 0, DBM_IMAGEATTRS));
  EXPECT_EQ(target.rgb(0, 0), source.rgb(0, 0));
  EXPECT_EQ(target.rgb(39, 29), source.rgb(39, 29));
  EXPECT_TRUE(target.is(40, 10, CLR_WHITE));
  EXPECT_TRUE(target.is(10, 30, CLR_WHITE));
}

TEST_F(Copies, ASourceRectBeyondTheBitmapCopiesOnlyWhatIsThere) {
  // Only 10 x 10 pels of this part lie in the 40 x 30 bitmap. Its last pel (39, 29) lands at (9,
  // 9), and column 10 and row 10 of the target stay white.
  const RECTL part{30, 20, 60, 50};
  const POINTL at{0, 0};
  ASSERT_TRUE(WinDrawBitmap(target.hps, source.hbm, &part, &at, 0, 0, DBM_IMAGEATTRS));
  EXPECT_EQ(target.rgb(9, 9), source.rgb(39, 29));
  EXPECT_TRUE(target.is(10, 5, CLR_WHITE));
  EXPECT_TRUE(target.is(5, 10, CLR_WHITE));
}

}  // namespace

namespace {

TEST(GpiExtremes, CoordinatesAtTheEndsOfTheRangeAreSafe) {
  MemoryImage image(20, 20), other(20, 20);
  image.fill(CLR_WHITE);
  constexpr LONG kMin = INT32_MIN, kMax = INT32_MAX;
  const POINTL corners[] = {{kMin, kMin}, {kMax, kMax}, {kMin, kMax}, {kMax, kMin}, {0, 0}};
  // All 25 pairs are used, including equal points, which give empty rectangles. From kMin to kMax
  // the width is 4294967295, which a 32-bit LONG cannot hold. Return values are not looked at.
  for (const POINTL a : corners)
    for (const POINTL b : corners) {
      const POINTL blt[4] = {a, b, a, b};
      GpiBitBlt(image.hps, other.hps, 3, blt, ROP_SRCCOPY, BBO_IGNORE);
      GpiBitBlt(image.hps, other.hps, 4, blt, ROP_SRCCOPY, BBO_IGNORE);
      const RECTL rect{a.x, a.y, b.x, b.y};
      WinFillRect(image.hps, &rect, CLR_RED);
      WinDrawBitmap(image.hps, other.hbm, &rect, &a, 0, 0, DBM_IMAGEATTRS);
      GpiMove(image.hps, &a);
      GpiBox(image.hps, DRO_OUTLINEFILL, &b, kMax, kMax);
      GpiLine(image.hps, &b);
      const POINTL fillet[3] = {b, a, b};
      GpiPolyFillet(image.hps, 3, fillet);
      const ARCPARAMS arc{a.x, b.y, 0, 0};
      GpiSetArcParams(image.hps, &arc);
      GpiFullArc(image.hps, DRO_OUTLINEFILL, kMax);
      GpiPartialArc(image.hps, &b, kMax, kMin, kMax);
    }
  SUCCEED();  // the sanitizers watch for overflow and stray writes
}

}  // namespace
