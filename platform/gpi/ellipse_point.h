// The point of an axis-aligned ellipse at a whole angle, rounded to the nearest pel. Arcs start and
// end on these points, and a program may move a shape along them.
#pragma once

#include "platform/types.h"

namespace platform::gpi {

// degrees counter-clockwise from the positive x axis; any whole number, taken modulo 360.
POINTL PointOnEllipse(POINTL center, LONG radiusX, LONG radiusY, LONG degrees);

}  // namespace platform::gpi
