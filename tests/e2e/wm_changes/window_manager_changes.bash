# The desktop changes under the program: the window manager is killed and started again, or
# replaced by another (--replace), while the frame is hidden and the eyes show (-h). Under
# openbox, or the window manager GLINTER_WM names. CTest runs this file on an Xvfb of its own.
# Sourced by tests/e2e/run.

WM_CHANGES_DIR=$(dirname "${BASH_SOURCE[0]}")
define_journeys "$WM_CHANGES_DIR/../matrix/core.bash"

# Ends the running window manager as a crash does, and waits until it has gone.
kill_wm() {
  kill -KILL "$WM_PID" 2>/dev/null
  wait "$WM_PID" 2>/dev/null
  WM_PID=
}

# The frame stays off the screen, with its one task-bar entry, for a while.
frame_stays_hidden_in_the_task_bar() {
  wait_until eval '[ "$(taskbar_entries)" = "$(printf "0x%x" "$GLINTER_WIN")" ]' \
    || { note "task-bar entries: $(taskbar_entries | tr '\n' ' '); $(frame_state)"; return 1; }
  holds_for_a_while frame_off_screen || { note "the frame came back by itself: $(frame_state)"; return 1; }
}

# Another instance of the window manager takes over the screen (--replace) while the frame is
# hidden: the eyes stay and follow the pointer, the frame stays hidden in the new one's task bar,
# and a pick there brings it back at its place, painted.
hidden_frame_outlives_a_replaced_window_manager() {
  start_with_h || return 1
  local old=$WM_PID check
  check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)
  setsid openbox --sm-disable --replace >"$WORK/openbox-replacement.log" 2>&1 &
  WM_PID=$!
  wait_until eval '! kill -0 "$old" 2>/dev/null' || { note "the first window manager did not go"; return 1; }
  wait "$old" 2>/dev/null
  wait_until eval '[ "$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)" != "$check" ]' \
    || { note "the new window manager did not announce itself"; return 1; }
  xdotool mousemove 2 200
  wait_until eval 'find_hidden_eyes && hidden_eyes_look_at 2 200' \
    || { note "the eyes went with the window manager; last seen: $EYES_SEEN"; return 1; }
  frame_stays_hidden_in_the_task_bar || return 1
  wmctrl -i -a "$GLINTER_WIN"
  wait_until eval '! frame_off_screen && frame_is 460 30 140 100' \
    || { note "picked: frame at ($FX, $FY) ${FW}x$FH, $(frame_state)"; return 1; }
  look_at 630 90 || { note "$PICKED_NOT_PAINTED"; return 1; }
}

# The window manager is killed while the frame is hidden: the eyes stay and follow the pointer,
# and the frame, off the screen, is no window of a dead window manager's task bar; a click on the
# eyes brings it back, painted. Started again, the window manager takes the frame in as it is,
# shown and listed.
hidden_frame_outlives_a_crashed_window_manager() {
  start_with_h || return 1
  kill_wm
  xdotool mousemove 2 200
  wait_until eval 'find_hidden_eyes && hidden_eyes_look_at 2 200' \
    || { note "the eyes went with the window manager; last seen: $EYES_SEEN"; return 1; }
  wait_until frame_unmapped || { note "the hidden frame shows without a window manager: $(frame_state)"; return 1; }
  xdotool mousemove "$EYE_X" "$EYE_Y" click 1
  wait_until eval '! frame_off_screen && frame_is 460 30 140 100' \
    || { note "clicked: frame at ($FX, $FY) ${FW}x$FH, $(frame_state)"; return 1; }
  look_at 630 90 || { note "shown without a window manager, the frame does not paint the eyes"; return 1; }
  start_wm "$WORK" "$DESKTOP_WM" || { note "the window manager did not start again"; return 1; }
  wait_until frame_managed || { note "the window manager did not take the frame in"; return 1; }
  holds_for_a_while eval '! frame_off_screen' || { note "taken in off the screen: $(frame_state)"; return 1; }
  look_at 5 90 || return 1
}

journey hidden_frame_outlives_a_replaced_window_manager
journey hidden_frame_outlives_a_crashed_window_manager
