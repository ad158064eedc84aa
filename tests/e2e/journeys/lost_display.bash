# The X server goes away under the running program (killed, as when a session crashes): the
# program ends within seconds, with the settings saved whole as a close saves them, a line on
# standard error that says the display was lost, and a status that is not 0. The desktop is
# started again for the journeys after this one.

x_server_killed_under_the_program() {
  start_glinter || return 1
  wait_until frame_is 460 30 140 100 || { note "frame at ($FX, $FY) ${FW}x$FH, not in its first place"; return 1; }
  xdotool windowmove "$GLINTER_WIN" 60 250
  wait_until frame_is 60 250 140 100 || { note "frame at ($FX, $FY) ${FW}x$FH after the move"; return 1; }
  look_at 630 90 || return 1
  kill -KILL "$XVFB_PID"
  wait "$XVFB_PID" 2>/dev/null
  XVFB_PID=
  stop_pid "$WM_PID"
  WM_PID=
  local ended=0
  wait_glinter_end && ended=1
  start_desktop "$WORK" "$SCREEN_W" "$SCREEN_H" || { note "the desktop did not start again"; return 1; }
  [ "$ended" -eq 1 ] || { note "the program did not end when the X server went away"; return 1; }
  [ "$GLINTER_STATUS" -ne 0 ] && [ "$GLINTER_STATUS" -lt 128 ] \
    || { note "the program ended with status $GLINTER_STATUS, not an error of its own"; return 1; }
  grep -q '^glinter: the X display was lost' "$WORK/glinter.log" || { note "nothing said about the lost display"; return 1; }
  profile_intact || return 1
  local stored
  stored=$(stored_frame)
  [ "$stored" = "60 250 140 100" ] || { note "stored placement \"$stored\", expected \"60 250 140 100\""; return 1; }
}

journey x_server_killed_under_the_program
