# The journeys every desktop must carry, under the window manager of the run (GLINTER_WM; see
# scripts/desktop.bash): first start, pupils, a drag of the title bar, minimize and restore, a
# restart minimized (by the frame's button or by the window manager), the About box, hiding the
# frame and showing it again from the task bar, the switches -h, -h -t and -h -x, -h under a
# compositor, close and restart. CTest runs this file once per window manager, each on its own
# Xvfb.
# Sourced by tests/e2e/run.

MATRIX_JOURNEYS=$(dirname "${BASH_SOURCE[0]}")/../journeys
define_journeys "$MATRIX_JOURNEYS/desktop.bash"
define_journeys "$MATRIX_JOURNEYS/about_and_help.bash"
define_journeys "$MATRIX_JOURNEYS/transparency.bash"

# The frame's minimize button, in its first place: the right end of the title bar.
readonly MINIMIZE_X=$((460 + 140 - BORDER - 11)) MINIMIZE_Y=$((30 + BORDER + TITLE / 2))

frame_state() { xprop -id "$GLINTER_WIN" WM_STATE _NET_WM_STATE 2>/dev/null | tr -s '\n\t ' ' '; }
frame_iconic() { xprop -id "$GLINTER_WIN" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; }
# Off the screen, as a window manager keeps a minimized or hidden frame: withdrawn or iconic.
frame_off_screen() { frame_unmapped || frame_iconic; }

# The frame's minimize button minimizes it as the window manager knows it (iconic, its task-bar
# entry kept, the eyes gone from the screen); a pick from the task bar brings it back painted.
minimize_and_restore() {
  start_glinter || return 1
  wait_until frame_is 460 30 140 100 || { note "frame at ($FX, $FY) ${FW}x$FH, not in its first place"; return 1; }
  look_at 5 90 || return 1
  xdotool mousemove "$MINIMIZE_X" "$MINIMIZE_Y" click 1
  wait_until frame_iconic || { note "the minimize button left the frame as it was: $(frame_state)"; return 1; }
  wait_until eval '! eyes_look_at "$MINIMIZE_X" "$MINIMIZE_Y"' || { note "minimized, the eyes still show"; return 1; }
  [ "$(taskbar_entries)" = "$(printf '0x%x' "$GLINTER_WIN")" ] || { note "task-bar entries while minimized: $(taskbar_entries | tr '\n' ' ')"; return 1; }
  wmctrl -i -a "$GLINTER_WIN"  # a pick from the task bar
  wait_until eval '! frame_iconic && frame_is 460 30 140 100' || { note "picked: frame at ($FX, $FY) ${FW}x$FH, $(frame_state)"; return 1; }
  look_at 5 90 || return 1
}

# Minimized, then the session ends (SIGHUP): the next start is minimized as the window manager
# knows it (iconic, its one task-bar entry, and it stays so), and a pick from the task bar shows it
# at its place, painted. Minimized by the frame's own button, or by the window manager on a task
# bar's request (WM_CHANGE_STATE), which the program takes as its own minimize. Where the window
# manager cannot minimize, the button leaves the frame working, and it comes back shown.
minimized_survives_a_restart() { restart_minimized "the frame's button"; }
minimized_by_the_window_manager_survives_a_restart() { restart_minimized "the window manager"; }

restart_minimized() {
  start_glinter || return 1
  wait_until frame_is 460 30 140 100 || { note "frame at ($FX, $FY) ${FW}x$FH, not in its first place"; return 1; }
  look_at 5 90 || return 1
  if [ "$1" = "the window manager" ]; then
    xdotool windowminimize "$GLINTER_WIN"
  else
    xdotool mousemove "$MINIMIZE_X" "$MINIMIZE_Y" click 1
  fi
  if wm_iconifies; then
    wait_until frame_iconic || { note "minimized by $1, the frame is not: $(frame_state)"; return 1; }
  else
    look_at 5 300 || { note "minimized where the window manager cannot, the frame stopped working"; return 1; }
  fi
  kill -HUP "$GLINTER_PID"
  wait_glinter_end || { note "the program did not end on SIGHUP"; return 1; }
  "$GLINTER" >>"$WORK/glinter.log" 2>&1 &
  GLINTER_PID=$!
  GLINTER_WIN=
  wait_until eval 'find_any_frame && frame_managed' || { note "restarted, the frame was not taken in"; return 1; }
  if ! wm_iconifies; then
    wait_until frame_is 460 30 140 100 || { note "restarted: frame at ($FX, $FY) ${FW}x$FH, $(frame_state)"; return 1; }
    look_at 630 90 || return 1
    return 0
  fi
  wait_until frame_iconic || { note "restarted after a minimize by $1, the frame is not minimized: $(frame_state)"; return 1; }
  local end=$((SECONDS + 2))
  while [ "$SECONDS" -lt "$end" ]; do
    frame_iconic || { note "the restarted frame came back by itself: $(frame_state)"; return 1; }
    sleep 0.2
  done
  [ "$(taskbar_entries)" = "$(printf '0x%x' "$GLINTER_WIN")" ] || { note "task-bar entries: $(taskbar_entries | tr '\n' ' ')"; return 1; }
  wmctrl -i -a "$GLINTER_WIN"
  wait_until eval '! frame_iconic && frame_is 460 30 140 100' || { note "picked: frame at ($FX, $FY) ${FW}x$FH, $(frame_state)"; return 1; }
  look_at 630 90 || { note "$PICKED_NOT_PAINTED"; return 1; }
}

# The root window's child that holds window $1: its window manager's frame, or the window itself.
root_child_of() {
  local w=$1 info
  for _ in 1 2 3 4 5 6; do
    info=$(xwininfo -children -id "$w" 2>/dev/null) || return 1
    grep -q '^ *Parent window id: .*(the root window)' <<<"$info" && { printf '0x%x\n' "$w"; return 0; }
    w=$(awk '/^ *Parent window id:/ {print $4}' <<<"$info")
  done
  return 1
}

# Window $1 lies over window $2 in the server's stacking of the root window's children.
stacked_over() {
  local upper lower
  upper=$(root_child_of "$1") && lower=$(root_child_of "$2") || return 1
  # Listed from the top down.
  xwininfo -root -children 2>/dev/null | awk -v upper="$upper" -v lower="$lower" '
    /^ +0x/ { if ($1 == upper) { found = 1; exit } if ($1 == lower) exit }
    END { exit !found }'
}

# The window manager's stacking and focus, and the server's stacking of its top-level windows
# (bottom to top), for a failure's note.
stacking_seen() {
  local top
  top=$(xwininfo -root -children 2>/dev/null | awk '/^ +0x/ {print $1}' | tac | tr '\n' ' ')
  echo "$(xprop -root _NET_CLIENT_LIST_STACKING _NET_ACTIVE_WINDOW 2>/dev/null | tr '\n' ';') server, bottom to top: $top"
}

readonly FRAME_SHOWN_AT_START="the frame shows though -h was given"
readonly PICKED_NOT_PAINTED="picked back from the task bar, the frame does not paint the eyes anew"
readonly EYES_UNDER_BEHIND="the eyes lie under the window behind them"

# A window manager without an iconic state (i3) has nothing a hidden frame could stay listed as.
wm_iconifies() { [ "$DESKTOP_WM" != i3 ]; }

# Starts the program with -h and the given switches: the eyes alone show, where the client of the
# frame in its first place would be, and the frame stays off the screen, the task bar's one entry
# where the window manager can keep one; GLINTER_WIN is the frame, EYES_WIN the eyes.
start_with_h() {
  xdotool mousemove 2 90
  start_glinter -h "$@" || return 1
  if ! wait_until eval 'find_hidden_eyes && hidden_eyes_look_at 2 90'; then
    note "the hidden eyes did not show; last seen: $EYES_SEEN"
    find_any_frame && ! frame_off_screen && note "$FRAME_SHOWN_AT_START: $(frame_state)"
    return 1
  fi
  find_any_frame || { note "no frame"; return 1; }
  local entries
  entries=$(taskbar_entries)
  if wm_iconifies; then
    [ "$entries" = "$(printf '0x%x' "$GLINTER_WIN")" ] || { note "task-bar entries: ${entries//$'\n'/ }"; return 1; }
  fi
  wait_until frame_off_screen || { note "the frame shows: $(frame_state)"; return 1; }
  # Hidden at start-up means hidden for good, whatever the window manager does once it has taken
  # the windows in.
  holds_for_a_while frame_off_screen || { note "the frame came back by itself: $(frame_state)"; return 1; }
}

# The condition holds for the next 2 s (a window manager that has just taken a window in may still
# change it).
holds_for_a_while() {
  local end=$((SECONDS + 2))
  while [ "$SECONDS" -lt "$end" ]; do
    "$@" || return 1
    sleep 0.2
  done
}

# A click on the eyes hides the frame: the eyes stay where they were and the frame keeps the one
# task-bar entry; the user goes on in another application, and a pick of the entry brings the
# frame back, painted, at its place.
hide_and_show_through_the_task_bar() {
  start_glinter || return 1
  wait_until frame_is 460 30 140 100 || { note "frame at ($FX, $FY) ${FW}x$FH, not in its first place"; return 1; }
  look_at 2 90 || return 1
  xdotool mousemove "$EYE_X" "$EYE_Y" click 1
  wait_until frame_off_screen || { note "the frame did not hide: $(frame_state)"; return 1; }
  xdotool mousemove 2 90
  wait_until eval 'find_hidden_eyes && hidden_eyes_look_at 2 90' || { note "the hidden eyes did not show; last seen: $EYES_SEEN"; return 1; }
  [ "$(taskbar_entries)" = "$(printf '0x%x' "$GLINTER_WIN")" ] || { note "task-bar entries while hidden: $(taskbar_entries | tr '\n' ' ')"; return 1; }
  open_other e2e-user FFFFFF 200x100+20+300 || return 1
  wmctrl -i -a "$OTHER_WIN"
  wait_until eval 'grep -qi "$(printf "0x%x" "$OTHER_WIN")" <<<"$(active_window)"' || { note "the user's application did not get the keyboard: $(active_window)"; return 1; }
  frame_off_screen || { note "the frame came back when the user went on elsewhere: $(frame_state)"; return 1; }
  wmctrl -i -a "$GLINTER_WIN"
  wait_until eval '! frame_off_screen && frame_is 460 30 140 100' || { note "picked: frame at ($FX, $FY) ${FW}x$FH, $(frame_state)"; return 1; }
  look_at 630 90 || { note "$PICKED_NOT_PAINTED"; return 1; }
  [ "$(taskbar_entries)" = "$(printf '0x%x' "$GLINTER_WIN")" ] || { note "task-bar entries with the frame back: $(taskbar_entries | tr '\n' ' ')"; return 1; }
}

# -h: the program starts with its frame hidden, and a pick from the task bar shows it (where there
# is none, a click on the eyes).
h_starts_hidden() {
  start_with_h || return 1
  if wm_iconifies; then
    wmctrl -i -a "$GLINTER_WIN"
  else
    xdotool mousemove "$EYE_X" "$EYE_Y" click 1
  fi
  wait_until eval '! frame_off_screen && frame_is 460 30 140 100' || { note "picked: frame at ($FX, $FY) ${FW}x$FH, $(frame_state)"; return 1; }
  look_at 5 90 || return 1
}

# -h under a compositor (picom, where the window manager does not composite itself): a click on
# the eyes shows the frame, painted. The frame hidden in the task bar is shaped to nothing, and a
# compositor that missed the shape given back drew the frame shown again as nothing.
h_then_a_click_shows_the_frame_under_a_compositor() {
  # Mutter and KWin composite themselves.
  local own=0 ok=0
  case $DESKTOP_WM in mutter | kwin) own=1 ;; esac
  [ "$own" -eq 1 ] || with_compositor || return 1
  start_with_h || ok=1
  if [ "$ok" -eq 0 ]; then
    xdotool mousemove "$EYE_X" "$EYE_Y" click 1
    wait_until eval '! frame_off_screen && frame_is 460 30 140 100' || { note "clicked: frame at ($FX, $FY) ${FW}x$FH, $(frame_state)"; ok=1; }
  fi
  [ "$ok" -ne 0 ] || look_at 5 90 || { note "shown again under a compositor, the frame does not show"; ok=1; }
  [ "$own" -eq 1 ] || without_compositor
  return $ok
}

# -h -t: a window opened over the eyes is climbed over within 2 s; it keeps the keyboard, and the
# eyes ask for no attention.
h_t_climbs_over_a_new_window() {
  start_with_h -t || return 1
  open_other e2e-over 00FF00 300x200+400+10 || return 1
  # A compositor may show the change a while after it was made: the stacking is the program's doing.
  wait_within 2 stacked_over "$EYES_WIN" "$OTHER_WIN" || { note "2 s after a window opened over them, the eyes lie under it: $(stacking_seen); eyes $(root_child_of "$EYES_WIN"), window $(root_child_of "$OTHER_WIN"); $(hidden_eyes_look_at 2 90; echo "$EYES_SEEN")"; return 1; }
  wait_until hidden_eyes_look_at 2 90 || { note "stacked over the new window, the eyes do not show: $EYES_SEEN"; return 1; }
  local active state
  active=$(active_window)
  grep -qi "$(printf '0x%x' "$OTHER_WIN")" <<<"$active" || { note "the new window lost the keyboard: $active"; return 1; }
  state=$(xprop -id "$EYES_WIN" _NET_WM_STATE 2>/dev/null)
  ! grep -q DEMANDS_ATTENTION <<<"$state" || { note "the eyes ask for attention: $state"; return 1; }
}

# -h -x: the eyes float on a copy of the window behind them.
h_x_shows_what_lies_behind() {
  open_other e2e-behind "$BEHIND_COLOUR" 400x300+240+0 || return 1
  if ! start_with_h -x; then
    # Given the keyboard when the frame went, the window behind may have been raised over them.
    [[ "$EYES_SEEN" == *": $BEHIND_COLOUR $BEHIND_COLOUR $BEHIND_COLOUR;"* ]] && note "$EYES_UNDER_BEHIND"
    note "behind $(printf '0x%x' "$OTHER_WIN"), eyes $(printf '0x%x' "${EYES_WIN:-0}"); $(stacking_seen)"
    return 1
  fi
  wait_until eval 'hidden_eyes_look_at 2 90 && margins_shown "$BEHIND_COLOUR"' \
    || { note "the eyes' margins do not show the window behind: $MARGINS_SEEN; $EYES_SEEN"; return 1; }
}

# Why a window manager cannot carry a journey; nothing when it can.
cannot_carry() {
  case "$DESKTOP_WM:$1" in
    i3:minimize_and_restore | i3:minimized_by_the_window_manager_survives_a_restart) echo "i3 has no minimized state" ;;
    i3:hide_and_show_through_the_task_bar) echo "i3 has no task bar that lists windows, nor an iconic state to keep a hidden frame in" ;;
  esac
}

# Runs a journey, or says why it is skipped under this window manager.
matrix_journey() {
  local reason
  reason=$(cannot_carry "$1")
  if [ -n "$reason" ]; then
    echo "SKIP: $1 (under $DESKTOP_WM: $reason)"
    SKIPPED=$((SKIPPED + 1))
    return
  fi
  journey "$1"
}

echo "window manager: $DESKTOP_WM"
matrix_journey first_start_shows_eyes_top_right
matrix_journey pupils_follow_pointer
matrix_journey title_bar_tap_does_not_stick
matrix_journey minimize_and_restore
matrix_journey minimized_survives_a_restart
matrix_journey minimized_by_the_window_manager_survives_a_restart
matrix_journey about_from_system_menu
matrix_journey hide_and_show_through_the_task_bar
matrix_journey h_starts_hidden
matrix_journey h_t_climbs_over_a_new_window
matrix_journey h_x_shows_what_lies_behind
matrix_journey h_then_a_click_shows_the_frame_under_a_compositor
matrix_journey close_saves_and_restart_returns
