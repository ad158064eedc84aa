// Who the program is, for what the window system says and shows of it and where it keeps its
// profile. A program compiles its identity into its executable with its resources, so that it is
// there before anything runs; a program without one is called "the program".
#pragma once

#include "platform/types.h"

struct PROGRAMIDENTITY {
  PCSZ pszName;           // how messages name it
  PCSZ pszWindowName;     // the desktop's instance name of its windows (X11: WM_CLASS's first part)
  PCSZ pszWindowClass;    // the desktop's class of its windows (X11: WM_CLASS's second part)
  PCSZ pszProfileFolder;  // the folder of its profile in the user's configuration folder
  PCSZ pszVersion;
};

const PROGRAMIDENTITY& WinQueryProgramIdentity();
