/*
 * Fills the live settings from the user profile, key by key: cb goes in as the buffer's size, and
 * its value after the query decides between stored data and defaults.
 */
#include "app/profile_records.h"

#include "app/settings.h"
#include "platform/profile.h"

void LoadSettingsRecords() {
  ULONG cb;

  // Nothing is put into the record before the query.
  cb = sizeof(WINDOWINFO);
  PrfQueryProfileData(HINI_USERPROFILE, pszProfileApp, pszKeyWindowInfo, &windowinfo, &cb);
  if (cb != sizeof(WINDOWINFO)) {
    // PlaceFrame takes a zero xRight or yTop as no stored place and uses the default one.
    windowinfo.rclRestore.xLeft = 0;
    windowinfo.rclRestore.yBottom = 0;
    windowinfo.rclRestore.xRight = 0;
    windowinfo.rclRestore.yTop = 0;
    windowinfo.xMinimize = -1;
    windowinfo.yMinimize = -1;
    windowinfo.flState = 0;
  }

  SetDefaultColors();
  cb = sizeof(EYECOLORS);
  PrfQueryProfileData(HINI_USERPROFILE, pszProfileApp, pszKeyColors, &eyecolors, &cb);
  // A shorter record may have overwritten some of the defaults set above, so they are set again.
  if (cb != sizeof(EYECOLORS)) SetDefaultColors();

  SetDefaultOptions();
  cb = sizeof(EYEOPTIONS);
  PrfQueryProfileData(HINI_USERPROFILE, pszProfileApp, pszKeyOptions, &eyeoptions, &cb);
  if (cb != sizeof(EYEOPTIONS)) SetDefaultOptions();

  BYTE bSmoothTracking = SMOOTH_TRACKING_OFF;
  cb = sizeof(BYTE);
  PrfQueryProfileData(HINI_USERPROFILE, pszProfileApp, pszKeySmoothTracking, &bSmoothTracking, &cb);
  fSmoothTracking = (cb == sizeof(BYTE) && bSmoothTracking == SMOOTH_TRACKING_ON) ? TRUE : FALSE;
}
