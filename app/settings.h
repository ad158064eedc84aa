// The three settings records, byte for byte as they are stored in the profile, and their live
// copies, and the smooth-following setting. The dialogs edit eyecolors, eyeoptions and
// fSmoothTracking in place; windowinfo is read only by the start-up placement.
#pragma once

#include <cstddef>

#include "platform/types.h"

#pragma pack(push, 1)

// The frame's placement. Coordinates are screen pels; readers use the low 16 bits of each.
struct WINDOWINFO {
  RECTL rclRestore;  // the frame's normal (restored) rectangle; present when xRight and yTop are non-zero
  SHORT xMinimize;   // icon position (QWS_XMINIMIZE), -1 when none
  SHORT yMinimize;   // (QWS_YMINIMIZE)
  ULONG flState;     // 0, WS_MINIMIZED or WS_MAXIMIZED
};

// Colour indexes of the seven eye parts.
struct EYECOLORS {
  LONG clrEyeliner;
  LONG clrEyeball;
  LONG clrIris;
  LONG clrPupil;
  LONG clrGleam;
  LONG clrEyelid;
  LONG clrBloodVessels;
};

struct EYEOPTIONS {
  BYTE bAppearanceLeft;  // 0 Alert, 1 Relaxed, 2 Drowsy
  BYTE bAppearanceRight;
  BOOL fHideAtStartup;
  BYTE bBlinkSeconds;  // 0 never; 10, 15, 20, 30, 40, 60; 255 random
  BOOL fWink;
  BOOL fBloodshot;
  BOOL fTransparent;
  BOOL fRiseAbove;
};

#pragma pack(pop)

static_assert(sizeof(WINDOWINFO) == 24);
static_assert(offsetof(WINDOWINFO, rclRestore) == 0 && offsetof(WINDOWINFO, xMinimize) == 16 &&
              offsetof(WINDOWINFO, yMinimize) == 18 && offsetof(WINDOWINFO, flState) == 20);
static_assert(sizeof(EYECOLORS) == 28);
static_assert(offsetof(EYECOLORS, clrEyeliner) == 0 && offsetof(EYECOLORS, clrEyeball) == 4 &&
              offsetof(EYECOLORS, clrIris) == 8 && offsetof(EYECOLORS, clrPupil) == 12 &&
              offsetof(EYECOLORS, clrGleam) == 16 && offsetof(EYECOLORS, clrEyelid) == 20 &&
              offsetof(EYECOLORS, clrBloodVessels) == 24);
static_assert(sizeof(EYEOPTIONS) == 13);
static_assert(offsetof(EYEOPTIONS, bAppearanceLeft) == 0 && offsetof(EYEOPTIONS, bAppearanceRight) == 1 &&
              offsetof(EYEOPTIONS, fHideAtStartup) == 2 && offsetof(EYEOPTIONS, bBlinkSeconds) == 4 &&
              offsetof(EYEOPTIONS, fWink) == 5 && offsetof(EYEOPTIONS, fBloodshot) == 7 &&
              offsetof(EYEOPTIONS, fTransparent) == 9 && offsetof(EYEOPTIONS, fRiseAbove) == 11);

extern WINDOWINFO windowinfo;
extern EYECOLORS eyecolors;
extern EYEOPTIONS eyeoptions;

// Whether the pupils follow the pointer between ticks as well. Stored as one byte under a key of
// its own, so that the options record keeps its size; the Options dialog edits it in place.
extern BOOL fSmoothTracking;

void SetDefaultColors();
void SetDefaultOptions();
