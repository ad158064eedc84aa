#pragma once

#include "platform/resources.h"

// Dialog 400: the Colors dialog.
extern const DLGTEMPLATE kColorsDialog;
