// The desktop's scale: read by the X11 host from its Xft.dpi resource, and what the layer's frames,
// menus, dialogs, pictures and icons become at 1x, 1.25x, 1.5x and 2x.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/controls/dialog_units.h"
#include "platform/controls/frame_scale.h"
#include "platform/core/display_scale.h"
#include "platform/core/icon_sizes.h"
#include "platform/gpi/graphics_module.h"
#include "platform/harness/install.h"
#include "platform/harness/run_queue.h"
#include "platform/host/headless/headless_host.h"
#include "platform/host/x11/xft_dpi.h"
#include "platform/resources.h"
#include "platform/window.h"

namespace {

using platform::core::DisplayScale;

struct ResourceCase {
  const char* what;
  std::string resources;
  std::optional<double> dpi;
};

void PrintTo(const ResourceCase& c, std::ostream* os) { *os << c.what; }

class XftDpiFromResources : public testing::TestWithParam<ResourceCase> {};

TEST_P(XftDpiFromResources, ReadsAPositiveNumberOrNone) {
  const ResourceCase& c = GetParam();
  EXPECT_EQ(platform::host::x11::XftDpi(c.resources), c.dpi) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Databases, XftDpiFromResources,
    testing::Values(ResourceCase{"empty database", "", std::nullopt},
                    ResourceCase{"no Xft.dpi", "Xft.antialias:\t1\nXcursor.size:\t24\n", std::nullopt},
                    ResourceCase{"96", "Xft.dpi:\t96\n", 96}, ResourceCase{"120", "Xft.dpi: 120", 120},
                    ResourceCase{"144 among others", "Xft.antialias:\t1\nXft.dpi:\t144\nXft.hinting:\t1\n", 144},
                    ResourceCase{"192", "Xft.dpi:\t192\n", 192},
                    ResourceCase{"spaces around the colon", "  Xft.dpi  :  192  \r\n", 192},
                    ResourceCase{"a fraction", "Xft.dpi:\t115.2\n", 115.2},
                    ResourceCase{"the last line counts", "Xft.dpi: 120\nXft.dpi: 192\n", 192},
                    ResourceCase{"garbage", "Xft.dpi:\thigh\n", std::nullopt},
                    ResourceCase{"no value", "Xft.dpi:\n", std::nullopt},
                    ResourceCase{"a unit after it", "Xft.dpi: 192dpi\n", std::nullopt},
                    ResourceCase{"two numbers", "Xft.dpi: 19 2\n", std::nullopt},
                    ResourceCase{"zero", "Xft.dpi: 0\n", std::nullopt},
                    ResourceCase{"negative", "Xft.dpi: -192\n", std::nullopt},
                    ResourceCase{"not a number", "Xft.dpi: nan\n", std::nullopt},
                    ResourceCase{"infinite", "Xft.dpi: inf\n", std::nullopt},
                    ResourceCase{"another resource's name", "Xft.dpiX: 192\n*dpi: 192\nXft: 192\n", std::nullopt},
                    ResourceCase{"absurdly large", "Xft.dpi: 100000\n", 100000}));

// The layer holds the scale to what still gives a usable desktop: half to five times the base.
TEST(DisplayScale, HeldToAUsableRange) {
  EXPECT_DOUBLE_EQ(DisplayScale(100000).dpi(), 480);
  EXPECT_DOUBLE_EQ(DisplayScale(10).dpi(), 48);
  EXPECT_DOUBLE_EQ(DisplayScale(144).factor(), 1.5);
}

struct PelsCase {
  double dpi;
  LONG line, border, title, font, zoom;
};

void PrintTo(const PelsCase& c, std::ostream* os) { *os << c.dpi << " dpi"; }

class PelsAtScale : public testing::TestWithParam<PelsCase> {};

// Sizes are rounded to whole pels, a pel stays at least a pel, and pictures grow by whole factors
// only, never past the factor.
TEST_P(PelsAtScale, WholePelsAndWholePictureFactors) {
  const PelsCase& c = GetParam();
  const DisplayScale scale(c.dpi);
  EXPECT_EQ(scale.Pels(1), c.line);
  EXPECT_EQ(scale.Pels(4), c.border);
  EXPECT_EQ(scale.Pels(22), c.title);
  EXPECT_EQ(scale.Pels(13), c.font);
  EXPECT_EQ(scale.Pels(0), 0);
  EXPECT_EQ(scale.PictureZoom(), c.zoom);
}

INSTANTIATE_TEST_SUITE_P(Factors, PelsAtScale,
                         testing::Values(PelsCase{48, 1, 2, 11, 7, 1}, PelsCase{96, 1, 4, 22, 13, 1},
                                         PelsCase{120, 1, 5, 28, 16, 1}, PelsCase{144, 2, 6, 33, 20, 1},
                                         PelsCase{168, 2, 7, 39, 23, 1}, PelsCase{192, 2, 8, 44, 26, 2},
                                         PelsCase{288, 3, 12, 66, 39, 3}));

// ---- The layer at a scale: a headless desktop of 2560 x 1600 that publishes the given Xft.dpi.

struct Measured {
  LONG border, sizeBorder, dlgFrame, title, minMax, menu, icon, doubleClick, dpi;
  LONG fontPixels;
  platform::controls::DialogUnitScale units;
  SIZEL about;         // the About box's frame
  RECTL aboutPicture;  // its picture control, in the dialog
  RECTL aboutInside;   // the dialog's inside, below the title bar
};

const DLGTEMPLATE* AboutTemplate() {
  for (const DLGTEMPLATE* const* d = WinQueryProgramResources().apDialogs; d && *d; ++d)
    if ((*d)->id == 256) return *d;
  return nullptr;
}

// Measured on a desktop at the dpi from the start, or on one at 96 dpi that changes to it once
// the layer runs (before the dialog is made).
Measured MeasureAt(double dpi, bool changedWhileRunning = false) {
  platform::host::headless::HeadlessHost& host = platform::harness::InstallHeadlessHost({2560, 1600});
  if (!changedWhileRunning) host.setDesktopDpi(dpi);
  const HAB hab = WinInitialize(0);
  const HMQ hmq = WinCreateMsgQueue(hab, 0);
  if (changedWhileRunning) {
    host.setDesktopDpi(dpi);
    platform::harness::RunUntilIdle(hab);
  }
  Measured m{};
  const auto sv = [](SHORT index) { return WinQuerySysValue(HWND_DESKTOP, index); };
  m.border = sv(SV_CXBORDER);
  m.sizeBorder = sv(SV_CYSIZEBORDER);
  m.dlgFrame = sv(SV_CXDLGFRAME);
  m.title = sv(SV_CYTITLEBAR);
  m.minMax = sv(SV_CXMINMAXBUTTON);
  m.menu = sv(SV_CYMENU);
  m.icon = sv(SV_CXICON);
  m.doubleClick = sv(SV_CXDBLCLK);
  m.dpi = sv(SV_DESKTOPDPI);
  m.fontPixels = platform::gpi::Graphics().font().pixelSize();
  m.units = platform::controls::DesktopDialogUnits();
  if (const DLGTEMPLATE* about = AboutTemplate()) {
    const HWND hwnd = WinCreateDlg(HWND_DESKTOP, NULLHANDLE, WinDefDlgProc, about, nullptr);
    RECTL rcl{};
    WinQueryWindowRect(hwnd, &rcl);
    m.about = {rcl.xRight, rcl.yTop};
    WinCalcFrameRect(hwnd, &rcl, TRUE);
    m.aboutInside = rcl;
    SWP swp{};
    WinQueryWindowPos(WinWindowFromID(hwnd, 260), &swp);
    m.aboutPicture = {swp.x, swp.y, swp.x + swp.cx, swp.y + swp.cy};
    WinDestroyWindow(hwnd);
  }
  WinDestroyMsgQueue(hmq);
  WinTerminate(hab);
  return m;
}

struct LayerCase {
  double xftDpi;
  LONG border, sizeBorder, dlgFrame, title, menu, icon, doubleClick, dpi, fontPixels, zoom;
};

void PrintTo(const LayerCase& c, std::ostream* os) { *os << "Xft.dpi " << c.xftDpi; }

class LayerAtScale : public testing::TestWithParam<LayerCase> {};

TEST_P(LayerAtScale, MetricsDialogUnitsAndTheAboutBoxGrowWithTheDpi) {
  const LayerCase& c = GetParam();
  const Measured base = MeasureAt(96);
  const Measured m = MeasureAt(c.xftDpi);
  const double f = c.dpi / 96.0;

  EXPECT_EQ(m.border, c.border);
  EXPECT_EQ(m.sizeBorder, c.sizeBorder);
  EXPECT_EQ(m.dlgFrame, c.dlgFrame);
  EXPECT_EQ(m.title, c.title);
  EXPECT_EQ(m.minMax, c.title) << "the title bar's buttons stay square";
  EXPECT_EQ(m.menu, c.menu);
  EXPECT_EQ(m.icon, c.icon);
  EXPECT_EQ(m.doubleClick, c.doubleClick);
  EXPECT_EQ(m.dpi, c.dpi);
  EXPECT_EQ(m.fontPixels, c.fontPixels);

  // Dialog units come from the font, whose ascent and descent are hinted to whole pels at each
  // size on its own (sans-serif's line is 17 pels at 13, 19 at 16): near the factor, not on it.
  constexpr double kTolerance = 0.12;
  EXPECT_NEAR(static_cast<double>(m.units.cxChar) / base.units.cxChar, f, kTolerance * f)
      << m.units.cxChar << " against " << base.units.cxChar;
  EXPECT_NEAR(static_cast<double>(m.units.cyChar) / base.units.cyChar, f, kTolerance * f)
      << m.units.cyChar << " against " << base.units.cyChar;

  ASSERT_NE(AboutTemplate(), nullptr);
  EXPECT_NEAR(static_cast<double>(m.about.cx) / base.about.cx, f, kTolerance * f)
      << m.about.cx << " against " << base.about.cx;
  EXPECT_NEAR(static_cast<double>(m.about.cy) / base.about.cy, f, kTolerance * f)
      << m.about.cy << " against " << base.about.cy;
  // The picture by a whole factor, and inside the box whatever the factor.
  EXPECT_EQ(m.aboutPicture.xRight - m.aboutPicture.xLeft, 192 * c.zoom);
  EXPECT_EQ(m.aboutPicture.yTop - m.aboutPicture.yBottom, 64 * c.zoom);
  EXPECT_GE(m.aboutPicture.xLeft, m.aboutInside.xLeft);
  EXPECT_LE(m.aboutPicture.xRight, m.aboutInside.xRight);
  EXPECT_LE(m.aboutPicture.yTop, m.aboutInside.yTop);
}

// Dialogs, menus and metrics made after a change of scale are those of a start at it.
TEST_P(LayerAtScale, AChangeWhileRunningGivesWhatAStartAtTheScaleGives) {
  const LayerCase& c = GetParam();
  const Measured started = MeasureAt(c.xftDpi);
  const Measured changed = MeasureAt(c.xftDpi, true);
  EXPECT_EQ(changed.border, started.border);
  EXPECT_EQ(changed.title, started.title);
  EXPECT_EQ(changed.minMax, started.minMax);
  EXPECT_EQ(changed.menu, started.menu);
  EXPECT_EQ(changed.dpi, started.dpi);
  EXPECT_EQ(changed.fontPixels, started.fontPixels);
  EXPECT_EQ(changed.units.cxChar, started.units.cxChar);
  EXPECT_EQ(changed.units.cyChar, started.units.cyChar);
  EXPECT_EQ(changed.about.cx, started.about.cx);
  EXPECT_EQ(changed.about.cy, started.about.cy);
  EXPECT_EQ(changed.aboutPicture.xRight - changed.aboutPicture.xLeft,
            started.aboutPicture.xRight - started.aboutPicture.xLeft);
}

INSTANTIATE_TEST_SUITE_P(Dpis, LayerAtScale,
                         testing::Values(LayerCase{96, 1, 4, 3, 22, 20, 32, 4, 96, 13, 1},
                                         LayerCase{120, 1, 5, 4, 28, 25, 40, 5, 120, 16, 1},
                                         LayerCase{144, 2, 6, 5, 33, 30, 48, 6, 144, 20, 1},
                                         LayerCase{192, 2, 8, 6, 44, 40, 64, 8, 192, 26, 2}));

// ---- A frame's place at a new scale.

struct FrameScaleCase {
  const char* what;
  RECTL frame;
  LONG before, now;
  RECTL expected;
};

void PrintTo(const FrameScaleCase& c, std::ostream* os) { *os << c.what; }

class FrameAtNewScale : public testing::TestWithParam<FrameScaleCase> {};

TEST_P(FrameAtNewScale, TopLeftKeptSizeByTheChangeWithinTheLimits) {
  const FrameScaleCase& c = GetParam();
  TRACKINFO limits{};
  limits.ptlMinTrackSize = {50, 40};
  limits.ptlMaxTrackSize = {600, 400};
  const RECTL r = platform::controls::ScaledFrameRect(c.frame, c.before, c.now, limits);
  EXPECT_EQ(r.xLeft, c.expected.xLeft);
  EXPECT_EQ(r.yBottom, c.expected.yBottom);
  EXPECT_EQ(r.xRight, c.expected.xRight);
  EXPECT_EQ(r.yTop, c.expected.yTop);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, FrameAtNewScale,
    testing::Values(FrameScaleCase{"twice", {100, 300, 240, 400}, 96, 192, {100, 200, 380, 400}},
                    FrameScaleCase{"half", {100, 200, 380, 400}, 192, 96, {100, 300, 240, 400}},
                    // Truncated, as a first start's size is: 140 x 1.25 = 175, 101 x 1.25 = 126.25.
                    FrameScaleCase{"a quarter more", {0, 0, 140, 101}, 96, 120, {0, -25, 175, 101}},
                    FrameScaleCase{"the same", {10, 20, 150, 120}, 144, 144, {10, 20, 150, 120}},
                    FrameScaleCase{"held to the largest", {0, 100, 400, 400}, 96, 192, {0, 0, 600, 400}},
                    FrameScaleCase{"held to the smallest", {0, 100, 60, 160}, 192, 96, {0, 120, 50, 160}},
                    FrameScaleCase{"off the screen's left and bottom", {-50, -20, 90, 80}, 96, 192,
                                   {-50, -120, 230, 80}}));

// ---- The window icon at the sizes desktops ask for.

using Image = std::vector<std::uint32_t>;

platform::host::PixelBuffer BufferOf(Image& image, int width, int height) {
  return {image.data(), width, height, width * 4};
}

TEST(IconResampling, WholeEnlargementRepeatsPels) {
  Image source = {0xFF000000, 0xFFFFFFFF, 0x00000000, 0xFF0000FF};
  const Image twice = platform::core::Resampled(BufferOf(source, 2, 2), 4, 4);
  const Image expected = {0xFF000000, 0xFF000000, 0xFFFFFFFF, 0xFFFFFFFF,  //
                          0xFF000000, 0xFF000000, 0xFFFFFFFF, 0xFFFFFFFF,  //
                          0x00000000, 0x00000000, 0xFF0000FF, 0xFF0000FF,  //
                          0x00000000, 0x00000000, 0xFF0000FF, 0xFF0000FF};
  EXPECT_EQ(twice, expected);
}

TEST(IconResampling, ReductionAveragesWhatEachPelCovers) {
  // A one-pel black line down the second column of white: halved, it is a grey column.
  Image source(16, 0xFFFFFFFF);
  for (int y = 0; y < 4; ++y) source[y * 4 + 1] = 0xFF000000;
  const Image half = platform::core::Resampled(BufferOf(source, 4, 4), 2, 2);
  EXPECT_EQ(half, (Image{0xFF808080, 0xFFFFFFFF, 0xFF808080, 0xFFFFFFFF}));
  // Three quarters: a reduction by a fraction keeps the cover of the whole (here: all opaque
  // white but the line's quarter of the area, which shows in the first column).
  const Image threeQuarters = platform::core::Resampled(BufferOf(source, 4, 4), 3, 3);
  for (int y = 0; y < 3; ++y) {
    EXPECT_EQ(threeQuarters[y * 3 + 0] >> 24, 0xFFu);
    EXPECT_LT(threeQuarters[y * 3 + 0] & 0xFF, 0xFFu) << "the line shows in the first column";
    EXPECT_EQ(threeQuarters[y * 3 + 2], 0xFFFFFFFFu);
  }
}

TEST(IconSizes, TheProgramsIconAtEverySize) {
  const PICTURE* icon = WinQueryProgramResources().pIcon;
  ASSERT_NE(icon, nullptr);
  const platform::core::IconSizes sizes(*icon);
  ASSERT_EQ(sizes.pixels().size(), 5u);
  for (std::size_t i = 0; i < sizes.pixels().size(); ++i) {
    const platform::host::PixelBuffer& image = sizes.pixels()[i];
    EXPECT_EQ(image.width, platform::core::IconSizes::kSizes[i]);
    EXPECT_EQ(image.height, image.width);
    // Transparent in the corners, opaque in the middle of an eye (a quarter across, half down).
    EXPECT_EQ(image.data[0] >> 24, 0u);
    EXPECT_EQ(image.data[(image.height / 2) * image.width + image.width / 4] >> 24, 0xFFu) << image.width;
  }
}

}  // namespace
