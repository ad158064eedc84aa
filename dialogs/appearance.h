// The three looks of the eyes, as the Options and Colors dialogs set them: both eyes at once, shown
// at once in the eyes window.
#pragma once

#include "platform/types.h"

// Lids up: the image is recomposed and both eyes redrawn.
void SetAppearanceAlert();
// Lids half down: painted over the image as it is, unless fFullRedraw or the eyes were Drowsy,
// when the image is recomposed first.
void SetAppearanceRelaxed(BOOL fFullRedraw);
// Lids low: painted over the image as it is.
void SetAppearanceDrowsy();
