#pragma once

#include "platform/resources.h"

// Dialog 256, the About box.
extern const DLGTEMPLATE kAboutDialog;
