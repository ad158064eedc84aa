#include "platform/host/x11/key_translation.h"

#include <X11/keysym.h>

#include "platform/window.h"

namespace platform::host::x11 {
namespace {

USHORT VirtualKey(KeySym symbol, unsigned state) {
  switch (symbol) {
    case XK_Tab: return (state & ShiftMask) ? VK_BACKTAB : VK_TAB;
    case XK_ISO_Left_Tab: return VK_BACKTAB;
    case XK_Return: return VK_NEWLINE;
    case XK_KP_Enter: return VK_ENTER;
    case XK_Escape: return VK_ESC;
    case XK_space: return VK_SPACE;
    case XK_BackSpace: return VK_BACKSPACE;
    case XK_Delete:
    case XK_KP_Delete: return VK_DELETE;
    case XK_Left:
    case XK_KP_Left: return VK_LEFT;
    case XK_Right:
    case XK_KP_Right: return VK_RIGHT;
    case XK_Up:
    case XK_KP_Up: return VK_UP;
    case XK_Down:
    case XK_KP_Down: return VK_DOWN;
    case XK_Home:
    case XK_KP_Home: return VK_HOME;
    case XK_End:
    case XK_KP_End: return VK_END;
    case XK_Page_Up:
    case XK_KP_Page_Up: return VK_PAGEUP;
    case XK_Page_Down:
    case XK_KP_Page_Down: return VK_PAGEDOWN;
    case XK_Shift_L:
    case XK_Shift_R: return VK_SHIFT;
    case XK_Control_L:
    case XK_Control_R: return VK_CTRL;
    case XK_Alt_L:
    case XK_Alt_R:
    case XK_Meta_L:
    case XK_Meta_R:
    case XK_ISO_Level3_Shift: return VK_ALT;
    default: break;
  }
  if (symbol >= XK_F1 && symbol <= XK_F10) return static_cast<USHORT>(VK_F1 + (symbol - XK_F1));
  return 0;
}

// Latin-1 key symbols are their own code points; others carry theirs with 0x01000000 added.
char32_t Character(KeySym symbol) {
  if ((symbol >= 0x20 && symbol <= 0x7E) || (symbol >= 0xA0 && symbol <= 0xFF)) return static_cast<char32_t>(symbol);
  if (symbol >= 0x01000100 && symbol <= 0x0110FFFF) return static_cast<char32_t>(symbol - 0x01000000);
  return 0;
}

}  // namespace

std::optional<KeyInput> TranslateKey(KeySym symbol, unsigned state, bool up) {
  KeyInput key;
  key.vkey = VirtualKey(symbol, state);
  key.ch = Character(symbol);
  if (key.vkey == 0 && key.ch == 0) return std::nullopt;
  if (state & ShiftMask) key.modifiers |= KC_SHIFT;
  if (state & ControlMask) key.modifiers |= KC_CTRL;
  if (state & Mod1Mask) key.modifiers |= KC_ALT;
  key.up = up;
  return key;
}

}  // namespace platform::host::x11
