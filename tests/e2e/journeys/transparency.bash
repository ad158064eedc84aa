# Journeys of the hidden eyes over other windows: the copy of what lies behind them, taken again
# when that moves away, and climbing over a window opened over them. Each runs under openbox
# alone and again with a compositing manager (picom), whose screen is read differently.

# On a first start the frame stands at (460, 30), 140 x 100; hidden, it leaves the eyes at its
# client's place: (464, 56), 132 x 70. The eyes leave free margins at the client's left and right
# edges: these pels show the background of the eyes.
readonly EYES_X=464 EYES_Y=56 EYES_W=132 EYES_H=70
readonly MARGIN_PELS="$((EYES_X + 3)) $((EYES_Y + 35)) $((EYES_X + EYES_W - 4)) $((EYES_Y + 35))"
readonly BEHIND_COLOUR=FF0000

COMPOSITOR_PID=

# Mutter and KWin composite themselves: the composited journeys run under theirs.
with_compositor() {
  case $DESKTOP_WM in mutter | kwin) return 0 ;; esac
  command -v picom >/dev/null || { note "picom is missing (scripts/bootstrap installs it)"; return 1; }
  # Xvfb has no GL: picom draws with XRender.
  picom --backend xrender >"$WORK/picom.log" 2>&1 &
  COMPOSITOR_PID=$!
  # It draws the screen afresh once started: give it that moment.
  sleep 2
  kill -0 "$COMPOSITOR_PID" 2>/dev/null || { note "picom did not start: $(cat "$WORK/picom.log")"; return 1; }
}

without_compositor() {
  stop_pid "$COMPOSITOR_PID"
  COMPOSITOR_PID=
}

# Another application's window in a solid colour, not over the program's place: OTHER_WIN.
open_other() {
  local name=$1 colour=$2 geometry=$3
  xmessage -geometry "$geometry" -xrm "*background: #$colour" -xrm '*foreground: #'"$colour" -name "$name" " " \
    >/dev/null 2>&1 &
  OTHER_PID=$!
  wait_until eval 'OTHER_WIN=$(xdotool search --onlyvisible --classname "^$name\$" 2>/dev/null | head -n 1); [ -n "$OTHER_WIN" ]' \
    || { note "the other window ($name) did not show"; return 1; }
}

# The eyes' window when the frame is hidden, by its size: EYES_WIN.
find_hidden_eyes() {
  local id
  for id in $(xdotool search --onlyvisible --classname '^glinter$' 2>/dev/null); do
    read_window "$id" || continue
    [ "$DX $DY $DW $DH" = "$EYES_X $EYES_Y $EYES_W $EYES_H" ] && { EYES_WIN=$id; return 0; }
  done
  return 1
}

# Starts the program, hides its frame with a click on the eyes and waits until the eyes show.
start_hidden() {
  start_glinter "$@" || return 1
  wait_until frame_is 460 30 140 100 || { note "frame at ($FX, $FY) ${FW}x$FH, not in its first place"; return 1; }
  xdotool mousemove 498 91 click 1
  xdotool mousemove 2 90
  wait_until hidden_eyes_look_at 2 90 || { note "the hidden eyes did not show; last seen: $EYES_SEEN"; return 1; }
}

# What the desktop shows at the margins' pels with no window there, "left right": a window manager
# may draw a desktop of more than one colour (Mutter's is shaded). Measured at the start of a
# journey, once two screenshots a moment apart agree (the last journey's windows gone).
DESKTOP_AT_MARGINS=
measure_desktop_at_margins() {
  local first
  # shellcheck disable=SC2086
  wait_until eval 'shoot && first=$(pels $MARGIN_PELS) && sleep 0.2 && shoot && [ "$(pels $MARGIN_PELS)" = "$first" ]' \
    || { note "the desktop at the margins did not keep still: $first, then $(pels $MARGIN_PELS)"; return 1; }
  DESKTOP_AT_MARGINS=$first
}

# The margins of the eyes show the given colour (the desktop's when none is given).
MARGINS_SEEN=
margins_show() {
  shoot || return 1
  margins_shown "$@"
}

# margins_show on the last screenshot.
margins_shown() {
  local colours desktop
  # shellcheck disable=SC2086
  read -r -a colours <<<"$(pels $MARGIN_PELS)"
  read -r -a desktop <<<"$DESKTOP_AT_MARGINS"
  MARGINS_SEEN="margins ${colours[0]} ${colours[1]}, the desktop there ${desktop[*]}"
  if [ -n "${1:-}" ]; then
    [ "${colours[0]}" = "$1" ] && [ "${colours[1]}" = "$1" ]
  else
    [ "${colours[0]}" = "${desktop[0]}" ] && [ "${colours[1]}" = "${desktop[1]}" ]
  fi
}

# Polls a condition until it holds, for at most the given seconds (fractions allowed); it counts
# as in time when the look that saw it began within them: wait_within seconds command...
wait_within() {
  local limit_ms start began
  limit_ms=$(awk -v s="$1" 'BEGIN { printf "%d", s * 1000 }')
  shift
  start=$(date +%s%3N)
  for (( ; ; )); do
    began=$(date +%s%3N)
    [ $((began - start)) -le "$limit_ms" ] || return 1
    "$@" && return 0
    sleep 0.05
  done
}

client_list() { xprop -root _NET_CLIENT_LIST 2>/dev/null; }
server_shapes() { [ -z "${GLINTER_E2E_NO_SHAPE:-}" ] && grep -q '^ *SHAPE' <<<"$(xdpyinfo -queryExtensions 2>/dev/null)"; }
# The window manager's list, less the hidden eyes where the server cannot shape windows: there a
# capture can only take them off the screen by withdrawing them, and maps them again.
clients_but_capturing_eyes() {
  if server_shapes; then
    client_list
  else
    client_list | sed -E "s/,? *$(printf '0x%x' "$EYES_WIN")\b//"
  fi
}
hidden_frame_put_away() { frame_unmapped || xprop -id "$GLINTER_WIN" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; }
active_window() { xprop -root _NET_ACTIVE_WINDOW 2>/dev/null; }

# With switch X the eyes float on a copy of the window behind them, and when that window moves
# away the copy is taken again. The captures leave the window manager's list and the focus alone.
transparent_eyes_show_what_lies_behind() {
  measure_desktop_at_margins || return 1
  open_other e2e-behind "$BEHIND_COLOUR" 400x300+240+0 || return 1
  start_hidden -x || return 1
  wait_until margins_show "$BEHIND_COLOUR" || { note "the eyes' margins do not show the window behind: $MARGINS_SEEN"; return 1; }
  # The focus the captures must leave alone is where the window manager puts it once it has taken
  # the hidden frame off the screen (a compositing one is asked to a moment after the frame came).
  wait_until eval 'hidden_frame_put_away && ! active_window | grep -qi "$(printf "0x%x" "$GLINTER_WIN")"' \
    || { note "the window manager kept the hidden frame or its focus: $(xprop -id "$GLINTER_WIN" WM_STATE 2>&1 | tr '\n' ' '), $(active_window)"; return 1; }
  wait_until find_hidden_eyes || { note "no eyes window at ($EYES_X, $EYES_Y) ${EYES_W}x$EYES_H"; return 1; }
  local clients active
  clients=$(clients_but_capturing_eyes)
  active=$(active_window)

  xdotool windowmove "$OTHER_WIN" 0 250
  # In one look, so that the tick the eyes are hidden for the capture (the desktop shows through
  # where they were) is not taken for the eyes' copy of it.
  wait_within 2.5 eval 'hidden_eyes_look_at 2 90 && margins_shown' \
    || { note "2.5 s after the window behind moved away: $MARGINS_SEEN; $EYES_SEEN"; return 1; }
  [ "$(clients_but_capturing_eyes)" = "$clients" ] \
    || { note "the window manager's list changed: $(clients_but_capturing_eyes), was $clients"; return 1; }
  [ "$(active_window)" = "$active" ] || { note "the focus moved: $(active_window), was $active"; return 1; }
}

# With switch T a window opened over the hidden eyes is climbed over, without taking the focus
# from it.
rising_eyes_climb_over_a_new_window() {
  start_hidden -t || return 1
  open_other e2e-over 00FF00 300x200+400+10 || return 1
  wait_within 2 hidden_eyes_look_at 2 90 || { note "2 s after a window opened over them: $EYES_SEEN"; return 1; }
  local active
  active=$(active_window)
  grep -qi "$(printf '0x%x' "$OTHER_WIN")" <<<"$active" || { note "the new window lost the focus: $active"; return 1; }
}

journey transparent_eyes_show_what_lies_behind
journey rising_eyes_climb_over_a_new_window

composited_transparent_eyes_show_what_lies_behind() {
  with_compositor || return 1
  transparent_eyes_show_what_lies_behind
  local ok=$?
  without_compositor
  return $ok
}
composited_rising_eyes_climb_over_a_new_window() {
  with_compositor || return 1
  rising_eyes_climb_over_a_new_window
  local ok=$?
  without_compositor
  return $ok
}
journey composited_transparent_eyes_show_what_lies_behind
journey composited_rising_eyes_climb_over_a_new_window

# With switch T, a window over the left half of the hidden eyes that the user raises again and
# again, at intervals of 0.6 to 3 s after the eyes climbed over it, is climbed over each time
# within 2.5 s of the raise.
LEFT_HALF="470 62 45 58"  # X x y w h: a block of the left eye's half, clear of its edges
left_half_covered() { shoot && [ "$(count_colour $LEFT_HALF 00FF00)" -gt 1000 ]; }

rising_eyes_climb_over_a_window_raised_again() {
  start_hidden -t || return 1
  open_other e2e-again 00FF00 100x140+420+20 || return 1
  wait_within 2.5 hidden_eyes_look_at 2 90 || { note "2.5 s after a window opened over them: $EYES_SEEN"; return 1; }
  local interval start covered_ms
  for interval in 0.6 1 1.5 2 3 0.6; do
    sleep "$interval"
    start=$(date +%s%3N)
    xdotool windowraise "$OTHER_WIN"
    wait_until left_half_covered || { note "raised after $interval s: the window did not come over the eyes"; return 1; }
    covered_ms=$(($(date +%s%3N) - start))
    wait_within "$(awk -v ms="$covered_ms" 'BEGIN { printf "%.3f", 2.5 - ms / 1000 }')" hidden_eyes_look_at 2 90 \
      || { note "raised after $interval s: still covered 2.5 s later: $EYES_SEEN"; return 1; }
  done
}

# With switch X, the one window behind the hidden eyes moves 40 pels and still lies under them:
# within 3 s the eyes show it where it lies now, their margins as the screen shows them once the
# eyes have gone: the window's colour at the right, and at the left the desktop (shaded by the
# window's shadow, under Mutter).
# Two colours RRGGBB differ by at most 2 in each channel: a compositing window manager that draws
# with OpenGL (Mutter) may round a blend over the desktop one way with the eyes there and the
# other way without them.
colours_near() {
  local i a b
  for i in 0 2 4; do
    a=$((16#${1:$i:2})) b=$((16#${2:$i:2}))
    [ $((a > b ? a - b : b - a)) -le 2 ] || return 1
  done
}

right_margin_only_shows() {
  local colours
  # shellcheck disable=SC2086
  read -r -a colours <<<"$(pels $MARGIN_PELS)"
  MARGINS_SEEN="margins ${colours[0]} ${colours[1]}"
  [ "${colours[0]}" != "$BEHIND_COLOUR" ] && [ "${colours[1]}" = "$BEHIND_COLOUR" ]
}

transparent_eyes_follow_a_window_moved_behind_them() {
  # On the screen before and after the move: a window manager keeps a window on the screen
  # (Mutter), and one reaching past its edge would not be where it was put.
  open_other e2e-behind "$BEHIND_COLOUR" 150x300+445+0 || return 1
  start_hidden -x || return 1
  wait_until margins_show "$BEHIND_COLOUR" || { note "the eyes' margins do not show the window behind: $MARGINS_SEEN"; return 1; }
  read_window "$OTHER_WIN" || return 1
  local was="$DX $DY ${DW}x$DH"
  xdotool windowmove "$OTHER_WIN" $((DX + 40)) "$DY"
  wait_within 3 eval 'hidden_eyes_look_at 2 90 && right_margin_only_shows' \
    || { read_window "$OTHER_WIN"; note "3 s after the window behind at $was moved 40 pels (to $DX $DY ${DW}x$DH): $MARGINS_SEEN; $EYES_SEEN"; return 1; }
  local with=$MARGINS_SEEN left now
  # shellcheck disable=SC2086
  read -r left _ <<<"$(pels $MARGIN_PELS)"
  stop_glinter
  # shellcheck disable=SC2086
  wait_until eval 'shoot && read -r -a now <<<"$(pels $MARGIN_PELS)" && colours_near "${now[0]}" "$left" && [ "${now[1]}" = "$BEHIND_COLOUR" ]' \
    || { note "the eyes' $with; without them the screen shows ${now[*]} there"; return 1; }
}

journey rising_eyes_climb_over_a_window_raised_again
journey transparent_eyes_follow_a_window_moved_behind_them

# ---- live behind the eyes, where the server shapes windows ---------------------------------------

# The helpers are built with the tests; $GLINTER_COLOUR_BEHIND and $GLINTER_PEL_SAMPLER name them,
# else they are looked for beside the program's build.
COLOUR_BEHIND=${GLINTER_COLOUR_BEHIND:-$(dirname "$GLINTER")/tests/colour_behind}
PEL_WATCH=${GLINTER_PEL_SAMPLER:-$(dirname "$GLINTER")/tests/pel_sampler}
# The left margin's pel, and the white of the right eye while the pupils look at (2, 90).
readonly LEFT_MARGIN_PEL="$((EYES_X + 3)) $((EYES_Y + 35))"
right_eye_white() { FX=460 FY=30 FW=140 FH=100; eye_samples 1 2 90 | awk '{ print $5, $6 }'; }

# With switch X, a window behind the hidden eyes changes its colour every 500 ms for 5 s: the
# margin beside the eyes shows each colour within 100 ms, the eyes staying where they are. A click
# on an eye then shows the frame, another hides it again over what lies behind.
transparent_eyes_show_changes_behind_them_live() {
  [ -x "$COLOUR_BEHIND" ] || { note "no colour changer at $COLOUR_BEHIND"; return 1; }
  measure_desktop_at_margins || return 1
  local fifo="$WORK/colours.go" log="$WORK/colours.log" go changer
  rm -f "$fifo"
  mkfifo "$fifo"
  exec {go}<>"$fifo"
  # shellcheck disable=SC2086
  "$COLOUR_BEHIND" e2e-colours 240 0 400 300 $LEFT_MARGIN_PEL 10 <"$fifo" >"$log" 2>&1 &
  changer=$!
  OTHER_PID=$changer
  local ok=0
  if ! wait_until eval '[ -n "$(xdotool search --onlyvisible --name "^e2e-colours\$" 2>/dev/null)" ]'; then
    note "the colour changer did not show"
    ok=1
  elif ! start_hidden -x; then
    ok=1
  elif ! wait_until margins_show "$BEHIND_COLOUR"; then
    note "the eyes' margins do not show the window behind: $MARGINS_SEEN"
    ok=1
  fi
  if [ "$ok" -eq 0 ]; then
    echo go >&"$go"
    wait_until -t 20 eval '! kill -0 "$changer" 2>/dev/null' || { note "the colour changer did not end"; ok=1; }
    local slow
    slow=$(awk '!/after [0-9]+ ms/ || $5 > 100' "$log")
    if [ -n "$slow" ] || [ "$(grep -c 'after' "$log")" -ne 10 ]; then
      note "the margin behind the eyes was late or wrong: $(tr '\n' ';' <"$log")"
      ok=1
    fi
  fi
  exec {go}>&-
  rm -f "$fifo"
  [ "$ok" -eq 0 ] || return 1
  hidden_eyes_look_at 2 90 || { note "after the changes the eyes do not show: $EYES_SEEN"; return 1; }
  xdotool mousemove 498 91 click 1
  look_at 5 90 || { note "a click on an eye did not show the frame"; return 1; }
  xdotool mousemove 498 91 click 1
  xdotool mousemove 2 90
  wait_until eval 'hidden_eyes_look_at 2 90 && margins_show' || { note "hidden again: $MARGINS_SEEN; $EYES_SEEN"; return 1; }
}

# With switch X, windows open, move and close over the hidden eyes' left margin and left eye for
# 5 s: the white of the right eye never leaves the screen (no copy takes the eyes away).
transparent_eyes_stay_while_windows_come_and_go() {
  [ -x "$PEL_WATCH" ] || { note "no pel sampler at $PEL_WATCH"; return 1; }
  # The options as on a first start but with no timed blink: the lids, every 30 s, would cover
  # the white watched.
  mkdir -p "$(profile_dir)"
  printf '[Glinter]\nOptions=00000000000000000000000000\n' >"$(profile_file)"
  start_hidden -x || return 1
  local white watch="$WORK/white.log" sampler
  white=$(right_eye_white)
  # shellcheck disable=SC2086
  "$PEL_WATCH" $white 6000 >"$watch" 2>&1 &
  sampler=$!
  local round x
  for round in 1 2 3; do
    open_other "e2e-passing-$round" 00FF00 60x60+420+40 || { stop_pid "$sampler"; return 1; }
    for x in 430 445 400 455; do
      xdotool windowmove "$OTHER_WIN" "$x" 50
      sleep 0.3
    done
    stop_pid "$OTHER_PID"
    OTHER_PID=
    sleep 0.3
  done
  wait "$sampler"
  local colours
  colours=$(awk '{ print $3 }' "$watch" | sort -u | tr '\n' ' ')
  [ "$colours" = "$WHITE " ] || { note "the right eye's white at ($white) showed: $(tr '\n' ';' <"$watch")"; return 1; }
}

# A pel of the frame's left border, half way down, on the last screenshot (read_frame first) is
# not the window behind's colour.
BORDER_SEEN=
frame_border_shows() {
  read -r BORDER_SEEN <<<"$(pels $((FX + 1)) $((FY + FH / 2)))"
  [ -n "$BORDER_SEEN" ] && [ "$BORDER_SEEN" != "$BEHIND_COLOUR" ]
}

# With switch X, a click on the hidden eyes' left margin, beside the eyes, over a window behind
# them, shows the frame as a click on an eye does; another there (the frame's client now) hides it
# again, the margin showing the window behind once more.
transparent_eyes_margin_click_shows_and_hides_the_frame() {
  open_other e2e-behind "$BEHIND_COLOUR" 400x300+240+0 || return 1
  start_hidden -x || return 1
  wait_until margins_show "$BEHIND_COLOUR" || { note "the eyes' margins do not show the window behind: $MARGINS_SEEN"; return 1; }
  wait_until hidden_frame_put_away || { note "the hidden frame stayed: $(xprop -id "$GLINTER_WIN" WM_STATE 2>&1 | tr '\n' ' ')"; return 1; }
  # shellcheck disable=SC2086
  xdotool mousemove $LEFT_MARGIN_PEL click 1
  xdotool mousemove 5 90
  # The hidden eyes stand where the framed ones do: the frame's own border tells them apart.
  wait_until eval '! hidden_frame_put_away && eyes_look_at 5 90 && frame_border_shows' \
    || { note "a click on the margin did not show the frame: $(xprop -id "$GLINTER_WIN" WM_STATE 2>&1 | tr '\n' ' '); border $BORDER_SEEN; $EYES_SEEN"; return 1; }
  # shellcheck disable=SC2086
  xdotool mousemove $LEFT_MARGIN_PEL click 1
  xdotool mousemove 2 90
  wait_until eval 'hidden_eyes_look_at 2 90 && margins_show "$BEHIND_COLOUR"' \
    || { note "a click on the framed eyes' margin did not hide the frame: $MARGINS_SEEN; $EYES_SEEN"; return 1; }
}

# Both apply where the outline serves: on a server without SHAPE the copy of the screen is taken
# as before (the journeys above), which a changing window does not bring.
live_journey() {
  if ! server_shapes; then
    echo "SKIP: $1 (the X server has no SHAPE: the eyes show a copy of what lies behind)"
    SKIPPED=$((SKIPPED + 1))
    return
  fi
  journey "$1"
}
composited_transparent_eyes_show_changes_behind_them_live() {
  with_compositor || return 1
  transparent_eyes_show_changes_behind_them_live
  local ok=$?
  without_compositor
  return $ok
}
composited_transparent_eyes_stay_while_windows_come_and_go() {
  with_compositor || return 1
  transparent_eyes_stay_while_windows_come_and_go
  local ok=$?
  without_compositor
  return $ok
}
composited_transparent_eyes_margin_click_shows_and_hides_the_frame() {
  with_compositor || return 1
  transparent_eyes_margin_click_shows_and_hides_the_frame
  local ok=$?
  without_compositor
  return $ok
}
live_journey transparent_eyes_show_changes_behind_them_live
live_journey transparent_eyes_stay_while_windows_come_and_go
live_journey composited_transparent_eyes_show_changes_behind_them_live
live_journey composited_transparent_eyes_stay_while_windows_come_and_go
live_journey transparent_eyes_margin_click_shows_and_hides_the_frame
live_journey composited_transparent_eyes_margin_click_shows_and_hides_the_frame

# Window $1 lies above window $2 in the window manager's stacking (both managed and listed).
listed_over() {
  xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | sed 's/.*# //; s/,//g' | tr ' ' '\n' \
    | awk -v upper="$(printf '0x%x' "$1")" -v lower="$(printf '0x%x' "$2")" '
      $1 == lower { seen = 1 } $1 == upper { found = seen; exit } END { exit !found }'
}

# Holds for the given seconds in a row, looked at every tenth of a second, within 20 s:
# holds_for seconds command...
holds_for() {
  local need_ms=$(($1 * 1000)) since= now end=$((SECONDS + 20))
  shift
  while [ "$SECONDS" -lt "$end" ]; do
    now=$(date +%s%3N)
    if "$@"; then
      [ -n "$since" ] || since=$now
      [ $((now - since)) -lt "$need_ms" ] || return 0
    else
      since=
    fi
    sleep 0.1
  done
  return 1
}

# With switch T, a window over the left half of the eyes that the window manager keeps above
# (wmctrl's above state) gets three climbs, then the eyes rest under it. The state taken away, the
# eyes climb over it again within 2.5 s; a window opened over them afterwards is climbed over too.
rising_eyes_climb_again_once_a_window_is_no_longer_kept_above() {
  start_hidden -t || return 1
  find_hidden_eyes || { note "no eyes window"; return 1; }
  open_other e2e-kept 00FF00 100x140+420+20 || return 1
  local kept=$OTHER_WIN kept_pid=$OTHER_PID
  wmctrl -i -r "$kept" -b add,above
  wait_until eval 'xprop -id "$kept" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE' || { note "openbox did not keep the window above"; return 1; }
  # Three climbs 2.25 s apart, judged 2 s after the last: after 7 s the eyes rest under it.
  holds_for 9 listed_over "$kept" "$EYES_WIN" || { note "the eyes never rested under the window kept above: $(xprop -root _NET_CLIENT_LIST_STACKING)"; return 1; }
  wmctrl -i -r "$kept" -b remove,above
  wait_until eval '! xprop -id "$kept" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE' || { note "the above state stayed"; return 1; }
  wait_within 2.5 listed_over "$EYES_WIN" "$kept" \
    || { note "2.5 s after the window lost the above state, the eyes lie under it: $(xprop -root _NET_CLIENT_LIST_STACKING)"; return 1; }
  wait_until hidden_eyes_look_at 2 90 || { note "over the window, the eyes do not show: $EYES_SEEN"; return 1; }
  open_other e2e-new FF00FF 200x120+450+40 || return 1
  wait_within 2.5 listed_over "$EYES_WIN" "$OTHER_WIN" \
    || { note "2.5 s after a window opened over them, the eyes lie under it: $(xprop -root _NET_CLIENT_LIST_STACKING)"; stop_pid "$kept_pid"; return 1; }
  stop_pid "$kept_pid"
}

journey rising_eyes_climb_again_once_a_window_is_no_longer_kept_above
