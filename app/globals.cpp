/*
 * Defines the state the modules share; static storage starts it zeroed.
 */
#include "app/globals.h"

HAB hab;
HWND hwndFrame;
HWND hwndClient;
PFNWP pfnOldFrameProc;
GINFOSEG* pGlobalInfo;
BOOL fHookActive;
BOOL fFrameHidden;
BOOL fFrameHiddenBySwitch;

SHORT cxMinTrack;
SHORT cxMaxTrack;
SHORT cyMaxTrack;
