// What a menu window keeps: its items, its look and, while the user works in it, the tracking.
#pragma once

#include <vector>

#include "platform/controls/menu_items.h"
#include "platform/controls/modal_input.h"

namespace platform::controls {

struct MenuState {
  MenuItems items;
  bool titleButton = false;        // drawn as the system-menu button of a title bar
  bool active = false;             // the title bar's active look
  bool pressed = false;            // a title button whose pull-down is open
  int selected = -1;               // the highlighted item of a pull-down, or -1
  std::vector<RECTL> itemRects;    // a pull-down's items, in its window coordinates
  ModalInput* tracking = nullptr;  // the menu tracking running in this menu, if any
};

MenuState* MenuStateOf(HWND hwnd);

// Sizes a pull-down's items with the text extents of its presentation space; returns its size.
SIZEL MeasurePullDown(HWND hwnd, MenuState& state);
void PaintPullDown(HWND hwnd, const MenuState& state);
void PaintTitleButton(HWND hwnd, const MenuState& state);
// The item of a pull-down under a point of its window, or -1.
int PullDownItemAt(const MenuState& state, POINTL ptl);

}  // namespace platform::controls
