#pragma once

#include "platform/resources.h"

// The colour table of the program's pictures, in entry order.
extern const RGB2 kPictureColors[16];
