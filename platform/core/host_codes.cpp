/*
 * Translates the host's key and modifier codes into the window system's, and tracking flags back
 * into the host's edges. The functions keep no state and drop bits they have no counterpart for.
 * PostKey builds WM_CHAR from the first two and adds the character, virtual key and key-up flags
 * itself.
 */
#include "platform/core/host_codes.h"

#include "platform/window.h"

namespace platform::core {

USHORT VirtualKeyOf(host::Key key) {
  using host::Key;
  switch (key) {
    case Key::Character: return 0;
    case Key::Tab: return VK_TAB;
    case Key::BackTab: return VK_BACKTAB;
    case Key::Newline: return VK_NEWLINE;
    case Key::Enter: return VK_ENTER;
    case Key::Esc: return VK_ESC;
    case Key::Space: return VK_SPACE;
    case Key::Backspace: return VK_BACKSPACE;
    case Key::Delete: return VK_DELETE;
    case Key::Left: return VK_LEFT;
    case Key::Right: return VK_RIGHT;
    case Key::Up: return VK_UP;
    case Key::Down: return VK_DOWN;
    case Key::Home: return VK_HOME;
    case Key::End: return VK_END;
    case Key::PageUp: return VK_PAGEUP;
    case Key::PageDown: return VK_PAGEDOWN;
    case Key::Shift: return VK_SHIFT;
    case Key::Ctrl: return VK_CTRL;
    case Key::Alt: return VK_ALT;
    // Keys without a case of their own go on to the range check: F3 gives VK_F1 + 2, and a key
    // outside F1 to F10 gives 0.
    default: break;
  }
  // The function keys follow each other in both.
  if (key >= Key::F1 && key <= Key::F10)
    return static_cast<USHORT>(VK_F1 + (static_cast<int>(key) - static_cast<int>(Key::F1)));
  return 0;
}

USHORT KeyFlagsOf(unsigned modifiers) {
  USHORT fs = 0;
  if (modifiers & host::kShift) fs |= KC_SHIFT;
  if (modifiers & host::kCtrl) fs |= KC_CTRL;
  if (modifiers & host::kAlt) fs |= KC_ALT;
  return fs;
}

// Edges combine: TF_LEFT with TF_TOP gives both bits, a corner.
unsigned EdgesOf(USHORT trackFlags) {
  unsigned edges = 0;
  if (trackFlags & TF_LEFT) edges |= host::kLeftEdge;
  if (trackFlags & TF_TOP) edges |= host::kTopEdge;
  if (trackFlags & TF_RIGHT) edges |= host::kRightEdge;
  if (trackFlags & TF_BOTTOM) edges |= host::kBottomEdge;
  return edges;
}

}  // namespace platform::core
