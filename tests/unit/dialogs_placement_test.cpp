// Where a dialog goes when it opens over the eyes, and the About box's centred picture.
#include <gtest/gtest.h>

#include "app/globals.h"
#include "dialogs/about_box.h"
#include "dialogs/place_dialog.h"
#include "tests/unit/core_test_support.h"

namespace {

// Checks where PlaceDialog puts a dialog that opens near the eyes window, and where ABOUTPROC puts
// the About box's picture on WM_INITDLG. Both run on plain test windows, which stand for the eyes,
// the dialog and the picture. Input also passes through the globals hwndClient, cxMaxTrack and
// cyMaxTrack, so these are set before the calls. The y axis points up and positions are lower-left
// corners.
struct PlacementCase {
  const char* what;
  RECTL eyes;         // screen
  POINTL dialogFrom;  // the 300 x 200 dialog's lower-left corner
  POINTL dialogTo;
};

class Placement : public coretest::CoreTest {};

TEST_F(Placement, DialogsMoveClearOfTheEyes) {
  // Both values are half the screen's size.
  cxMaxTrack = 320;  // a 640 x 480 screen
  cyMaxTrack = 240;
  // Below comes first, then above, left and right. Below puts the dialog's top at the eyes'
  // bottom: 350 - 200 = 150. Above starts one pel over the eyes: 180 + 1 = 181. Left gives 400 -
  // 300 = 100, right 340 + 1 = 341. A dialog that does not overlap the eyes vertically stays where
  // it is.
  const PlacementCase cases[] = {
      {"no room below, room above", {400, 100, 540, 180}, {0, 0}, {0, 181}},
      {"no vertical overlap", {400, 250, 540, 330}, {0, 0}, {0, 0}},
      {"no room above or below: left of the eyes", {400, 150, 540, 460}, {0, 0}, {100, 0}},
      {"no room on the left: right of the eyes", {200, 150, 340, 460}, {0, 0}, {341, 0}},
      {"no room on either side: the screen's left edge", {100, 150, 540, 460}, {0, 0}, {0, 0}},
      {"eyes partly below the screen", {400, -20, 540, 60}, {0, 0}, {0, 61}},
      {"bottom edges level: the dialog would cover the eyes", {400, 0, 540, 80}, {0, 0}, {0, 81}},
      {"room below", {400, 350, 540, 420}, {0, 300}, {0, 150}},
  };
  for (const PlacementCase& c : cases) {
    hwndClient = WinCreateWindow(HWND_DESKTOP, "Recorder", "", WS_VISIBLE, c.eyes.xLeft, c.eyes.yBottom,
                                 c.eyes.xRight - c.eyes.xLeft, c.eyes.yTop - c.eyes.yBottom, NULLHANDLE, HWND_TOP, 1,
                                 nullptr, nullptr);
    const HWND hwndDlg = WinCreateWindow(HWND_DESKTOP, "Recorder", "", WS_VISIBLE, c.dialogFrom.x, c.dialogFrom.y, 300,
                                         200, NULLHANDLE, HWND_TOP, 2, nullptr, nullptr);
    PlaceDialog(hwndDlg);
    SWP swp{};
    WinQueryWindowPos(hwndDlg, &swp);
    EXPECT_EQ(swp.x, c.dialogTo.x) << c.what;
    EXPECT_EQ(swp.y, c.dialogTo.y) << c.what;
    EXPECT_EQ(swp.cx, 300) << c.what;
    // Both windows go after each case, so the next one starts with its own eyes and dialog.
    WinDestroyWindow(hwndDlg);
    WinDestroyWindow(hwndClient);
  }
}

TEST_F(Placement, AboutBoxCentresItsPictureWhateverItsWidth) {
  cxMaxTrack = 320;
  cyMaxTrack = 240;
  hwndClient = WinCreateWindow(HWND_DESKTOP, "Recorder", "", WS_VISIBLE, 400, 300, 140, 100, NULLHANDLE, HWND_TOP, 1,
                               nullptr, nullptr);
  const HWND hwndDlg = WinCreateWindow(HWND_DESKTOP, "Recorder", "", WS_VISIBLE, 0, 0, 371, 150, NULLHANDLE, HWND_TOP,
                                       2, nullptr, nullptr);
  // The expected x is half the difference of the widths, truncated towards zero: (371 - 192) / 2 =
  // 89, and for a picture wider than the box (371 - 400) / 2 = -14.
  const struct {
    LONG cx;
    LONG x;
  } cases[] = {{192, 89}, {371, 0}, {400, -14}};
  for (const auto& c : cases) {
    const HWND hwndBitmap = WinCreateWindow(hwndDlg, "Recorder", "", WS_VISIBLE, 7, 93, c.cx, 64, hwndDlg, HWND_TOP,
                                            IDC_ABOUTBITMAP, nullptr, nullptr);
    // Called directly with the message, so no real dialog has to be loaded; the picture is found
    // by its id.
    ABOUTPROC(hwndDlg, WM_INITDLG, MPVOID, MPVOID);
    SWP swp{};
    WinQueryWindowPos(hwndBitmap, &swp);
    EXPECT_EQ(swp.x, c.x) << c.cx;
    EXPECT_EQ(swp.y, 93) << "keeps its height in the dialog";
    WinDestroyWindow(hwndBitmap);
  }
}

}  // namespace
