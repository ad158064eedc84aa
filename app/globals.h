// Application-wide handles and state, set during start-up unless noted.
#pragma once

#include "platform/types.h"
#include "platform/window.h"

extern HAB hab;          // anchor block of the thread
extern HWND hwndFrame;   // the frame window
extern HWND hwndClient;  // the eyes window: the frame's client, or a child of the desktop while the frame is hidden
extern PFNWP pfnOldFrameProc;  // the frame's procedure before subclassing
extern GINFOSEG* pGlobalInfo;  // the global information segment; its seconds time the blinks
extern BOOL fHookActive;       // set by the eyes window around its modal dialogs
extern BOOL fFrameHidden;      // set by HideFrame, cleared by ShowFrame
// The frame is hidden only because switch H hid it at start-up: it has not been shown since.
extern BOOL fFrameHiddenBySwitch;

// The frame's tracking limits, set by LoadProfile and again when the desktop's scale changes
// (SetTrackLimits); cxMaxTrack and cyMaxTrack are half the screen
// width and height.
extern SHORT cxMinTrack;
extern SHORT cxMaxTrack;
extern SHORT cyMaxTrack;
