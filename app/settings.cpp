#include "app/settings.h"

#include <bit>

#include "platform/graphics.h"

// The records are stored as they lie in memory, so the program is for little-endian machines.
static_assert(std::endian::native == std::endian::little);

WINDOWINFO windowinfo;
EYECOLORS eyecolors;
EYEOPTIONS eyeoptions;
BOOL fSmoothTracking;

void SetDefaultColors() {
  eyecolors.clrEyeliner = CLR_BLACK;
  eyecolors.clrEyeball = CLR_WHITE;
  eyecolors.clrIris = CLR_DARKBLUE;
  eyecolors.clrPupil = CLR_BLACK;
  eyecolors.clrGleam = CLR_WHITE;
  eyecolors.clrEyelid = CLR_DARKGRAY;
  eyecolors.clrBloodVessels = CLR_RED;
}

void SetDefaultOptions() {
  eyeoptions.bAppearanceLeft = 0;
  eyeoptions.bAppearanceRight = 0;
  eyeoptions.fHideAtStartup = 0;
  eyeoptions.bBlinkSeconds = 30;
  eyeoptions.fWink = 0;
  eyeoptions.fBloodshot = 0;
  eyeoptions.fTransparent = 0;
  eyeoptions.fRiseAbove = 0;
}
