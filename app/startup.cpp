/*
 * Carries the program from start to end through StartUp, RunMessageLoop and ShutDown, called in
 * that order. They share hab, hmq and the window handles that StartUp sets.
 */
#include "app/startup.h"

#include "app/add_switch_entry.h"
#include "app/arguments.h"
#include "app/globals.h"
#include "app/input_hook.h"
#include "app/place_frame.h"
#include "app/profile_access.h"
#include "eyes/eyes_window.h"
#include "frame/frame_subclass.h"
#include "frame/hide_show.h"
#include "platform/base.h"
#include "platform/window.h"

// The queue lives from start-up to the end of the run; only this module uses it.
static HMQ hmq;

void StartUp(int argc, char* argv[]) {
  hab = WinInitialize(0);
  hmq = WinCreateMsgQueue(hab, 0);

  // Comes after the queue is created because "?" opens a dialog, which needs one.
  ParseArguments(argc, argv);

  SEL selGlobalSeg;
  SEL selLocalSeg;
  DosGetInfoSeg(&selGlobalSeg, &selLocalSeg);
  pGlobalInfo = MAKEPGINFOSEG(selGlobalSeg);

  // Must precede PlaceFrame, which reads windowinfo and the tracking limits set here.
  LoadProfile();

  WinRegisterClass(hab, "Eyes", EYESPROC, CS_SIZEREDRAW | CS_CLIPSIBLINGS, 0);

  ULONG flCreate = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER | FCF_MINBUTTON;
  hwndFrame = WinCreateStdWindow(HWND_DESKTOP, 0, &flCreate, "Eyes", "", 0, NULLHANDLE, 255, &hwndClient);
  WinSetWindowText(hwndFrame, "Glinter");

  PlaceFrame();
  SubclassFrame();
  AddSwitchEntry();
  RequestHideAtStartUp();

  WinSetHook(hab, hmq, HK_INPUT, INPUTHOOK, NULLHANDLE);
}

void RunMessageLoop() {
  QMSG qmsg;
  while (WinGetMsg(hab, &qmsg, NULLHANDLE, 0, 0)) {
    WinDispatchMsg(hab, &qmsg);
  }
}

void ShutDown() {
  // The hook ends with the queue.
  WinDestroyWindow(hwndFrame);
  // Teardown runs backwards: the window goes before its queue, and the queue before the anchor
  // block it was created with.
  WinDestroyMsgQueue(hmq);
  WinTerminate(hab);
}
