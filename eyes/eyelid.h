// Where an eye's eyelid disc sits in its current appearance.
#pragma once

#include "platform/types.h"

// FALSE when no pupil has been placed since the layout. Otherwise the centre of the disc, raised
// so that its lowest point stays above the pupil centre. Callers draw it only for an eye whose
// appearance is not Alert.
BOOL QueryEyelidCenter(LONG iEye, POINTL* pptlCenter);
