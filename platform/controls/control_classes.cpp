#include "platform/controls/control_classes.h"

#include "platform/controls/control_ids.h"
#include "platform/controls/window_data.h"
#include "platform/window.h"

namespace platform::controls {

void RegisterControlClasses(HAB hab) {
  WinRegisterClass(hab, WC_FRAME, FrameWndProc, CS_FRAME | CS_CLIPCHILDREN, kStateWords);
  WinRegisterClass(hab, WC_TITLEBAR, TitleBarWndProc, CS_SIZEREDRAW | CS_CLIPSIBLINGS, kStateWords);
  WinRegisterClass(hab, kMinMaxClass, MinMaxWndProc, CS_SIZEREDRAW | CS_CLIPSIBLINGS, kStateWords);
  WinRegisterClass(hab, WC_MENU, MenuWndProc, CS_SIZEREDRAW | CS_CLIPSIBLINGS | CS_SAVEBITS, kStateWords);
}

}  // namespace platform::controls
