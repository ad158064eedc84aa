/*
 * Either source is enough, so a switch can turn an option on but not off.
 */
#include "frame/options_in_force.h"

#include "app/arguments.h"
#include "app/settings.h"

BOOL TransparencyInForce() { return (eyeoptions.fTransparent || fArgTransparent) ? TRUE : FALSE; }

BOOL RiseAboveInForce() { return (eyeoptions.fRiseAbove || fArgTop) ? TRUE : FALSE; }
