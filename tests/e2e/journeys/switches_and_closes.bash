# Journeys of the command line and of closing the program while its frame is hidden. Sourced by
# tests/e2e/run, whose helpers they use (and those of journeys/desktop.bash).

# The stored "hide at start-up" choice: the 16-bit flag at byte 2 of the options, as 0 or 1.
stored_hide_at_startup() {
  local options
  options=$(profile_value Options)
  [ "${#options}" -eq 26 ] || return 1
  echo $((16#${options:6:2}${options:4:2}))
}

# Hides the frame with a click on the eyes and waits until it is gone from the screen.
hide_frame_by_click() {
  read_frame || return 1
  xdotool mousemove $((FX + FW / 2 - 32)) $((FY + BORDER + TITLE + 35)) click 1
  wait_until frame_unmapped || { note "the frame did not hide"; return 1; }
}

# The user moves the frame, hides it, and closes it from the task bar (wmctrl as a task bar does):
# the program saves the place and the hidden frame, and a start with -f comes back there, shown.
close_of_the_hidden_frame_saves() {
  start_glinter || return 1
  wait_until frame_is 460 30 140 100 || { note "frame not in its first place"; return 1; }
  xdotool windowmove "$GLINTER_WIN" 120 210
  wait_until frame_is 120 210 140 100 || { note "frame at ($FX, $FY) ${FW}x$FH after the move"; return 1; }
  hide_frame_by_click || return 1
  wmctrl -c Glinter
  wait_glinter_end || { note "the program did not end after wmctrl -c Glinter"; return 1; }
  [ "$GLINTER_STATUS" -eq 0 ] || { note "the program ended with status $GLINTER_STATUS"; return 1; }
  profile_intact || return 1
  local stored
  stored=$(stored_frame)
  [ "$stored" = "120 210 140 100" ] || { note "stored placement \"$stored\", expected \"120 210 140 100\""; return 1; }
  [ "$(stored_hide_at_startup)" = 1 ] || { note "the hidden frame was stored as \"$(stored_hide_at_startup)\""; return 1; }
  start_glinter -f || return 1
  wait_until frame_is 120 210 140 100 || { note "restarted at ($FX, $FY) ${FW}x$FH, expected (120, 210) 140x100"; return 1; }
  look_at 630 270 || return 1
}

# A first try of -h, closed with the frame still hidden, leaves the stored choice alone: the next
# plain start shows the frame.
switch_h_is_not_remembered() {
  GLINTER_STATUS=
  "$GLINTER" -h >>"$WORK/glinter.log" 2>&1 &
  GLINTER_PID=$!
  xdotool mousemove 2 90
  wait_until hidden_eyes_look_at 2 90 || { note "glinter -h: the hidden eyes did not show; last seen: $EYES_SEEN"; return 1; }
  find_frame_any || { note "glinter -h: no frame window"; return 1; }
  wait_until frame_unmapped || {
    note "glinter -h: the frame shows: $(printf '0x%x' "$GLINTER_WIN") $(xwininfo -id "$GLINTER_WIN" 2>/dev/null | grep -E 'Map State|geometry' | tr -s ' \n' ' ')$(xprop -id "$GLINTER_WIN" WM_STATE _NET_WM_STATE _NET_WM_NAME 2>/dev/null | tr -s '\n\t ' ' '); active $(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null)"
    return 1
  }
  wmctrl -c Glinter
  wait_glinter_end || { note "glinter -h did not end after wmctrl -c Glinter"; return 1; }
  profile_intact || return 1
  [ "$(stored_hide_at_startup)" = 0 ] || { note "-h was remembered: hide at start-up stored as \"$(stored_hide_at_startup)\""; return 1; }
  start_glinter || return 1
  wait_until frame_is 460 30 140 100 || { note "plain start: frame at ($FX, $FY) ${FW}x$FH"; return 1; }
  look_at 5 90 || return 1
  look_at 630 90 || return 1
  ! frame_unmapped || { note "the plain start hid the frame"; return 1; }
}

# The frame window, shown or not.
find_frame_any() {
  GLINTER_WIN=$(xdotool search --classname '^glinter$' 2>/dev/null | while read -r id; do
    xprop -id "$id" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_SKIP_TASKBAR || echo "$id"
  done | head -n 1)
  [ -n "$GLINTER_WIN" ]
}

# An unknown long option ends the program with status 2 and one line on standard error, before a
# display is opened (so also with none to open) and without a window.
unknown_long_option_is_refused() {
  local said status display
  for display in "$DISPLAY" ":4711"; do
    said=$(DISPLAY=$display timeout 10 "$GLINTER" --verbose 2>&1 >/dev/null)
    status=$?
    [ "$status" -eq 2 ] || { note "DISPLAY=$display: glinter --verbose ended with status $status"; return 1; }
    [ "$said" = "glinter: unknown option '--verbose' (try --help)" ] || { note "DISPLAY=$display: said \"$said\""; return 1; }
  done
  [ -z "$(xdotool search --classname '^glinter$' 2>/dev/null)" ] || { note "a window of the program showed"; return 1; }
  said=$(timeout 10 "$GLINTER" --version) || { note "glinter --version failed"; return 1; }
  [ "$said" = "Glinter 3.0  6/90" ] || { note "glinter --version said \"$said\""; return 1; }
}

journey close_of_the_hidden_frame_saves
journey switch_h_is_not_remembered
journey unknown_long_option_is_refused
