#pragma once

#include "platform/resources.h"

// Dialog 500: the Options dialog.
extern const DLGTEMPLATE kOptionsDialog;
