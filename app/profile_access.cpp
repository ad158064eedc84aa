#include "app/profile_access.h"

#include "app/globals.h"
#include "app/profile_records.h"
#include "app/settings.h"
#include "app/window_info.h"
#include "platform/profile.h"
#include "platform/window.h"

const EYECOLORS* peyecolorsConfirmed = &eyecolors;
const EYEOPTIONS* peyeoptionsConfirmed = &eyeoptions;
const BOOL* pfSmoothTrackingConfirmed = &fSmoothTracking;
BOOL fSaveFailed = FALSE;

void LoadProfile() {
  cyMaxTrack = static_cast<SHORT>(WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN) / 2);
  cxMaxTrack = static_cast<SHORT>(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN) / 2);
  cxMinTrack = static_cast<SHORT>(WinQuerySysValue(HWND_DESKTOP, SV_CXMINMAXBUTTON) * 2);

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

  BOOL fSaved =
      PrfWriteProfileData(HINI_USERPROFILE, pszProfileApp, pszKeyWindowInfo, &windowinfoNew, sizeof(WINDOWINFO));
  fSaved &= PrfWriteProfileData(HINI_USERPROFILE, pszProfileApp, pszKeyColors, peyecolorsConfirmed, sizeof(EYECOLORS));
  fSaved &= PrfWriteProfileData(HINI_USERPROFILE, pszProfileApp, pszKeyOptions, &eyeoptionsStored, sizeof(EYEOPTIONS));
  BYTE bSmoothTracking = *pfSmoothTrackingConfirmed ? SMOOTH_TRACKING_ON : SMOOTH_TRACKING_OFF;
  fSaved &= PrfWriteProfileData(HINI_USERPROFILE, pszProfileApp, pszKeySmoothTracking, &bSmoothTracking, sizeof(BYTE));
  if (!fSaved) fSaveFailed = TRUE;
}
