/*
 * Turns a key symbol and modifier state into the host's key input. The symbol is looked up twice,
 * once as a named key and once as a code point, and a symbol that yields neither is dropped.
 * Modifier flags come from the state alone, not from the symbol.
 */
#include "platform/host/x11/key_translation.h"

#include <X11/keysym.h>

namespace platform::host::x11 {
namespace {

Key KeyOf(KeySym symbol, unsigned state) {
  switch (symbol) {
    // Shift+Tab can arrive as plain Tab with the shift bit or as ISO_Left_Tab; both give BackTab.
    case XK_Tab: return (state & ShiftMask) ? Key::BackTab : Key::Tab;
    case XK_ISO_Left_Tab: return Key::BackTab;
    case XK_Return: return Key::Newline;
    case XK_KP_Enter: return Key::Enter;
    case XK_Escape: return Key::Esc;
    case XK_space: return Key::Space;
    case XK_BackSpace: return Key::Backspace;
    case XK_Delete:
    case XK_KP_Delete: return Key::Delete;
    case XK_Left:
    case XK_KP_Left: return Key::Left;
    case XK_Right:
    case XK_KP_Right: return Key::Right;
    case XK_Up:
    case XK_KP_Up: return Key::Up;
    case XK_Down:
    case XK_KP_Down: return Key::Down;
    case XK_Home:
    case XK_KP_Home: return Key::Home;
    case XK_End:
    case XK_KP_End: return Key::End;
    case XK_Page_Up:
    case XK_KP_Page_Up: return Key::PageUp;
    case XK_Page_Down:
    case XK_KP_Page_Down: return Key::PageDown;
    case XK_Shift_L:
    case XK_Shift_R: return Key::Shift;
    case XK_Control_L:
    case XK_Control_R: return Key::Ctrl;
    case XK_Alt_L:
    case XK_Alt_R:
    case XK_Meta_L:
    case XK_Meta_R:
    case XK_ISO_Level3_Shift: return Key::Alt;
    default: break;
  }
  // Relies on Key::F1 to Key::F10 being consecutive: XK_F3 is XK_F1 + 2, so it gives Key::F1 + 2.
  // F11 and above fall through to Character and, having no code point, are dropped by
  // TranslateKey.
  if (symbol >= XK_F1 && symbol <= XK_F10) return static_cast<Key>(static_cast<int>(Key::F1) + (symbol - XK_F1));
  return Key::Character;
}

// Latin-1 key symbols are their own code points; others carry theirs with 0x01000000 added.
char32_t Character(KeySym symbol) {
  // The gaps leave out the control codes 0x00-0x1F and 0x7F-0x9F.
  if ((symbol >= 0x20 && symbol <= 0x7E) || (symbol >= 0xA0 && symbol <= 0xFF)) return static_cast<char32_t>(symbol);
  // For example, 0x01000416 gives U+0416. A result of 0 means no character.
  if (symbol >= 0x01000100 && symbol <= 0x0110FFFF) return static_cast<char32_t>(symbol - 0x01000000);
  return 0;
}

}  // namespace

std::optional<KeyInput> TranslateKey(KeySym symbol, unsigned state, bool up) {
  KeyInput key;
  key.key = KeyOf(symbol, state);
  key.ch = Character(symbol);
  // Named keys such as Left pass with ch 0; Space carries both its key and 0x20.
  if (key.key == Key::Character && key.ch == 0) return std::nullopt;
  if (state & ShiftMask) key.modifiers |= kShift;
  if (state & ControlMask) key.modifiers |= kCtrl;
  if (state & Mod1Mask) key.modifiers |= kAlt;
  key.up = up;
  return key;
}

}  // namespace platform::host::x11
