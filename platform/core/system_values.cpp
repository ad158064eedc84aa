// System values: the screen from the host; the frame's metrics chosen here once for 96 dpi and
// given at the desktop's scale.
#include <cmath>

#include "platform/core/layer_instance.h"
#include "platform/window.h"

using namespace platform::core;

namespace {

// A value that does not depend on the screen's size, at 96 dpi; 0 for an unknown index.
LONG ValueAt96(SHORT iSysValue) {
  switch (iSysValue) {
    case SV_CXBORDER:
    case SV_CYBORDER: return 1;
    case SV_CXSIZEBORDER:
    case SV_CYSIZEBORDER: return 4;
    case SV_CXDLGFRAME:
    case SV_CYDLGFRAME: return 3;
    case SV_CYTITLEBAR: return 22;
    case SV_CXMINMAXBUTTON:
    case SV_CYMINMAXBUTTON: return 22;
    case SV_CYMENU: return 20;
    case SV_CXICON:
    case SV_CYICON: return 32;
    case SV_CXDBLCLK:
    case SV_CYDBLCLK: return 4;
    default: return 0;
  }
}

}  // namespace

LONG WinQuerySysValue(HWND, SHORT iSysValue) {
  Layer* layer = RunningLayer();
  const DisplayScale scale = layer ? layer->scale : DisplayScale();
  switch (iSysValue) {
    case SV_CXSCREEN: return layer ? layer->host().screenSize().cx : 0;
    case SV_CYSCREEN: return layer ? layer->host().screenSize().cy : 0;
    case SV_DBLCLKTIME: return 500;
    case SV_DESKTOPDPI: return std::lround(scale.dpi());
    default: return scale.Pels(ValueAt96(iSysValue));
  }
}
