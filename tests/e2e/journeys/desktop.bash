# Journeys of the program as a user meets it on a desktop with a task bar: the blink one can see,
# the hidden frame in the task bar, a quick click on the title bar, and a damaged profile.
# Sourced by tests/e2e/run.

SAMPLER=${GLINTER_PEL_SAMPLER:-$(dirname "$GLINTER")/tests/pel_sampler}

# The left eye of the frame in its first place (460, 30, 140 x 100): its centre in X coordinates
# and its vertical radius.
readonly EYE_X=498 EYE_Y=90 EYE_Q=31

# A right click on the eyes shuts them long enough to be seen, then they open again. A pel of the
# lower eyeball is watched while the pupil looks up: it turns the lid colour only while the eye
# is wholly shut.
blink_is_seen() {
  [ -x "$SAMPLER" ] || { note "no pel sampler at $SAMPLER"; return 1; }
  start_glinter || return 1
  wait_until frame_is 460 30 140 100 || { note "frame at ($FX, $FY) ${FW}x$FH, not in its first place"; return 1; }
  xdotool mousemove "$EYE_X" $((EYE_Y - EYE_Q + 6))
  sleep 0.6  # two ticks: the pupils look up
  local watched_y=$((EYE_Y + 22))
  "$SAMPLER" "$EYE_X" "$watched_y" 1500 >"$WORK/samples" &
  local sampler=$!
  sleep 0.3
  xdotool click 3
  wait "$sampler"
  # The shortest and the longest the eye can have been shut, from the bounds of its closing and
  # of its opening (see the sampler): "least most".
  local shut
  shut=$(awk -v lid="$DARKGRAY" '
    NR == 1 && $3 == lid { print "closed-at-start"; exit }
    $3 == lid && from == "" { from = $1; to = $2; next }
    from != "" && end == "" { endFrom = $1; endTo = $2; end = 1 }
    { last = $3 }
    END { if (from != "" && end != "" && last != lid) print endFrom - to, endTo - from }
  ' "$WORK/samples")
  [[ "$shut" =~ ^-?[0-9]+\ [0-9]+$ ]] || { note "the eye was not seen shut and open again: $(tr '\n' ' ' <"$WORK/samples")"; return 1; }
  local least=${shut% *} most=${shut#* }
  [ "$most" -ge 30 ] || { note "the eye was shut for $most ms at most"; return 1; }
  echo "      (the eye was shut for $least to $most ms)"
  look_at 2 90 || return 1
}

# The windows of the program that a task bar lists: in the window manager's list, not kept out
# of the task bar. Prints their ids.
taskbar_entries() {
  local id
  for id in $(xprop -root _NET_CLIENT_LIST | sed 's/.*# //; s/,//g'); do
    xprop -id "$id" WM_CLASS 2>/dev/null | grep -q '"glinter", "Glinter"' || continue
    xprop -id "$id" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_SKIP_TASKBAR && continue
    echo "$id"
  done
}

# The frame, shown or not: the program's window titled "Glinter".
find_any_frame() {
  local id
  for id in $(xdotool search --classname '^glinter$' 2>/dev/null); do
    xprop -id "$id" _NET_WM_NAME 2>/dev/null | grep -q '= "Glinter"$' && { GLINTER_WIN=$id; return 0; }
  done
  return 1
}

# The free-standing eyes: the program's mapped window other than the frame. EX EY EW EH its place.
find_eyes() {
  local id info
  for id in $(xdotool search --onlyvisible --classname '^glinter$' 2>/dev/null); do
    [ "$id" = "$GLINTER_WIN" ] && continue
    info=$(xwininfo -id "$id" 2>/dev/null) || continue
    EYES_WIN=$id
    EX=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    EY=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
    EW=$(awk '/Width:/ {print $NF}' <<<"$info")
    EH=$(awk '/Height:/ {print $NF}' <<<"$info")
    return 0
  done
  return 1
}

# A left click on the eyes hides the frame: the eyes stay where they were, the task bar keeps one
# "Glinter" entry with its icon, the user's application keeps the keyboard, and activating the
# entry (as a task bar does) brings the frame back at its place and size.
hidden_frame_stays_in_the_task_bar() {
  start_glinter || return 1
  wait_until frame_is 460 30 140 100 || { note "frame at ($FX, $FY) ${FW}x$FH, not in its first place"; return 1; }
  look_at 2 90 || return 1
  xmessage -geometry 200x100+20+300 -name e2e-user "the user's application" >/dev/null 2>&1 &
  OTHER_PID=$!
  local user
  wait_until eval 'user=$(xdotool search --onlyvisible --classname "^e2e-user$" 2>/dev/null | head -n 1); [ -n "$user" ]' \
    || { note "xmessage did not show"; return 1; }
  xdotool mousemove "$EYE_X" "$EYE_Y" click 1
  wait_until frame_unmapped || { note "the frame did not hide"; return 1; }
  wait_until find_eyes || { note "no free-standing eyes"; return 1; }
  [ "$EX $EY $EW $EH" = "464 56 132 70" ] || { note "the eyes moved: ($EX, $EY) ${EW}x$EH, expected (464, 56) 132x70"; return 1; }
  local entries
  wait_until eval '[ "$(taskbar_entries | wc -l)" -eq 1 ]'
  entries=$(taskbar_entries)
  [ "$(wc -l <<<"$entries")" -eq 1 ] && [ -n "$entries" ] || { note "task-bar entries: ${entries//$'\n'/ }"; return 1; }
  xprop -id "$entries" _NET_WM_NAME | grep -q '= "Glinter"$' || { note "the entry is not titled Glinter"; return 1; }
  local icon
  icon=$(xprop -id "$entries" _NET_WM_ICON 2>/dev/null | head -n 1)  # the icon's pels are many lines
  [[ "$icon" == "_NET_WM_ICON(CARDINAL) = "* ]] || { note "the entry has no icon"; return 1; }
  [ "$(printf '%d' "$entries")" -eq "$GLINTER_WIN" ] || { note "the entry is not the frame"; return 1; }

  # The user works in another application; the eyes, shown again by a move of the hidden frame
  # (a pager), leave the keyboard there.
  xdotool windowactivate --sync "$user" 2>/dev/null
  xdotool windowmove "$GLINTER_WIN" 300 200
  wait_until eval 'find_eyes && [ "$EX $EY" = "304 226" ]' || { note "the eyes did not follow the hidden frame: ($EX, $EY)"; return 1; }
  sleep 0.3
  local active
  active=$(xdotool getactivewindow 2>/dev/null)
  [ "$active" = "$user" ] || { note "the keyboard went from the user's application to $active"; return 1; }
  xdotool windowmove "$GLINTER_WIN" 460 30

  wmctrl -a Glinter
  wait_until eval '! frame_unmapped && frame_is 460 30 140 100' || { note "activated: frame at ($FX, $FY) ${FW}x$FH"; return 1; }
  look_at 630 90 || return 1
  [ "$(taskbar_entries | wc -l)" -eq 1 ] || { note "more than one task-bar entry with the frame back"; return 1; }
}

# A press and release on the title bar with no time between them (a touchpad tap) does not start
# a move that goes on after the release; holding the button and moving moves the window as far as
# the pointer, and it stays where it was dropped.
title_bar_tap_does_not_stick() {
  start_glinter || return 1
  wait_until frame_is 460 30 140 100 || { note "frame at ($FX, $FY) ${FW}x$FH, not in its first place"; return 1; }
  local tx=530 ty=$((30 + BORDER + TITLE / 2))
  xdotool mousemove "$tx" "$ty" mousedown 1 mouseup 1
  sleep 0.3
  xdotool mousemove 300 300
  sleep 0.3
  xdotool mousemove 200 250
  sleep 0.5
  if ! frame_is 460 30 140 100; then
    note "after a tap the frame followed the pointer to ($FX, $FY)"
    xdotool click 1
    return 1
  fi
  xdotool mousemove "$tx" "$ty" mousedown 1
  sleep 0.2
  xdotool mousemove $((tx - 10)) $((ty + 10))
  sleep 0.1
  xdotool mousemove $((tx - 100)) $((ty + 150))
  sleep 0.3
  xdotool mouseup 1
  # Dropped where the button came up: moved as far as the pointer. A busy window manager may still
  # be catching up with the pointer's path for a moment.
  wait_until frame_is 360 180 140 100 || { note "dragged by (-100, 150): frame at ($FX, $FY) ${FW}x$FH"; return 1; }
  xdotool mousemove 100 100
  sleep 0.5
  frame_is 360 180 140 100 || { note "after the drag the frame went on following the pointer, to ($FX, $FY)"; return 1; }
}

# A profile holding a 32767 x 32767 window starts a frame within its limits (half the screen),
# its title bar on the screen, and the program stays small.
crafted_profile_keeps_the_limits() {
  mkdir -p "$(profile_dir)"
  cat >"$(profile_file)" <<'PROFILE'
[Glinter]
Window info=00 00 00 00 00 00 00 00 FF 7F 00 00 FF 7F 00 00 FF FF FF FF 00 00 00 00
PROFILE
  start_glinter || return 1
  wait_until frame_is 0 0 $((SCREEN_W / 2)) $((SCREEN_H / 2)) \
    || { note "frame at ($FX, $FY) ${FW}x$FH, expected (0, 0) 320x240"; return 1; }
  local rss
  rss=$(awk '/VmHWM/ {print $2}' "/proc/$GLINTER_PID/status")
  [ "${rss:-0}" -lt 1048576 ] || { note "the program grew to $rss kB"; return 1; }
  look_at 630 400 || return 1
}

journey blink_is_seen
journey hidden_frame_stays_in_the_task_bar
journey title_bar_tap_does_not_stick
journey crafted_profile_keeps_the_limits
