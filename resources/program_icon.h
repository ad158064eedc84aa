/*
 * Declares the icon picture that the resource table points to.
 */
#pragma once

#include "platform/resources.h"

extern const PICTURE kProgramIcon;
