/*
 * Turns a virtual key, a character and KC_ flags into the host's KeyInput, by table for the named
 * keys and by offset for F1 to F10.
 */
#include "platform/host/headless/typed_key.h"

#include <utility>

#include "platform/window.h"

namespace platform::host::headless {

namespace {

constexpr std::pair<SHORT, Key> kKeys[] = {
    {VK_TAB, Key::Tab},
    {VK_BACKTAB, Key::BackTab},
    {VK_NEWLINE, Key::Newline},
    {VK_ENTER, Key::Enter},
    {VK_ESC, Key::Esc},
    {VK_SPACE, Key::Space},
    {VK_BACKSPACE, Key::Backspace},
    {VK_DELETE, Key::Delete},
    {VK_LEFT, Key::Left},
    {VK_RIGHT, Key::Right},
    {VK_UP, Key::Up},
    {VK_DOWN, Key::Down},
    {VK_HOME, Key::Home},
    {VK_END, Key::End},
    {VK_PAGEUP, Key::PageUp},
    {VK_PAGEDOWN, Key::PageDown},
    {VK_SHIFT, Key::Shift},
    {VK_CTRL, Key::Ctrl},
    {VK_ALT, Key::Alt},
};

Key HostKey(SHORT vkey) {
  for (const auto& [virtualKey, key] : kKeys)
    if (virtualKey == vkey) return key;
  // Needs the function keys in unbroken order on both sides: VK_F3 lies 2 past VK_F1 and gives
  // Key::F1 + 2, which is Key::F3.
  if (vkey >= VK_F1 && vkey <= VK_F10) return static_cast<Key>(static_cast<int>(Key::F1) + (vkey - VK_F1));
  return Key::Character;
}

}  // namespace

// The flags never change the key itself: VK_TAB with KC_SHIFT stays Key::Tab with kShift set, not
// Key::BackTab.
KeyInput TypedKey(SHORT vkey, char32_t ch, USHORT kcModifiers, bool up) {
  unsigned modifiers = 0;
  if (kcModifiers & KC_SHIFT) modifiers |= kShift;
  if (kcModifiers & KC_CTRL) modifiers |= kCtrl;
  if (kcModifiers & KC_ALT) modifiers |= kAlt;
  return KeyInput{HostKey(vkey), ch, modifiers, up};
}

}  // namespace platform::host::headless
