// Drawing the eyes into the off-screen image, and copying the image to the window.
#pragma once

#include "platform/types.h"

// For each eye, the part of the image that its latest redraw changed (right and top exclusive).
extern RECTL arclUpdate[2];

// Lays the eyes out when the image is not valid and draws the still picture of both eyes.
void ComposeEyes(HWND hwnd, HPS hps);
// Redraws one eye's moving parts towards the pointer (screen coordinates); FALSE when its pupil
// moved by less than 2 pels and nothing was drawn.
BOOL DrawEye(HWND hwnd, LONG iEye, const POINTL* pptlPointer, BOOL fForce);
// Sets the eyelid's arc parameters and colour in the image.
void SetEyelidAttrs();
// Copies the whole image to a presentation space with its lower-left corner at (0, 0).
void DrawEyesImage(HWND hwnd, HPS hpsTarget);
