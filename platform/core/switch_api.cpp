// The switch list. The entries stay in the layer; the host lists the entry's window in its task
// bar while that window is top-level (it is handed over again when the window becomes top-level).
#include "platform/core/layer_instance.h"
#include "platform/core/window_lifecycle.h"
#include "platform/window.h"

using namespace platform::core;

HSWITCH WinAddSwitchEntry(const SWCNTRL* pswctl) {
  Layer* layer = RunningLayer();
  if (!layer || !pswctl) return NULLHANDLE;
  HSWITCH handle = layer->switches.add(*pswctl);
  SyncTaskbar(*layer, pswctl->hwnd);
  return handle;
}

// 0 on success, 1 for an unknown entry.
USHORT WinRemoveSwitchEntry(HSWITCH hsw) {
  Layer* layer = RunningLayer();
  if (!layer) return 1;
  std::vector<SWCNTRL> before = layer->switches.entries();
  if (!layer->switches.remove(hsw)) return 1;
  for (const SWCNTRL& entry : before) {
    Window* w = layer->windows.findOwn(entry.hwnd);
    if (w && w->surface && layer->switches.entriesOf(entry.hwnd).empty())
      layer->host().setTaskbarEntry(w->surface, false, "");
  }
  return 0;
}
