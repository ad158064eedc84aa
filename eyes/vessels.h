// The blood vessels of a bloodshot eye: three curves around the pupil, each drawn as one smooth
// curve from its first point through the other six.
#pragma once

#include "platform/types.h"

inline constexpr int cVesselGroups = 3;
inline constexpr int cVesselPoints = 7;

// Around the eye's current pupil centre; x values are kept to the eyeball's limits.
void ComputeVesselPoints(LONG iEye, POINTL aptlVessel[cVesselGroups][cVesselPoints]);
