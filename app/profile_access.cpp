#include "app/profile_access.h"

#include "app/globals.h"
#include "app/profile_records.h"
#include "app/settings.h"
#include "app/track_limits.h"
#include "app/window_info.h"
#include "platform/profile.h"
#include "platform/window.h"

const EYECOLORS* peyecolorsConfirmed = &eyecolors;
const EYEOPTIONS* peyeoptionsConfirmed = &eyeoptions;
const BOOL* pfSmoothTrackingConfirmed = &fSmoothTracking;
BOOL fSaveFailed = FALSE;

void LoadProfile() {
  SetTrackLimits();

  LoadSettingsRecords();
}

void SaveProfile() {
  // A save while the user has the frame hidden makes the next run start hidden; the live option
  // keeps the user's own choice, which the Options dialog shows. A frame that switch H hid is not
  // the user's choice: arguments are not remembered.
  EYEOPTIONS eyeoptionsStored = *peyeoptionsConfirmed;
  if (fFrameHidden && !fFrameHiddenBySwitch) eyeoptionsStored.fHideAtStartup = 1;

  RECTL rclFrame;
  WinQueryWindowRect(hwndFrame, &rclFrame);
  POINTL aptl[2] = {{rclFrame.xLeft, rclFrame.yBottom}, {rclFrame.xRight, rclFrame.yTop}};
  WinMapWindowPoints(hwndFrame, HWND_DESKTOP, aptl, 2);
  rclFrame = RECTL{aptl[0].x, aptl[0].y, aptl[1].x, aptl[1].y};

  WINDOWINFO windowinfoNew;
  BuildWindowInfo(&windowinfoNew, &rclFrame, WinQueryWindowULong(hwndFrame, QWL_STYLE),
                  WinQueryWindowUShort(hwndFrame, QWS_XRESTORE), WinQueryWindowUShort(hwndFrame, QWS_YRESTORE),
                  WinQueryWindowUShort(hwndFrame, QWS_CXRESTORE), WinQueryWindowUShort(hwndFrame, QWS_CYRESTORE),
                  WinQueryWindowUShort(hwndFrame, QWS_XMINIMIZE), WinQueryWindowUShort(hwndFrame, QWS_YMINIMIZE));

  // The three records reach the profile together, in one replacement of the file: a save that is
  // killed leaves them all from one moment.
  PrfOpenWriteBatch(HINI_USERPROFILE);
  BOOL fSaved =
      PrfWriteProfileData(HINI_USERPROFILE, pszProfileApp, pszKeyWindowInfo, &windowinfoNew, sizeof(WINDOWINFO));
  fSaved &= PrfWriteProfileData(HINI_USERPROFILE, pszProfileApp, pszKeyColors, peyecolorsConfirmed, sizeof(EYECOLORS));
  fSaved &= PrfWriteProfileData(HINI_USERPROFILE, pszProfileApp, pszKeyOptions, &eyeoptionsStored, sizeof(EYEOPTIONS));
  BYTE bSmoothTracking = *pfSmoothTrackingConfirmed ? SMOOTH_TRACKING_ON : SMOOTH_TRACKING_OFF;
  fSaved &= PrfWriteProfileData(HINI_USERPROFILE, pszProfileApp, pszKeySmoothTracking, &bSmoothTracking, sizeof(BYTE));
  fSaved &= PrfCommitWriteBatch(HINI_USERPROFILE);
  if (!fSaved) fSaveFailed = TRUE;
}
