#pragma once

#include "platform/resources.h"

// Dialog 600, the box that says the settings cannot be saved.
extern const DLGTEMPLATE kSaveFailedDialog;
