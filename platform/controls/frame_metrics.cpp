/*
 * Turns a frame's creation flags into its border and title row sizes, reading the desktop's system
 * values afresh on each call.
 */
#include "platform/controls/frame_metrics.h"

#include "platform/window.h"

namespace platform::controls {

FrameMetrics FrameMetricsFor(ULONG fcf) {
  FrameMetrics m;
  SHORT cxIndex = 0;
  SHORT cyIndex = 0;
  // The first border flag found wins, in the order sizing, dialog, thin; with none the border
  // stays 0.
  if (fcf & FCF_SIZEBORDER) {
    cxIndex = SV_CXSIZEBORDER;
    cyIndex = SV_CYSIZEBORDER;
  } else if (fcf & FCF_DLGBORDER) {
    cxIndex = SV_CXDLGFRAME;
    cyIndex = SV_CYDLGFRAME;
  } else if (fcf & FCF_BORDER) {
    cxIndex = SV_CXBORDER;
    cyIndex = SV_CYBORDER;
  }
  if (cxIndex != 0) {
    m.cxBorder = WinQuerySysValue(HWND_DESKTOP, cxIndex);
    m.cyBorder = WinQuerySysValue(HWND_DESKTOP, cyIndex);
  }
  // A single one of these controls is enough to give the row its full height.
  if (fcf & (FCF_TITLEBAR | FCF_SYSMENU | FCF_MINMAX)) m.cyTitle = WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR);
  // The system-menu button is square.
  if (fcf & FCF_SYSMENU) m.cxSysMenu = m.cyTitle;
  const LONG buttons = ((fcf & FCF_MINBUTTON) ? 1 : 0) + ((fcf & FCF_MAXBUTTON) ? 1 : 0);
  m.cxMinMax = buttons * WinQuerySysValue(HWND_DESKTOP, SV_CXMINMAXBUTTON);
  return m;
}

}  // namespace platform::controls
