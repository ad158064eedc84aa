# Journeys of the system menu's pull-down and of the dialogs as the window manager sees them.
# Sourced by tests/e2e/run, whose helpers they use.

menu_closed() { ! xwininfo -id "$MENU_WIN" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# A press anywhere else (the desktop, another application's window, our own frame) closes the open
# system menu, and so does Escape; none of them chooses anything, and the menu is never a window-manager client.
system_menu_closes_on_click_elsewhere() {
  start_glinter || return 1
  wait_until frame_is 460 30 140 100 || { note "frame at ($FX, $FY) ${FW}x$FH, not in its first place"; return 1; }
  xmessage -geometry 200x100+20+300 -name e2e-other "another application" >/dev/null 2>&1 &
  OTHER_PID=$!
  wait_until eval '[ -n "$(xdotool search --onlyvisible --classname "^e2e-other$" 2>/dev/null)" ]' \
    || { note "xmessage did not show"; return 1; }

  open_system_menu || return 1
  xdotool mousemove 300 200 click 1  # the desktop
  wait_until menu_closed || { note "a click on the desktop left the menu open"; return 1; }

  open_system_menu || return 1
  xdotool mousemove 60 320 click 1  # the other application's window
  wait_until menu_closed || { note "a click on another application's window left the menu open"; return 1; }

  open_system_menu || return 1
  xdotool mousemove $((FX + FW / 2)) $((FY + BORDER + TITLE / 2)) click 1  # our own title bar
  wait_until menu_closed || { note "a click on the frame's title bar left the menu open"; return 1; }

  open_system_menu || return 1
  xdotool key Escape
  wait_until menu_closed || { note "Escape left the menu open"; return 1; }

  glinter_alive || { note "the program ended"; return 1; }
  frame_is 460 30 140 100 || { note "the frame moved or changed: ($FX, $FY) ${FW}x$FH"; return 1; }
  look_at 2 90 || return 1
}

# DIALOG_WIN: the About box, once the window manager has it.
find_about() {
  local w
  DIALOG_WIN=
  for w in $(other_glinter_windows); do
    if xprop -id "$w" _NET_WM_NAME 2>/dev/null | grep -q '"About Glinter"' && in_client_list "$w"; then
      DIALOG_WIN=$w
      return 0
    fi
  done
  return 1
}

# About, chosen with its mnemonic from the system menu, is a dialog transient for the frame and
# no task-bar entry of its own; Enter closes it and the program goes on.
about_box_is_a_transient_dialog() {
  start_glinter || return 1
  wait_until frame_is 460 30 140 100 || { note "frame at ($FX, $FY) ${FW}x$FH, not in its first place"; return 1; }
  open_system_menu || return 1
  xdotool key a
  wait_until menu_closed || { note "the mnemonic left the menu open"; return 1; }
  wait_until find_about || { note "no About box was managed by the window manager"; return 1; }
  local props
  props=$(xprop -id "$DIALOG_WIN" WM_TRANSIENT_FOR _NET_WM_WINDOW_TYPE _NET_WM_STATE 2>/dev/null)
  grep -qi "WM_TRANSIENT_FOR(WINDOW): window id # $(printf '0x%x' "$GLINTER_WIN")\$" <<<"$props" \
    || { note "not transient for the frame: $props"; return 1; }
  grep -q '_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_DIALOG$' <<<"$props" \
    || { note "not of the dialog type: $props"; return 1; }
  grep -q '_NET_WM_STATE_SKIP_TASKBAR' <<<"$props" || { note "in the task bar: $props"; return 1; }
  wmctrl -l | grep -q 'About Glinter' || { note "wmctrl -l does not show the About box"; return 1; }
  xdotool key Return
  wait_until eval '! xwininfo -id "$DIALOG_WIN" 2>/dev/null | grep -q "Map State: IsViewable"' \
    || { note "Enter left the About box open"; return 1; }
  glinter_alive || { note "the program ended with the About box"; return 1; }
  look_at 2 90 || return 1
}

journey system_menu_closes_on_click_elsewhere
journey about_box_is_a_transient_dialog
