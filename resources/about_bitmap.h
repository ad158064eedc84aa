#pragma once

#include "platform/resources.h"

// Bitmap 260: the picture of the About box.
extern const PICTURE kAboutBitmap;
