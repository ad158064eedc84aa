// A window on the headless screen with the eyes' off-screen image, and ways to look at the image.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "app/arguments.h"
#include "app/globals.h"
#include "app/settings.h"
#include "eyes/drawing.h"
#include "eyes/image.h"
#include "eyes/layout.h"
#include "platform/graphics.h"
#include "platform/window.h"

namespace eyes_test {

// The pels of an image, lower-left origin like the window, colours as 0xRRGGBB.
class Pels {
 public:
  Pels(LONG cx, LONG cy) : cx_(cx), cy_(cy), pels_(static_cast<size_t>(cx) * cy) {}
  LONG cx() const { return cx_; }
  LONG cy() const { return cy_; }
  std::uint32_t at(LONG x, LONG y) const { return pels_[static_cast<size_t>(y) * cx_ + x]; }
  std::uint32_t& at(LONG x, LONG y) { return pels_[static_cast<size_t>(y) * cx_ + x]; }

 private:
  LONG cx_;
  LONG cy_;
  std::vector<std::uint32_t> pels_;
};

class EyesWindowTest : public ::testing::Test {
 protected:
  static constexpr POINTL kWindowOrigin = {300, 200};  // screen position of the eyes window

  void SetUp() override;
  void TearDown() override;

  // Makes (or re-sizes) the eyes window, without an image.
  void SizeWindowWithoutImage(LONG cx, LONG cy);
  // Makes (or re-sizes) the eyes window and, as its WM_SIZE does, a new image for it.
  void SizeWindow(LONG cx, LONG cy);
  // The default colours and options, nothing forced from the command line.
  void ResetSettings();

  // A pointer position in window coordinates, as the screen position DrawEye expects.
  static POINTL Screen(POINTL ptlWindow) { return {ptlWindow.x + kWindowOrigin.x, ptlWindow.y + kWindowOrigin.y}; }

  void Compose() { ComposeEyes(hwnd_, hpsMemory); }
  BOOL Draw(LONG iEye, POINTL ptlScreen, BOOL fForce = FALSE) { return DrawEye(hwnd_, iEye, &ptlScreen, fForce); }
  void DrawBoth(POINTL ptlScreen, BOOL fForce = FALSE) {
    Draw(0, ptlScreen, fForce);
    Draw(1, ptlScreen, fForce);
  }

  // What the image holds now: copied to the window and read back from the screen.
  Pels Image();
  // What a colour index looks like on the screen.
  std::uint32_t ColorOf(LONG clr);
  // The pels of the screen around the window (a frame of `margin` pels).
  Pels ScreenAround(LONG margin);

  // The desktop's scale the window system starts at; a fixture may set another in its constructor.
  double desktopDpi_ = 96;
  HAB hab_ = NULLHANDLE;
  HMQ hmq_ = NULLHANDLE;
  HWND hwnd_ = NULLHANDLE;
  LONG cx_ = 0;
  LONG cy_ = 0;

 private:
  std::map<LONG, std::uint32_t> colors_;
};

// Inside the ellipse with the given centre and radii grown by `margin` pels.
inline bool InEllipse(POINTL ptl, POINTL center, LONG p, LONG q, LONG margin = 0) {
  const double dx = static_cast<double>(ptl.x - center.x) / (p + margin);
  const double dy = static_cast<double>(ptl.y - center.y) / (q + margin);
  return dx * dx + dy * dy <= 1.0;
}

}  // namespace eyes_test
