#pragma once

#include "platform/resources.h"

// Dialog 300, the command-line help box.
extern const DLGTEMPLATE kHelpDialog;
