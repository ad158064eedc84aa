// What the program may ask about the desktop it runs on.
#include "platform/core/layer_instance.h"
#include "platform/display.h"

bool WinQueryDesktopLost() {
  platform::core::Layer* layer = platform::core::CurrentLayer();
  return layer && layer->desktopLost;
}
