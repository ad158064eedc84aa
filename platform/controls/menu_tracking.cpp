/*
 * Runs the time a pull-down is open, from the owner's WM_INITMENU to the posted command.
 * TrackSubMenu measures and places the pull-down, shows it through ShownPullDown and hands a
 * PullDownTracker to RunModalInput. The tracker acts on mouse and keys by moving the highlight, or
 * by noting an outcome and ending the loop; it posts nothing itself. Once the pull-down is hidden
 * again, TrackSubMenu reads that outcome and posts the command. Windows can be destroyed while the
 * loop runs, so menu states are looked up again by handle afterwards.
 */
#include "platform/controls/menu_tracking.h"

#include <algorithm>

#include "platform/controls/control_ids.h"
#include "platform/controls/menu_state.h"
#include "platform/controls/modal_input.h"
#include "platform/controls/screen_rect.h"
#include "platform/core/toolkit.h"
#include "platform/window.h"

namespace platform::controls {

namespace {

bool Contains(const RECTL& r, POINTL ptl) {
  return ptl.x >= r.xLeft && ptl.x < r.xRight && ptl.y >= r.yBottom && ptl.y < r.yTop;
}

// Below the menu's button, moved up or sideways as far as needed to stay on the screen.
POINTL PullDownPlace(HWND hwndMenu, SIZEL size) {
  const RECTL button = ScreenRectOf(hwndMenu);
  const LONG cxScreen = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN);
  const LONG cyScreen = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
  POINTL ptl{button.xLeft, button.yBottom - size.cy};
  // Moves above the button only if there is room. A button from y 20 to 40 with a pull-down 100
  // high gives y = -80, so it goes to 40 when the screen is at least 140 high.
  if (ptl.y < 0 && button.yTop + size.cy <= cyScreen) ptl.y = button.yTop;
  // The outer maximum has the last word: a pull-down wider than the screen starts at 0 and runs
  // off to the right.
  ptl.x = std::max<LONG>(0, std::min(ptl.x, cxScreen - size.cx));
  ptl.y = std::max<LONG>(0, std::min(ptl.y, cyScreen - size.cy));
  return ptl;
}

// Holds a reference to the pull-down's state, which therefore has to exist whenever an input
// method runs. The outcome lives in the tracker itself, so it can be read even after that state is
// gone.
class PullDownTracker final : public ModalInput {
 public:
  PullDownTracker(HWND hwndMenu, HWND hwndPullDown, MenuState& pullDown)
      : menu_(hwndMenu), pullDown_(hwndPullDown), state_(pullDown) {}

  void OnMouse(USHORT msg, POINTL ptl) override {
    POINTL local = ptl;
    // Points arrive in desktop coordinates, while itemRects are relative to the pull-down; the
    // unmapped ptl is still needed for the button test below.
    WinMapWindowPoints(HWND_DESKTOP, pullDown_, &local, 1);
    RECTL rcl{};
    WinQueryWindowRect(pullDown_, &rcl);
    const bool inside = Contains(rcl, local);
    const int under = inside ? PullDownItemAt(state_, local) : -1;
    switch (msg) {
      case WM_MOUSEMOVE:
        // Moving over a separator or a disabled item clears the highlight, but leaving the
        // pull-down keeps it, so the keyboard can go on from there.
        if (inside) Select(state_.items.Choosable(under) ? under : -1);
        break;
      case WM_BUTTON1UP:
        // A release elsewhere is ignored, so letting go of the button press that opened the menu
        // leaves it open.
        if (inside && state_.items.Choosable(under)) Choose(under);
        break;
      case WM_BUTTON1DBLCLK:
        // A double click on the system-menu button closes the window, as users expect.
        if (!inside && Contains(ScreenRectOf(menu_), ptl) &&
            (WinQueryWindowULong(menu_, QWL_STYLE) & kMenuTitleButton)) {
          closeWindow_ = true;
          End();
        }
        break;
      case WM_BUTTON1DOWN:
      case WM_BUTTON2DOWN:
      case WM_BUTTON3DOWN:
      case WM_BUTTON2DBLCLK:
      case WM_BUTTON3DBLCLK:
        // A press anywhere else, the button itself included, dismisses the menu.
        if (!inside) End();
        break;
      default: break;
    }
  }

  void OnKey(USHORT fs, char32_t ch, USHORT vkey) override {
    switch (vkey) {
      // With nothing selected (-1), up starts at the last choosable item and down at the first. If
      // none is choosable, -1 comes back and the selection stays empty.
      case VK_UP: Select(state_.items.NextChoosable(state_.selected, -1)); return;
      case VK_DOWN: Select(state_.items.NextChoosable(state_.selected, 1)); return;
      case VK_HOME: Select(state_.items.NextChoosable(-1, 1)); return;
      case VK_END: Select(state_.items.NextChoosable(-1, -1)); return;
      case VK_ENTER:
      case VK_NEWLINE:
        if (state_.items.Choosable(state_.selected)) Choose(state_.selected);
        return;
      case VK_ESC:
      case VK_ALT:
      case VK_F10: End(); return;
      default: break;
    }
    // Reached by keys not handled above. Ctrl combinations are left out so that they do not count
    // as mnemonics.
    if (ch != 0 && !(fs & KC_CTRL)) {
      const int position = state_.items.PositionOfMnemonic(ch);
      if (position >= 0) Choose(position);
    }
  }

  void Select(int position) {
    // Mouse moves within one item arrive in numbers; without this check each would repaint the
    // whole pull-down.
    if (position == state_.selected) return;
    state_.selected = position;
    WinInvalidateRect(pullDown_, nullptr, FALSE);
  }

  int chosen() const { return chosen_; }
  bool closeWindow() const { return closeWindow_; }

 private:
  void Choose(int position) {
    chosen_ = position;
    End();
  }

  HWND menu_;
  HWND pullDown_;
  MenuState& state_;
  int chosen_ = -1;
  bool closeWindow_ = false;
};

// The pull-down on the screen with the menu pressed and the mouse captured, for as long as the
// tracking runs; afterwards (also when the loop is left by an exception) all is as before.
class ShownPullDown {
 public:
  ShownPullDown(HWND hwndMenu, HWND hwndPullDown, ModalInput& tracker, POINTL place, SIZEL size, bool fromKeyboard)
      : menu_(hwndMenu), pullDown_(hwndPullDown) {
    MenuState* menu = MenuStateOf(menu_);
    MenuState* pullDown = MenuStateOf(pullDown_);
    // Both windows point to the tracker, so destroying either one, or sending it MM_ENDMENUMODE,
    // can end the loop. It also makes TrackSubMenu refuse to open a second pull-down from this
    // menu.
    menu->tracking = &tracker;
    menu->pressed = true;
    pullDown->tracking = &tracker;
    pullDown->selected = fromKeyboard ? pullDown->items.NextChoosable(-1, 1) : -1;
    WinInvalidateRect(menu_, nullptr, FALSE);
    WinSetWindowPos(pullDown_, HWND_TOP, place.x, place.y, size.cx, size.cy,
                    SWP_SIZE | SWP_MOVE | SWP_ZORDER | SWP_SHOW);
    WinInvalidateRect(pullDown_, nullptr, FALSE);
    WinSetCapture(HWND_DESKTOP, pullDown_);
    // Without it a press elsewhere on the desktop would never reach us, and the menu would stay.
    grabbed_ = core::GrabPointer(pullDown_);
  }

  ~ShownPullDown() {
    if (grabbed_) core::ReleasePointer();
    // The capture is given up only while it is still ours; another window may have taken it during
    // the loop.
    if (WinQueryCapture(HWND_DESKTOP) == pullDown_) WinSetCapture(HWND_DESKTOP, NULLHANDLE);
    // Either menu may have gone with its frame while the loop ran.
    if (MenuState* menu = MenuStateOf(menu_)) {
      menu->tracking = nullptr;
      menu->pressed = false;
      WinInvalidateRect(menu_, nullptr, FALSE);
    }
    if (MenuState* pullDown = MenuStateOf(pullDown_)) {
      pullDown->tracking = nullptr;
      pullDown->selected = -1;
      WinShowWindow(pullDown_, FALSE);
    }
  }

  ShownPullDown(const ShownPullDown&) = delete;
  ShownPullDown& operator=(const ShownPullDown&) = delete;

 private:
  HWND menu_;
  HWND pullDown_;
  bool grabbed_ = false;
};

}  // namespace

HWND MenuNotifyTarget(HWND hwndMenu) {
  HWND hwnd = WinQueryWindow(hwndMenu, QW_OWNER, FALSE);
  // Walks up the owners that answer as menus. A pull-down is owned by the menu whose item carries
  // it, so its notices skip that menu and reach the window behind it. The result is NULLHANDLE if
  // the chain ends first.
  while (hwnd != NULLHANDLE && WinSendMsg(hwnd, MMP_ISMENU, MPVOID, MPVOID) != nullptr) {
    hwnd = WinQueryWindow(hwnd, QW_OWNER, FALSE);
  }
  return hwnd;
}

void ChooseMenuItem(HWND hwndMenu, int position) {
  const MenuState* state = MenuStateOf(hwndMenu);
  if (state == nullptr || !state->items.Choosable(position)) return;
  const MENUITEM& item = state->items.At(position)->item;
  const USHORT msg = (item.afStyle & MIS_SYSCOMMAND) ? WM_SYSCOMMAND : WM_COMMAND;
  // Posted rather than sent, so the caller finishes its own work before the command is handled.
  WinPostMsg(MenuNotifyTarget(hwndMenu), msg, MPFROMSHORT(item.id), MPFROM2SHORT(CMDSRC_MENU, FALSE));
}

void TrackSubMenu(HWND hwndMenu, int position, bool fromKeyboard) {
  MenuState* menu = MenuStateOf(hwndMenu);
  if (menu == nullptr || menu->tracking != nullptr) return;
  const MenuEntry* entry = menu->items.At(position);
  if (entry == nullptr || !(entry->item.afStyle & MIS_SUBMENU) || (entry->item.afAttribute & MIA_DISABLED)) return;
  // The handle and id are copied before WM_INITMENU goes out, because the owner may insert or
  // delete items in answer and entry would then no longer be valid.
  const HWND hwndPullDown = entry->item.hwndSubMenu;
  const USHORT id = entry->item.id;
  MenuState* pullDown = MenuStateOf(hwndPullDown);
  if (pullDown == nullptr) return;

  // The owner brings the items up to date before they show.
  const HWND hwndNotify = MenuNotifyTarget(hwndMenu);
  WinSendMsg(hwndNotify, WM_INITMENU, MPFROMSHORT(id), MPFROMHWND(hwndPullDown));
  const SIZEL size = MeasurePullDown(hwndPullDown, *pullDown);
  const POINTL place = PullDownPlace(hwndMenu, size);

  PullDownTracker tracker(hwndMenu, hwndPullDown, *pullDown);
  {
    // The block ends before the messages below, so the pull-down is hidden and the capture
    // released by the time the owner hears of it.
    const ShownPullDown shown(hwndMenu, hwndPullDown, tracker, place, size, fromKeyboard);
    RunModalInput(tracker);
  }
  // If the pull-down was destroyed during the loop, its items are gone too, and neither WM_MENUEND
  // nor a command follows.
  if (MenuStateOf(hwndPullDown) == nullptr) return;
  WinSendMsg(hwndNotify, WM_MENUEND, MPFROMSHORT(id), MPFROMHWND(hwndPullDown));
  if (tracker.chosen() >= 0)
    ChooseMenuItem(hwndPullDown, tracker.chosen());
  else if (tracker.closeWindow()) {
    WinPostMsg(hwndNotify, WM_SYSCOMMAND, MPFROMSHORT(SC_CLOSE), MPFROM2SHORT(CMDSRC_MENU, TRUE));
  }
}

}  // namespace platform::controls
