// The graphics layer's raw operations at the sizes of a 960 x 540 eyes window: a baseline for
// the eye-drawing benchmarks.
//
// Layout of that window: eye radii P 192, Q 266; eyeballs 160 x 222; iris radius 153; eyelid
// radius 765; centres (256, 270) and (704, 270).
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/gpi/text.h"
#include "platform/gpi/window_target.h"
#include "platform/graphics.h"
#include "platform/window.h"

namespace {

// 1.0 in 16.16 fixed point, the multiplier that leaves arc parameters at their own size.
constexpr FIXED kOne = MAKEFIXED(1, 0);
constexpr LONG kWidth = 960, kHeight = 540;
constexpr POINTL kLeft{256, 270}, kRight{704, 270};
// With the last two parameters 0 the axes lie upright: the first number is the horizontal radius,
// the second the vertical one.
constexpr ARCPARAMS kEye{192, 266, 0, 0}, kEyeball{160, 222, 0, 0}, kIris{153, 153, 0, 0};
constexpr ARCPARAMS kPupil{102, 102, 0, 0}, kGleam{12, 12, 0, 0}, kLid{765, 765, 0, 0};

// Owns a memory device context, its presentation space and a 32-bit bitmap. Copying is deleted
// because two owners would release the same handles twice.
class Image {
 public:
  // The order matters: the presentation space is associated with the device context at creation,
  // and drawing has no pels to land on until the bitmap is selected.
  Image() {
    hdc = DevOpenDC(0, OD_MEMORY, "*", 0, nullptr, NULLHANDLE);
    const SIZEL size{kWidth, kHeight};
    hps = GpiCreatePS(0, hdc, &size, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
    const BITMAPINFOHEADER header{12, kWidth, kHeight, 1, 32};
    hbm = GpiCreateBitmap(hps, &header, 0, nullptr, nullptr);
    GpiSetBitmap(hps, hbm);
  }
  // The presentation space goes first, which frees the bitmap from its selection; a bitmap still
  // selected cannot be deleted.
  ~Image() {
    GpiDestroyPS(hps);
    DevCloseDC(hdc);
    GpiDeleteBitmap(hbm);
  }
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  // Both ellipses go into one path. They do not overlap (the left ends at x 416, the right starts
  // at 544), so the alternate rule keeps both interiors. SCP_AND intersects with the clip already
  // set, so a caller that repeats this resets the clip first.
  void clipToEyeballs() {
    GpiSetArcParams(hps, &kEyeball);
    GpiBeginPath(hps, 1);
    GpiMove(hps, &kLeft);
    GpiFullArc(hps, DRO_OUTLINE, kOne);
    GpiMove(hps, &kRight);
    GpiFullArc(hps, DRO_OUTLINE, kOne);
    GpiEndPath(hps);
    GpiSetClipPath(hps, 1, SCP_AND | SCP_ALTERNATE);
  }
  // Sets arc parameters, colour and position itself, so calls do not depend on what was drawn
  // before.
  void ellipse(const ARCPARAMS& arc, POINTL centre, LONG color) {
    GpiSetArcParams(hps, &arc);
    GpiSetColor(hps, color);
    GpiMove(hps, &centre);
    GpiFullArc(hps, DRO_FILL, kOne);
  }

  HDC hdc;
  HPS hps;
  HBITMAP hbm;
};

// One blood vessel of the left eye at a pupil (px, py), iris radius 153, its x values pulled to
// the eyeball's limits 95 and 417 as the eyes do.
void Vessel(HPS hps, LONG px, LONG py) {
  // Values beyond the limits land one pel outside them: at px 256 the start, 256 - 612 = -356,
  // becomes 94, and 256 + 204 = 460 becomes 418.
  const auto pull = [](LONG x) { return x < 95 ? 94 : x > 417 ? 418 : x; };
  const POINTL start{pull(px - 612), py};
  // The offsets are fractions of the iris radius 153: 561 is 11/3 of it, 51 a third, 76 about
  // half, 38 about a quarter.
  const POINTL points[6] = {{pull(px - 561), py - 51}, {pull(px - 459), py + 76}, {pull(px + 204), py - 51},
                            {pull(px + 255), py + 38}, {pull(px + 357), py - 51}, {pull(px + 663), py + 38}};
  GpiMove(hps, &start);
  GpiPolyFillet(hps, 6, points);
}

void BM_FilledEllipseEye(benchmark::State& state) {
  Image image;
  // The image is built outside the loop, so only the drawing is timed.
  for (auto _ : state) image.ellipse(kEye, kLeft, CLR_BLUE);
}
BENCHMARK(BM_FilledEllipseEye);

void BM_FilledEllipseIris(benchmark::State& state) {
  Image image;
  for (auto _ : state) image.ellipse(kIris, {230, 300}, CLR_BLUE);
}
BENCHMARK(BM_FilledEllipseIris);

void BM_FilledEllipseIrisClipped(benchmark::State& state) {
  Image image;
  image.clipToEyeballs();
  // The iris spans x 77 to 383 and the eyeball starts at 96, so the clip really cuts it.
  for (auto _ : state) image.ellipse(kIris, {230, 300}, CLR_BLUE);
}
BENCHMARK(BM_FilledEllipseIrisClipped);

void BM_EyelidClipped(benchmark::State& state) {
  Image image;
  image.clipToEyeballs();
  // The centre is y 1123, above the image; the lid's lowest point is 1123 - 765 = 358, 88 above
  // the eye's centre.
  for (auto _ : state) image.ellipse(kLid, {256, 270 + 88 + 765}, CLR_BROWN);
}
BENCHMARK(BM_EyelidClipped);

void BM_BoxWholeEye(benchmark::State& state) {
  Image image;
  GpiSetColor(image.hps, CLR_WHITE);
  // One pel beyond the eyeball's width (96 to 416) and the eye's height (4 to 536).
  const POINTL from{95, 3}, to{417, 537};
  for (auto _ : state) {
    GpiMove(image.hps, &from);
    GpiBox(image.hps, DRO_FILL, &to, 0, 0);
  }
}
BENCHMARK(BM_BoxWholeEye);

void BM_Fillet(benchmark::State& state) {
  Image image;
  GpiSetColor(image.hps, CLR_RED);
  for (auto _ : state) Vessel(image.hps, 256, 270);
}
BENCHMARK(BM_Fillet);

void BM_ClipPathToEyeballs(benchmark::State& state) {
  Image image;
  for (auto _ : state) {
    image.clipToEyeballs();
    // Without the reset, each pass would intersect with the clip of the one before. Its cost is
    // part of the result.
    GpiSetClipPath(image.hps, 0, SCP_RESET);
  }
}
BENCHMARK(BM_ClipPathToEyeballs);

void BM_BitBltWholeImage(benchmark::State& state) {
  Image source, target;
  // Target corners, then the source's lower-left corner; three points mean a copy without scaling.
  const POINTL points[3] = {{0, 0}, {kWidth, kHeight}, {0, 0}};
  for (auto _ : state) GpiBitBlt(target.hps, source.hps, 3, points, ROP_SRCCOPY, BBO_IGNORE);
}
BENCHMARK(BM_BitBltWholeImage);

void BM_DrawBitmapEyeToWindow(benchmark::State& state) {
  Image image;
  std::vector<std::uint32_t> surface(static_cast<std::size_t>(kWidth) * kHeight);
  platform::gpi::WindowTarget target;
  // The target points into surface, with rows of 960 * 4 = 3840 bytes, so surface has to outlive
  // the window's presentation space.
  target.pixels = {surface.data(), kWidth, kHeight, kWidth * 4};
  target.visible = {{0, 0, kWidth, kHeight}};
  RECTL reported{};
  target.onChanged = [&reported](const RECTL& rect) { reported = rect; };
  const HPS window = platform::gpi::CreateWindowPS(std::move(target));
  // The right and top edges are exclusive: 418 and 538 take in the pels 417 and 537.
  const RECTL eye{95, 3, 418, 538};
  const POINTL at{95, 3};
  for (auto _ : state) {
    WinDrawBitmap(window, image.hbm, &eye, &at, 0, 0, DBM_IMAGEATTRS);
    benchmark::DoNotOptimize(reported);
  }
  platform::gpi::DestroyWindowPS(window);
}
BENCHMARK(BM_DrawBitmapEyeToWindow);

// What the eyes do for one eye on a pointer move with lids and vessels: erase the eye, three
// vessels, iris, pupil, gleam and the lid, all clipped to the eyeballs.
void BM_EyeRedrawWithLidAndVessels(benchmark::State& state) {
  Image image;
  image.clipToEyeballs();
  LONG shift = 0;
  for (auto _ : state) {
    // The pupil moves through x 230 to 245 and starts over every 16 passes.
    const LONG px = 230 + (shift++ & 15), py = 300;
    GpiSetColor(image.hps, CLR_WHITE);
    const POINTL from{95, 3}, to{417, 537};
    GpiMove(image.hps, &from);
    GpiBox(image.hps, DRO_FILL, &to, 0, 0);
    GpiSetLineType(image.hps, LINETYPE_DEFAULT);
    GpiSetColor(image.hps, CLR_RED);
    for (int vessel = 0; vessel < 3; ++vessel) Vessel(image.hps, px, py + 20 * vessel);
    image.ellipse(kIris, {px, py}, CLR_BLUE);
    image.ellipse(kPupil, {px, py}, CLR_BLACK);
    image.ellipse(kGleam, {px, py}, CLR_WHITE);
    image.ellipse(kLid, {256, 270 + 88 + 765}, CLR_BROWN);
  }
}
BENCHMARK(BM_EyeRedrawWithLidAndVessels);

// The still picture: background, eyeliners, eyeballs, clip path.
void BM_ComposeStillPicture(benchmark::State& state) {
  Image image;
  const RECTL all{0, 0, kWidth, kHeight};
  for (auto _ : state) {
    // The clip left by the previous pass would otherwise cut the background and eyeliners down to
    // the eyeballs.
    GpiSetClipPath(image.hps, 0, SCP_RESET);
    WinFillRect(image.hps, &all, SYSCLR_BACKGROUND);
    image.ellipse(kEye, kLeft, CLR_BLACK);
    image.ellipse(kEye, kRight, CLR_BLACK);
    // White over black leaves an eyeliner ring 32 pels wide at the sides and 44 at top and bottom.
    image.ellipse(kEyeball, kRight, CLR_WHITE);
    image.ellipse(kEyeball, kLeft, CLR_WHITE);
    image.clipToEyeballs();
  }
}
BENCHMARK(BM_ComposeStillPicture);

void BM_DrawTextLine(benchmark::State& state) {
  Image image;
  RECTL rect{10, 10, 300, 40};
  for (auto _ : state) {
    // The call takes a writable rectangle, so each pass hands it a fresh copy.
    RECTL place = rect;
    WinDrawText(image.hps, -1, "~Options...", &place, CLR_BLACK, CLR_PALEGRAY, DT_MNEMONIC | DT_VCENTER);
  }
}
BENCHMARK(BM_DrawTextLine);

void BM_MeasureText(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(platform::gpi::MeasureText("Rise above other windows", 0));
}
BENCHMARK(BM_MeasureText);

}  // namespace

// Defines main, which must stand outside the unnamed namespace to be the program's entry point.
BENCHMARK_MAIN();
