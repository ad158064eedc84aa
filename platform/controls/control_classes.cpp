/*
 * Ties each built-in class name to its window procedure, class styles and window words in one
 * pass.
 */
#include "platform/controls/control_classes.h"

#include "platform/controls/control_ids.h"
#include "platform/controls/window_data.h"
#include "platform/core/toolkit.h"
#include "platform/window.h"

namespace platform::controls {

void RegisterControlClasses() {
  // WC_FRAME stands for the whole set: it is registered first below, so once it is known, later
  // calls, such as the one in each WinCreateDlg, return here.
  if (core::IsClassRegistered(WC_FRAME)) return;
  core::RegisterBuiltinClass(WC_FRAME, FrameWndProc, CS_FRAME | CS_CLIPCHILDREN, kFrameWords);
  core::RegisterBuiltinClass(WC_TITLEBAR, TitleBarWndProc, CS_SIZEREDRAW | CS_CLIPSIBLINGS, kStateWords);
  core::RegisterBuiltinClass(kMinMaxClass, MinMaxWndProc, CS_SIZEREDRAW | CS_CLIPSIBLINGS, kStateWords);
  core::RegisterBuiltinClass(WC_MENU, MenuWndProc, CS_SIZEREDRAW | CS_CLIPSIBLINGS | CS_SAVEBITS, kStateWords);
  core::RegisterBuiltinClass(WC_BUTTON, ButtonWndProc, CS_SIZEREDRAW | CS_CLIPSIBLINGS, kStateWords);
  core::RegisterBuiltinClass(WC_STATIC, StaticWndProc, CS_SIZEREDRAW | CS_CLIPSIBLINGS | CS_HITTEST | CS_SEETHROUGH, 0);
}

}  // namespace platform::controls
