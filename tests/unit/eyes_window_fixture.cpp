/*
 * Gives each test a fresh window system on a headless screen and judges drawing by the colours
 * that reach that screen. SetUp installs the host before WinInitialize, then makes the queue and
 * the window class; sizing makes the window at a fixed origin, and Image copies the eyes' image
 * there and reads the pels back through the host. The image itself lives in program globals such
 * as hpsMemory, so TearDown releases and clears them before the window system ends.
 */
#include "tests/unit/eyes_window_fixture.h"

#include <memory>

#include "platform/host/headless/headless_host.h"
#include "platform/core/layer.h"

namespace eyes_test {

namespace {

constexpr SIZEL kScreen = {1024, 768};
constexpr RECTL kPaletteRect = {0, 0, 4, 4};  // a small window where colours are shown for reference

// The pels of a rectangle of the screen, bottom row first, colours without alpha.
Pels ReadScreen(const RECTL& rcl) {
  Pels pels(rcl.xRight - rcl.xLeft, rcl.yTop - rcl.yBottom);
  if (pels.cx() <= 0 || pels.cy() <= 0) {
    return pels;
  }
  std::vector<std::uint32_t> rows(static_cast<size_t>(pels.cx()) * pels.cy());
  platform::host::PixelBuffer out{rows.data(), pels.cx(), pels.cy(), pels.cx() * 4};
  EXPECT_TRUE(platform::core::CurrentHost()->readScreen({rcl.xLeft, rcl.yBottom, pels.cx(), pels.cy()}, out));
  for (LONG row = 0; row < pels.cy(); row++) {
    for (LONG x = 0; x < pels.cx(); x++) {
      // The buffer holds the top row first, while Pels counts y from the bottom: with cy 4, buffer
      // row 0 goes to y 3.
      pels.at(x, pels.cy() - 1 - row) = rows[static_cast<size_t>(row) * pels.cx() + x] & 0x00FFFFFF;
    }
  }
  return pels;
}

}  // namespace

void EyesWindowTest::SetUp() {
  auto host = std::make_unique<platform::host::headless::HeadlessHost>(kScreen);
  host->setDesktopDpi(desktopDpi_);
  ASSERT_TRUE(platform::core::InstallHost(std::move(host)));
  hab_ = WinInitialize(0);
  ASSERT_NE(hab_, NULLHANDLE);
  hab = hab_;
  hmq_ = WinCreateMsgQueue(hab_, 0);
  ASSERT_NE(hmq_, NULLHANDLE);
  ASSERT_TRUE(WinRegisterClass(hab_, "EyesTest", WinDefWindowProc, 0, 0));
  ResetSettings();
}

void EyesWindowTest::TearDown() {
  // The image outlives windows in the program; here it must not outlive the window system.
  if (hpsMemory != NULLHANDLE) {
    // The presentation space goes before the bitmap, because GpiDeleteBitmap fails on a bitmap
    // still selected into one.
    GpiDestroyPS(hpsMemory);
    DevCloseDC(hdcMemory);
    GpiDeleteBitmap(hbmMemory);
  }
  hpsMemory = NULLHANDLE;
  hdcMemory = NULLHANDLE;
  hbmMemory = NULLHANDLE;
  sizlMemory = {0, 0};
  fImageValid = FALSE;
  arclUpdate[0] = arclUpdate[1] = {0, 0, 0, 0};
  WinDestroyMsgQueue(hmq_);
  WinTerminate(hab_);
  hab = NULLHANDLE;
  ResetSettings();
}

void EyesWindowTest::ResetSettings() {
  SetDefaultColors();
  SetDefaultOptions();
  fFrameHidden = FALSE;
  fArgBloodshot = FALSE;
  fArgTransparent = FALSE;
}

void EyesWindowTest::SizeWindowWithoutImage(LONG cx, LONG cy) {
  cx_ = cx;
  cy_ = cy;
  if (hwnd_ == NULLHANDLE) {
    hwnd_ = WinCreateWindow(HWND_DESKTOP, "EyesTest", "", WS_VISIBLE, kWindowOrigin.x, kWindowOrigin.y, cx, cy,
                            NULLHANDLE, HWND_TOP, 0, nullptr, nullptr);
    ASSERT_NE(hwnd_, NULLHANDLE);
  } else {
    // With SWP_SIZE alone the zero position is ignored, so the window stays at kWindowOrigin,
    // where Image and Screen expect it.
    ASSERT_TRUE(WinSetWindowPos(hwnd_, NULLHANDLE, 0, 0, cx, cy, SWP_SIZE));
  }
}

void EyesWindowTest::SizeWindow(LONG cx, LONG cy) {
  SizeWindowWithoutImage(cx, cy);
  HPS hps = WinGetPS(hwnd_);
  ASSERT_NE(hps, NULLHANDLE);
  CreateMemoryBitmap(hwnd_, hps);
  InvalidateEyes(hwnd_, FALSE);
  WinReleasePS(hps);
}

Pels EyesWindowTest::Image() {
  HPS hps = WinGetPS(hwnd_);
  EXPECT_NE(hps, NULLHANDLE);
  DrawEyesImage(hwnd_, hps);
  WinReleasePS(hps);
  return ReadScreen({kWindowOrigin.x, kWindowOrigin.y, kWindowOrigin.x + cx_, kWindowOrigin.y + cy_});
}

// Fills a small window with the colour and reads back a pel inside it, so the answer has gone
// through the same path as the image. Answers are kept in colors_, one lookup per index for the
// fixture's life.
std::uint32_t EyesWindowTest::ColorOf(LONG clr) {
  if (auto known = colors_.find(clr); known != colors_.end()) {
    return known->second;
  }
  HWND hwndPalette = WinCreateWindow(HWND_DESKTOP, "EyesTest", "", WS_VISIBLE, kPaletteRect.xLeft, kPaletteRect.yBottom,
                                     kPaletteRect.xRight, kPaletteRect.yTop, NULLHANDLE, HWND_TOP, 0, nullptr, nullptr);
  HPS hps = WinGetPS(hwndPalette);
  RECTL rcl = {0, 0, kPaletteRect.xRight, kPaletteRect.yTop};
  WinFillRect(hps, &rcl, clr);
  WinReleasePS(hps);
  const std::uint32_t pel = ReadScreen(kPaletteRect).at(1, 1);
  WinDestroyWindow(hwndPalette);
  colors_[clr] = pel;
  return pel;
}

// With a margin of 10, a 100 x 80 window gives 120 x 100 pels, and the window's own (0, 0) is at
// (10, 10).
Pels EyesWindowTest::ScreenAround(LONG margin) {
  return ReadScreen({kWindowOrigin.x - margin, kWindowOrigin.y - margin, kWindowOrigin.x + cx_ + margin,
                     kWindowOrigin.y + cy_ + margin});
}

}  // namespace eyes_test
