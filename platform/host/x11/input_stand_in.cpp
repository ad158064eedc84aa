/*
 * Creates one 1 by 1 window, unmapped at first, then moves, sizes and restacks that same window on
 * each placement.
 */
#include "platform/host/x11/input_stand_in.h"

namespace platform::host::x11 {
namespace {

Window CreateStandIn(const Connection& connection) {
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  attributes.event_mask = ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
  // An InputOnly window must have depth 0 and border width 0, else BadMatch.
  return XCreateWindow(connection.display(), connection.root(), 0, 0, 1, 1, 0, 0, InputOnly, CopyFromParent,
                       CWOverrideRedirect | CWEventMask, &attributes);
}

}  // namespace

InputStandIn::InputStandIn(const Connection& connection)
    : display_(connection.display()), window_(display_, CreateStandIn(connection)) {}

void InputStandIn::place(const XRect& rect, Window above) {
  XWindowChanges changes{};
  changes.x = rect.x;
  changes.y = rect.y;
  // X refuses a zero width or height with BadValue, so an empty rectangle becomes 1 by 1.
  changes.width = rect.width < 1 ? 1 : rect.width;
  changes.height = rect.height < 1 ? 1 : rect.height;
  changes.sibling = above;
  changes.stack_mode = Below;
  // Without a sibling the stacking is left alone, since a bare Below would sink the window beneath
  // all its siblings.
  const unsigned mask = CWX | CWY | CWWidth | CWHeight | (above != None ? CWSibling | CWStackMode : 0u);
  XConfigureWindow(display_, window_.get(), mask, &changes);
  if (!mapped_) XMapWindow(display_, window_.get());
  mapped_ = true;
}

}  // namespace platform::host::x11
