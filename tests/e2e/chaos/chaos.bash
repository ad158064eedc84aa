# Random rounds against real window managers. From a seed, each round writes a random stored state
# (shown, hidden at start-up, minimized, a place partly off the screen, the two hidden-frame
# options), starts the program with random switches (-h, -t, -x or none) under a random window
# manager (stopped for a while at the start, or started only after the program), and then runs
# random steps: the window manager stopped for 0 to 6 s (kill -STOP / -CONT), killed and started
# again or another one started instead, replaced by another (--replace), a compositor (picom)
# started or stopped; and the user's minimize, a click on the eyes, a pick from the task bar, a drag
# of the title bar and a close (then a start again from what was saved). After each step settles it
# checks what a user relies on:
#   - the program runs;
#   - the frame is shown and painted; or it is minimized, iconic, with its one task-bar entry and
#     nothing of it on the screen; or it is hidden, with the eyes shown and painted and the frame's
#     one task-bar entry as the way back where a window manager lists windows (else the click on
#     the eyes), and that for 2 s more, not only for a moment;
#   - no other window of the program shows;
#   - after -h the frame was never shown before the user showed it;
#   - what the window manager or the compositor did moved neither the frame nor the eyes, where
#     they lay wholly on the screen;
#   - a saved profile is whole, holds a place on the screen, a size within the frame's limits, and
#     a minimized state only under a window manager, when the user left the frame minimized (or
#     a start that hid it, with -h or the stored choice, and it has not been shown since).
# A window is painted when its part on the screen shows the eyes: where it lies wholly on the
# screen, both pupils turned to the pointer (the program runs), else enough eyeball white and pupil
# black in what shows of it.
#
# Sourced by tests/e2e/run (which starts the X server and the first window manager):
#   tests/e2e/run build/glinter tests/e2e/chaos/chaos.bash                # the rounds CI runs
#   GLINTER_CHAOS_ROUNDS=50 tests/e2e/run build/glinter tests/e2e/chaos/chaos.bash
#   GLINTER_CHAOS_SEED=1234 tests/e2e/run build/glinter tests/e2e/chaos/chaos.bash   # one round again
# GLINTER_CHAOS_FIRST_SEED sets the first seed of GLINTER_CHAOS_ROUNDS rounds (the clock's seconds
# otherwise); GLINTER_CHAOS_KINDS the kinds of steps drawn from (all of CHAOS_ALL_KINDS unless set,
# CHAOS_CI_KINDS for the CI rounds); GLINTER_CHAOS_WMS the window managers; GLINTER_CHAOS_STEPS the
# steps of a round. A failure prints the command that repeats it and keeps the last screenshot in
# GLINTER_CHAOS_KEEP (the temporary folder unless set); GLINTER_CHAOS_VERBOSE prints the steps of
# every round.

define_journeys "$(dirname "${BASH_SOURCE[0]}")/../journeys/desktop.bash"

# ---- what the rounds draw from -------------------------------------------------------------------

readonly CHAOS_ALL_KINDS="stored_minimized stalled_start late_wm stall stall_user crash replace compositor minimize hide pick drag close"
# The seeds CI runs, in this one place, with every kind of step: rounds that once found a fault
# (a minimized frame replaced, a frame started minimized and hidden then picked or left without a
# window manager, a replaced xfwm4, the rising eyes over the probe, the frame invisible under
# picom after a hide, KWin leaving a hidden frame, IceWM letting go of one when replacing itself).
readonly CHAOS_CI_SEEDS="2010 10000 15001 24002 32003 45003 72013 84013"
readonly CHAOS_CI_KINDS=$CHAOS_ALL_KINDS
# Window managers of every round; one of the heavy ones joins one round in four.
readonly CHAOS_LIGHT_WMS="openbox xfwm4 icewm fluxbox"
readonly CHAOS_HEAVY_WMS="mutter kwin"

CHAOS_KINDS=
CHAOS_WMS=
CHAOS_WM=          # the window manager running now, none when empty
CHAOS_WM_PIDS=()   # the sessions of the window managers started
CHAOS_STEPS=()     # what the round did, for the report
CHAOS_SEEN=        # what the last look saw
EXPECT=            # shown, minimized or hidden: what the user should see (see chaos_state_ok)
HIDDEN_BY_SWITCH=0 # hidden by -h and not shown since: a save does not store it as hidden
HIDDEN_AT_START=0  # hidden at the start (-h or the stored choice) and not shown since: a save
                   # keeps the minimized state the start had
PLACED_PARTLY_OFF=0  # the stored place lay partly off the screen, and the user has not dragged
                     # the frame since
START_MINIMIZED=0  # the start was from a profile saved minimized: 1, or maybe after a time
                   # without a window manager, which ends a minimized state the program sees it in
STORED_HIDE=0      # the stored "hide at start-up" choice the program started with
SWITCHES=()
COMPOSITOR_PID=

# A number from 0 to $1 - 1, the next of the round's seed. The generator's state lives in a file:
# draws are made in command substitutions, whose subshells would each start bash's RANDOM afresh.
chaos_random() {
  local state
  state=$(<"$WORK/chaos-random")
  state=$(((state * 1103515245 + 12345) & 0x7FFFFFFF))
  echo "$state" >"$WORK/chaos-random"
  echo $(((state >> 8) % $1))
}
chaos_pick() {
  local items=("$@")
  echo "${items[$(chaos_random ${#items[@]})]}"
}
# A random time in seconds with one decimal, up to the given tenths.
chaos_tenths() {
  local t
  t=$(chaos_random $(($1 + 1)))
  echo "$((t / 10)).$((t % 10))"
}
chaos_has_kind() { [[ " $CHAOS_KINDS " == *" $1 "* ]]; }
chaos_step() {
  CHAOS_STEPS+=("$*")
  echo "      $(date +%T) $*" >>"$WORK/chaos-steps.log"
}

# ---- the window manager --------------------------------------------------------------------------

# The window manager's check window, when one that is alive names it.
chaos_check_window() {
  local id
  id=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ {print $NF}')
  [ -n "$id" ] && xprop -id "$id" _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "$id" && echo "$id"
}

# The process of the window manager itself (xfwm4, kwin and mutter run under a session bus).
chaos_wm_process() {
  case $CHAOS_WM in
    xfwm4 | kwin | mutter)
      ps -o pid=,comm= -s "$WM_PID" 2>/dev/null | awk -v wm="$([ "$CHAOS_WM" = kwin ] && echo kwin_x11 || echo "$CHAOS_WM")" \
        '$2 == wm { print $1; exit }'
      ;;
    *) echo "$WM_PID" ;;
  esac
}

# A window manager alive other than the one whose check window was $1.
wm_took_over() {
  local now
  now=$(chaos_check_window)
  [ -n "$now" ] && [ "$now" != "$1" ]
}

ended() { ! kill -0 "$1" 2>/dev/null; }

# Starts the window manager (replacing the one running with "replace") and waits until it has
# taken the screen and shows a window.
chaos_start_wm() {
  local wm=$1 how=${2:-} old old_pid=$WM_PID
  old=$(chaos_check_window)
  launch_wm "$WORK" "$wm" "$how" || return 1
  CHAOS_WM_PIDS+=("$WM_PID")
  CHAOS_WM=$wm
  if ! wait_until -t 40 wm_took_over "$old"; then
    note "$wm did not take the screen: $(tail -n 5 "$WORK/$wm.log" | tr '\n' ' ')"
    return 1
  fi
  if [ -n "$old_pid" ] && [ "$old_pid" != "$WM_PID" ]; then
    # The replaced one ends by itself; what it started ends with its session.
    local pid=$WM_PID
    WM_PID=$old_pid
    wait_until ended "$old_pid" || note "the replaced window manager did not end"
    stop_wm
    WM_PID=$pid
  fi
  # The probe goes to the corner farthest from what shows of the program, which may be kept on top.
  local place probe_x=+0 probe_y=+0 px py pw ph
  place=$(chaos_place)
  if [ -n "$place" ]; then
    read -r px py pw ph <<<"$place"
    [ $((px + pw / 2)) -ge $((SCREEN_W / 2)) ] || probe_x=-0
    [ $((py + ph / 2)) -ge $((SCREEN_H / 2)) ] || probe_y=-0
  fi
  screen_shows_a_window "$WORK" "$probe_x$probe_y" 2>>"$WORK/chaos-steps.log" || { note "$wm shows no window"; return 1; }
}

# Ends every window manager the round started, also one left by a start that failed.
chaos_stop_wms() {
  local pid
  for pid in "${CHAOS_WM_PIDS[@]}" "$WM_PID"; do
    WM_PID=$pid
    stop_wm
  done
  CHAOS_WM_PIDS=()
  CHAOS_WM=
}

chaos_crash_wm() {
  local pid
  pid=$(chaos_wm_process)
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  stop_wm
  CHAOS_WM=
}

# ---- what the user sees --------------------------------------------------------------------------

wm_state() { xprop -id "$1" WM_STATE 2>/dev/null | awk '/window state:/ {print $NF}'; }
# Mapped and not iconic: a compositing window manager (mutter) keeps its iconic windows mapped.
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable' && [ "$(wm_state "$1")" != Iconic ]; }

# The pointer goes to the corner of the screen farthest from the window at DX DY DW DH.
PX=
PY=
park_pointer() {
  PX=2 PY=2
  [ $((DX + DW / 2)) -ge $((SCREEN_W / 2)) ] || PX=$((SCREEN_W - 3))
  [ $((DY + DH / 2)) -ge $((SCREEN_H / 2)) ] || PY=$((SCREEN_H - 3))
  xdotool mousemove "$PX" "$PY"
}

# The window $1 shows the eyes; $2 is "frame" or "eyes" (the eyes alone, as the client of a frame
# around them would lie).
painted() {
  local win=$1 kind=$2
  read_window "$win" || { CHAOS_SEEN+=" $kind $win cannot be read;"; return 1; }
  if [ "$DX" -ge 0 ] && [ "$DY" -ge 0 ] && [ $((DX + DW)) -le "$SCREEN_W" ] && [ $((DY + DH)) -le "$SCREEN_H" ]; then
    park_pointer
    if [ "$kind" = frame ]; then
      FX=$DX FY=$DY FW=$DW FH=$DH
    else
      FX=$((DX - BORDER)) FY=$((DY - BORDER - TITLE)) FW=$((DW + 2 * BORDER)) FH=$((DH + 2 * BORDER + TITLE))
    fi
    eyes_at_frame_look_at "$PX" "$PY" && return 0
    CHAOS_SEEN+=" $kind $win at $DX,$DY ${DW}x$DH, the pointer at $PX,$PY: $EYES_SEEN"
    return 1
  fi
  # Partly off the screen: what shows of it.
  local x0=$((DX < 0 ? 0 : DX)) y0=$((DY < 0 ? 0 : DY)) x1=$((DX + DW)) y1=$((DY + DH)) histogram white black
  [ "$x1" -le "$SCREEN_W" ] || x1=$SCREEN_W
  [ "$y1" -le "$SCREEN_H" ] || y1=$SCREEN_H
  shoot || return 1
  histogram=$(convert "$WORK/shot.png" -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" +repage -format %c histogram:info:- 2>/dev/null)
  white=$(awk '/#FFFFFF/ {n += $1} END {print n + 0}' <<<"$histogram")
  black=$(awk '/#000000/ {n += $1} END {print n + 0}' <<<"$histogram")
  [ "$white" -ge 300 ] && [ "$black" -ge 30 ] && return 0
  CHAOS_SEEN+=" $kind $win at $DX,$DY ${DW}x$DH shows $white white and $black black pels;"
  return 1
}

# The program's windows a task bar lists: "id id ...".
listed() { taskbar_entries | tr '\n' ' ' | sed 's/ $//'; }

# Whether what the user sees is what EXPECT says; CHAOS_SEEN tells what was seen. EXPECT
# minimized_or_shown: a minimized frame through a time without a window manager, which the server
# (or the one leaving) maps again; with none to pick it from the task bar it stays shown, unless
# the next one came before the program saw that none was left.
chaos_state_ok() {
  CHAOS_SEEN=
  glinter_alive || { CHAOS_SEEN="the program ended"; return 1; }
  find_any_frame || { CHAOS_SEEN="no frame window"; return 1; }
  local frame_hex state shown_ours=() id eyes=
  frame_hex=$(printf '0x%x' "$GLINTER_WIN")
  state=$(wm_state "$GLINTER_WIN")
  for id in $(xdotool search --onlyvisible --classname '^glinter$' 2>/dev/null); do
    [ "$id" = "$GLINTER_WIN" ] || ! viewable "$id" || shown_ours+=("$id")
  done
  CHAOS_SEEN="under ${CHAOS_WM:-no window manager}: frame $frame_hex $(viewable "$GLINTER_WIN" && echo shown || echo "not shown"), WM_STATE ${state:-none}, other windows of ours shown: ${shown_ours[*]:-none};"
  case $EXPECT in
    shown)
      viewable "$GLINTER_WIN" || return 1
      [ -z "$CHAOS_WM" ] || [ "$state" = Normal ] || return 1
      [ ${#shown_ours[@]} -eq 0 ] || return 1
      painted "$GLINTER_WIN" frame || return 1
      ;;
    minimized)
      ! viewable "$GLINTER_WIN" && [ "$state" = Iconic ] || return 1
      [ ${#shown_ours[@]} -eq 0 ] || return 1
      [ "$(listed)" = "$frame_hex" ] || { CHAOS_SEEN+=" task-bar entries: $(listed);"; return 1; }
      ;;
    minimized_or_shown)
      # Settles on the one seen.
      EXPECT=minimized
      chaos_state_ok && return 0
      local seen=$CHAOS_SEEN
      EXPECT=shown
      chaos_state_ok && return 0
      CHAOS_SEEN="$seen $CHAOS_SEEN"
      EXPECT=minimized_or_shown
      return 1
      ;;
    hidden)
      ! viewable "$GLINTER_WIN" || return 1
      [ ${#shown_ours[@]} -eq 1 ] || return 1
      eyes=${shown_ours[0]}
      painted "$eyes" eyes || return 1
      if [ -n "$CHAOS_WM" ]; then
        [ "$(listed)" = "$frame_hex" ] || { CHAOS_SEEN+=" task-bar entries: $(listed);"; return 1; }
      fi
      ;;
  esac
}

# After a step: what the user should see comes within 20 s and is still there 2 s later.
chaos_settle() {
  if ! wait_until -t 20 chaos_state_ok; then
    chaos_fail "the frame is not $EXPECT: $CHAOS_SEEN"
    return 1
  fi
  sleep 2
  if ! wait_until -t 3 chaos_state_ok; then
    chaos_fail "the frame did not stay $EXPECT: $CHAOS_SEEN"
    return 1
  fi
}

chaos_fail() {
  note "$*"
  local keep="${GLINTER_CHAOS_KEEP:-${TMPDIR:-/tmp}}/glinter-chaos-$CHAOS_SEED.png"
  shoot && cp "$WORK/shot.png" "$keep" && note "the screen: $keep"
}

# ---- the profile ---------------------------------------------------------------------------------

# A 32-bit value as little-endian hex bytes.
le32_hex() {
  local v
  v=$(printf '%08X' $(($1 & 0xFFFFFFFF)))
  echo "${v:6:2} ${v:4:2} ${v:2:2} ${v:0:2}"
}

# Writes the stored state: chaos_write_profile x y width height minimized hide rise transparent,
# the place in X coordinates, or x "default" for none.
chaos_write_profile() {
  local x=$1 y=$2 w=$3 h=$4 minimized=$5 hide=$6 rise=$7 transparent=$8 window=
  mkdir -p "$(profile_dir)"
  if [ "$x" != default ]; then
    local bottom=$((SCREEN_H - y - h))
    window="Window info=$(le32_hex "$x") $(le32_hex "$bottom") $(le32_hex $((x + w))) $(le32_hex $((bottom + h))) FF FF FF FF $( ((minimized)) && echo '00 00 00 01' || echo '00 00 00 00')"
  fi
  # Alert eyes that never blink, no vessels: the pels sampled are the pupil, iris and eyeball.
  printf '[Glinter]\n%s\nOptions=00 00 %02X 00 00 00 00 00 00 %02X 00 %02X 00\n' \
    "$window" "$hide" "$transparent" "$rise" | grep -v '^$' >"$(profile_file)"
  STORED_HIDE=$hide
}

# A stored coordinate as the program reads it: its low 16 bits, signed.
low16() {
  local v=$(($1 & 0xFFFF))
  [ "$v" -lt 32768 ] || v=$((v - 65536))
  echo "$v"
}

# The frame's least size as the window manager is told it: "width height".
min_size() {
  xprop -id "$GLINTER_WIN" WM_NORMAL_HINTS 2>/dev/null | awk '/minimum size:/ {print $(NF - 2), $NF}'
}

# What was saved: whole, on the screen, within the limits, and minimized only when closed so under
# a window manager. $1 is what the user saw at the close, $2 the window manager then, $3 the
# frame's least size.
chaos_check_profile() {
  local closed=$1 wm=$2 least=$3 info left bottom right top state options hide
  profile_intact || return 1
  info=$(profile_value "Window info")
  left=$(low16 "$(le32 "$info" 0)") bottom=$(low16 "$(le32 "$info" 4)")
  right=$(low16 "$(le32 "$info" 8)") top=$(low16 "$(le32 "$info" 12)")
  state=${info:40:8}
  local w=$((right - left)) h=$((top - bottom)) min_w=1 min_h=1
  [ -z "$least" ] || read -r min_w min_h <<<"$least"
  [ "$w" -ge "$min_w" ] && [ "$h" -ge "$min_h" ] && [ "$w" -le $((SCREEN_W / 2)) ] && [ "$h" -le $((SCREEN_H / 2)) ] \
    || { note "saved a ${w}x$h frame, outside ${min_w}x$min_h to $((SCREEN_W / 2))x$((SCREEN_H / 2))"; return 1; }
  [ "$right" -gt 0 ] && [ "$left" -lt "$SCREEN_W" ] && [ "$top" -gt 0 ] && [ "$bottom" -lt "$SCREEN_H" ] \
    || { note "saved a place off the screen: $left $bottom $right $top"; return 1; }
  # Minimized is kept for a next start only under a window manager that can show the frame again,
  # and only as the user left it: minimized, or minimized at a start that hid it (with -h or by
  # the stored choice) and not shown since.
  if [ "$state" = 00000001 ]; then
    [ -n "$wm" ] && { [ "$closed" = minimized ] || { [ "$closed" = hidden ] && [ "$HIDDEN_AT_START" -eq 1 ]; }; } \
      || { note "saved minimized, closed $closed (hidden since the start: $HIDDEN_AT_START) under ${wm:-no window manager}"; return 1; }
  elif [ "$closed" = minimized ]; then
    note "closed minimized, saved as \"$state\""
    return 1
  fi
  options=$(profile_value Options)
  hide=$((16#${options:6:2}${options:4:2}))
  # The stored choice stays; a frame the user (not -h) left hidden starts hidden next time.
  local want=$STORED_HIDE
  [ "$closed" = hidden ] && [ "$HIDDEN_BY_SWITCH" -eq 0 ] && want=1
  [ "$hide" -eq "$want" ] || { note "closed $closed (hidden by -h: $HIDDEN_BY_SWITCH), saved hide at start-up $hide"; return 1; }
  STORED_HIDE=$hide
}

# ---- the program -------------------------------------------------------------------------------

chaos_random_switches() {
  SWITCHES=()
  local s
  for s in -h -t -x; do
    [ "$(chaos_random 3)" -ne 0 ] || SWITCHES+=("$s")
  done
}

# What a start shows: hidden with -h or the stored choice, else minimized as stored, else shown.
chaos_expect_at_start() {
  local minimized=$1
  START_MINIMIZED=$minimized
  HIDDEN_BY_SWITCH=0
  HIDDEN_AT_START=1
  if [[ " ${SWITCHES[*]} " == *" -h "* ]]; then
    EXPECT=hidden
    HIDDEN_BY_SWITCH=1
  elif [ "$STORED_HIDE" -eq 1 ]; then
    EXPECT=hidden
  elif [ "$minimized" -eq 1 ]; then
    EXPECT=minimized
  else
    EXPECT=shown
  fi
  [ "$EXPECT" = hidden ] || HIDDEN_AT_START=0
}

chaos_start_glinter() {
  chaos_step "glinter ${SWITCHES[*]} (the user should see it $EXPECT)"
  "$GLINTER" "${SWITCHES[@]}" >>"$WORK/glinter.log" 2>&1 &
  GLINTER_PID=$!
  GLINTER_WIN=
}

# ---- steps ---------------------------------------------------------------------------------------

# The frame's place, when it shows: FX FY FW FH.
frame_place() { read_frame; }

on_screen() { [ "$1" -ge 0 ] && [ "$2" -ge 0 ] && [ "$1" -lt "$SCREEN_W" ] && [ "$2" -lt "$SCREEN_H" ]; }
# The rectangle x y width height lies wholly on the screen.
wholly_on_screen() { on_screen "$1" "$2" && [ $(($1 + $3)) -le "$SCREEN_W" ] && [ $(($2 + $4)) -le "$SCREEN_H" ]; }

step_minimize() {
  [ -n "$CHAOS_WM" ] && [ "$EXPECT" = shown ] && frame_place || return 2
  CHAOS_USER_ACTED=1
  local x=$((FX + FW - BORDER - 11)) y=$((FY + BORDER + TITLE / 2))
  if on_screen "$x" "$y" && [ "$(chaos_random 2)" -eq 0 ]; then
    chaos_step "minimize with the frame's button at $x,$y"
    xdotool mousemove "$x" "$y" click 1
  else
    chaos_step "minimize by the window manager (xdotool windowminimize)"
    xdotool windowminimize "$GLINTER_WIN"
  fi
  EXPECT=minimized
}

step_hide() {
  local x y
  case $EXPECT in
    shown)
      frame_place || return 2
      x=$((FX + FW / 2 - 32)) y=$((FY + BORDER + TITLE + (FH - 2 * BORDER - TITLE) / 2))
      on_screen "$x" "$y" || return 2
      chaos_step "click on the eyes in the frame at $x,$y (hide)"
      EXPECT=hidden
      ;;
    hidden)
      find_eyes || return 2
      x=$((EX + EW / 2 - 28)) y=$((EY + EH / 2))
      on_screen "$x" "$y" || return 2
      # The frame comes back as it was: one that started minimized and was hidden at once comes
      # back minimized, to its task-bar entry.
      EXPECT=shown
      if [ "$HIDDEN_AT_START" -eq 1 ] && [ -n "$CHAOS_WM" ]; then
        case $START_MINIMIZED in
          1) EXPECT=minimized ;;
          maybe) EXPECT=minimized_or_shown ;;
        esac
      fi
      chaos_step "click on the hidden eyes at $x,$y (show; the user should see it $EXPECT)"
      HIDDEN_BY_SWITCH=0
      HIDDEN_AT_START=0
      ;;
    *) return 2 ;;
  esac
  CHAOS_USER_ACTED=1
  xdotool mousemove "$x" "$y" click 1
}

step_pick() {
  [ -n "$CHAOS_WM" ] && find_any_frame || return 2
  CHAOS_USER_ACTED=1
  if [ "$(chaos_random 2)" -eq 0 ]; then
    chaos_step "pick from the task bar (wmctrl -i -a) while $EXPECT"
    wmctrl -i -a "$GLINTER_WIN"
  else
    chaos_step "pick from the task bar (xdotool windowactivate) while $EXPECT"
    xdotool windowactivate "$GLINTER_WIN" 2>/dev/null
  fi
  [ "$EXPECT" = shown ] || HIDDEN_BY_SWITCH=0 HIDDEN_AT_START=0
  EXPECT=shown
}

DRAG_TO=
step_drag() {
  [ "$EXPECT" = shown ] && frame_place || return 2
  local x=$((FX + FW / 2)) y=$((FY + BORDER + TITLE / 2))
  on_screen "$x" "$y" || return 2
  CHAOS_USER_ACTED=1
  local tx=$((20 + $(chaos_random $((SCREEN_W - FW - 40))))) ty=$((20 + $(chaos_random $((SCREEN_H - FH - 40)))))
  chaos_step "drag the title bar from $x,$y: the frame from $FX,$FY to $tx,$ty"
  xdotool mousemove "$x" "$y" mousedown 1
  sleep 0.2
  xdotool mousemove $((x + (tx - FX) / 2)) $((y + (ty - FY) / 2))
  sleep 0.1
  xdotool mousemove $((x + tx - FX)) $((y + ty - FY))
  sleep 0.3
  xdotool mouseup 1
  DRAG_TO="$tx $ty"
  PLACED_PARTLY_OFF=0
}

# The frame lies where it was dragged to, give or take a window manager's snap to an edge.
dragged_there() {
  local tx ty
  read -r tx ty <<<"$DRAG_TO"
  frame_place && [ $((FX - tx)) -le 12 ] && [ $((tx - FX)) -le 12 ] && [ $((FY - ty)) -le 12 ] && [ $((ty - FY)) -le 12 ]
}

# A close while minimized leaves a minimized profile for the next start: only with stored_minimized.
step_close() {
  find_any_frame || return 2
  [ "$EXPECT" != minimized ] || chaos_has_kind stored_minimized || return 2
  local least closed=$EXPECT wm=$CHAOS_WM
  least=$(min_size)
  if [ -n "$CHAOS_WM" ]; then
    chaos_step "close from the task bar (wmctrl -i -c) while $EXPECT"
    wmctrl -i -c "$GLINTER_WIN"
  else
    chaos_step "SIGTERM while $EXPECT"
    kill -TERM "$GLINTER_PID"
  fi
  wait_glinter_end || { chaos_fail "the program did not end after the close"; return 1; }
  [ "$GLINTER_STATUS" -eq 0 ] || { chaos_fail "the program ended with status $GLINTER_STATUS"; return 1; }
  chaos_check_profile "$closed" "$wm" "$least" || { chaos_fail "the profile saved at the close: $(tr '\n' ' ' <"$(profile_file)")"; return 1; }
  local info
  info=$(profile_value "Window info")
  chaos_random_switches
  chaos_expect_at_start "$([ "${info:40:8}" = 00000001 ] && echo 1 || echo 0)"
  chaos_start_glinter
}

# The window manager stopped for 0 to 6 s; with stall_user the user hides, picks or minimizes
# meanwhile.
step_stall() { stall_with none; }
step_stall_user() { stall_with "$(chaos_pick hide pick minimize)"; }

stall_with() {
  [ -n "$CHAOS_WM" ] || return 2
  local pid seconds during=$1
  pid=$(chaos_wm_process)
  [ -n "$pid" ] || return 2
  seconds=$(chaos_tenths 60)
  chaos_step "stop $CHAOS_WM for $seconds s$([ "$during" = none ] || echo ", the user's $during meanwhile")"
  kill -STOP "$pid"
  local outcome=0
  if [ "$during" != none ]; then
    sleep "$(chaos_tenths $((10#${seconds/./} / 2)))"
    "step_$during"
    outcome=$?
  fi
  sleep "$seconds"
  kill -CONT "$pid"
  [ "$outcome" -ne 2 ] || chaos_step "(the $during could not be done)"
  return 0
}

# Without a window manager nothing is minimized: a minimized frame is mapped again (by the server,
# or the one leaving), and shown; unless the next one came before the program saw that none was left.
chaos_no_window_manager_for_a_while() {
  [ "$EXPECT" != minimized ] || EXPECT=minimized_or_shown
  [ "$START_MINIMIZED" = 0 ] || START_MINIMIZED=maybe
}

# Killed, and the same or another one started 0 to 3 s later; now and then the user hides, shows
# or drags the frame while none runs.
step_crash() {
  [ -n "$CHAOS_WM" ] || return 2
  local next seconds during
  next=$(chaos_pick "$CHAOS_WM" $CHAOS_WMS)
  seconds=$(chaos_tenths 30)
  during=$(chaos_pick none none hide drag)
  chaos_step "kill -9 $CHAOS_WM, $next started $seconds s later$([ "$during" = none ] || echo ", the user's $during meanwhile")"
  chaos_crash_wm
  chaos_no_window_manager_for_a_while
  if [ "$during" != none ]; then
    chaos_user_step "$during"
    [ $? -ne 1 ] || return 1
  fi
  sleep "$seconds"
  chaos_start_wm "$next" || return 1
}

# fluxbox neither hands the screen over nor takes it over, and a mutter replacing a mutter never
# announces itself on Xvfb: the one running is ended, and the next one started.
step_replace() {
  [ -n "$CHAOS_WM" ] || return 2
  local next
  next=$(chaos_pick $CHAOS_WMS)
  if [ "$CHAOS_WM" = fluxbox ] || [ "$next" = fluxbox ] || [ "$CHAOS_WM$next" = muttermutter ]; then
    chaos_step "$CHAOS_WM ends (SIGTERM), $next starts"
    stop_wm
    CHAOS_WM=
    chaos_no_window_manager_for_a_while
    chaos_start_wm "$next" || return 1
  else
    chaos_step "$next --replace over $CHAOS_WM"
    chaos_start_wm "$next" replace || return 1
  fi
}

step_compositor() {
  if [ -n "$COMPOSITOR_PID" ]; then
    chaos_step "picom stops"
    stop_pid "$COMPOSITOR_PID"
    COMPOSITOR_PID=
  else
    chaos_step "picom starts"
    picom --backend xrender >"$WORK/picom.log" 2>&1 &
    COMPOSITOR_PID=$!
  fi
}

# ---- a round -------------------------------------------------------------------------------------

# Where what shows of the program lies: "x y width height" of the shown frame or of the hidden
# eyes, nothing while minimized.
chaos_place() {
  case $EXPECT in
    shown) read_window "$GLINTER_WIN" && echo "$DX $DY $DW $DH" ;;
    hidden) find_eyes && echo "$EX $EY $EW $EH" ;;
  esac
}

# Runs a step of the kind and checks what follows: 2 when the step cannot be done now. What the
# window manager or a compositor does moves nothing of the program, unless the user acted meanwhile.
CHAOS_USER_ACTED=0
chaos_user_step() {
  local before=
  case $1 in stall | crash | replace | compositor) before=$(chaos_place) ;; esac
  CHAOS_USER_ACTED=0
  "step_$1"
  local outcome=$?
  [ "$outcome" -ne 2 ] || return 2
  # A step that fails says why itself.
  [ "$outcome" -eq 0 ] || return 1
  chaos_settle || return 1
  if [ "$1" = drag ]; then
    dragged_there || { chaos_fail "dragged to $DRAG_TO, the frame lies at $FX,$FY"; return 1; }
  fi
  # A window manager taking in a window placed partly off the screen may pull it onto it (openbox
  # and IceWM do, each by its own rule), as it does at any start: only a place wholly on the
  # screen, as the program put it there, is to stay.
  if [ -n "$before" ] && [ "$CHAOS_USER_ACTED" -eq 0 ] && [ "$PLACED_PARTLY_OFF" -eq 0 ] && wholly_on_screen $before; then
    local after
    after=$(chaos_place)
    [ "$after" = "$before" ] || { chaos_fail "the $EXPECT $([ "$EXPECT" = shown ] && echo frame || echo eyes) moved from ($before) to ($after)"; return 1; }
  fi
}

chaos_round() {
  CHAOS_SEED=$1
  GLINTER_WIN=  # nothing of the program shows until it starts
  echo "$CHAOS_SEED" >"$WORK/chaos-random"
  CHAOS_STEPS=()
  : >"$WORK/chaos-steps.log"
  CHAOS_WMS=$CHAOS_LIGHT_WMS
  [ "$(chaos_random 4)" -ne 0 ] || CHAOS_WMS+=" $(chaos_pick $CHAOS_HEAVY_WMS)"
  [ -z "${GLINTER_CHAOS_WMS:-}" ] || CHAOS_WMS=$GLINTER_CHAOS_WMS

  # The desktop as the round wants it at the start.
  stop_pid "$COMPOSITOR_PID"
  COMPOSITOR_PID=
  chaos_stop_wms
  local wm start=plain
  wm=$(chaos_pick $CHAOS_WMS)
  local starts=(plain plain)
  chaos_has_kind stalled_start && starts+=(stalled)
  chaos_has_kind late_wm && starts+=(late)
  start=$(chaos_pick "${starts[@]}")

  # The stored state.
  local place minimized=0 x=default y=0 w=140 h=100
  place=$(chaos_pick default on_screen partly_off)
  PLACED_PARTLY_OFF=$([ "$place" = partly_off ] && echo 1 || echo 0)
  if [ "$place" != default ]; then
    w=$((140 + $(chaos_random 161))) h=$((100 + $(chaos_random 121)))
    x=$((20 + $(chaos_random $((SCREEN_W - w - 40))))) y=$((20 + $(chaos_random $((SCREEN_H - h - 40)))))
    if [ "$place" = partly_off ]; then
      x=$(chaos_pick $((-w / 2 + $(chaos_random 30))) $((SCREEN_W - w / 2 - $(chaos_random 30))))
    fi
    [ "$(chaos_random 3)" -ne 0 ] || [ "$start" = late ] || ! chaos_has_kind stored_minimized || minimized=1
  fi
  chaos_write_profile "$x" "$y" "$w" "$h" "$minimized" "$([ "$(chaos_random 4)" -eq 0 ] && echo 1 || echo 0)" \
    "$(chaos_random 2)" "$(chaos_random 2)"
  chaos_random_switches
  chaos_expect_at_start "$minimized"
  chaos_step "seed $CHAOS_SEED; window managers: $CHAOS_WMS; stored: place $place ($x,$y ${w}x$h), minimized $minimized, $(tr '\n' ' ' <"$(profile_file)")"

  case $start in
    plain)
      chaos_step "$wm starts"
      chaos_start_wm "$wm" || return 1
      chaos_start_glinter
      ;;
    stalled)
      chaos_step "$wm starts"
      chaos_start_wm "$wm" || return 1
      local seconds pid
      seconds=$(chaos_tenths 60)
      pid=$(chaos_wm_process)
      chaos_step "$wm stopped for $seconds s from the program's start"
      kill -STOP "$pid"
      chaos_start_glinter
      sleep "$seconds"
      kill -CONT "$pid"
      ;;
    late)
      # As on a fresh server: nothing left of an earlier window manager on the root window.
      xprop -root -remove _NET_SUPPORTING_WM_CHECK
      xprop -root -remove _NET_SUPPORTED
      chaos_start_glinter
      chaos_settle || return 1
      local kind
      for kind in $(chaos_pick "" hide "hide drag" drag); do
        chaos_user_step "$kind"
        [ $? -ne 1 ] || return 1
      done
      chaos_step "$wm starts after the program"
      chaos_start_wm "$wm" || return 1
      ;;
  esac
  chaos_settle || return 1

  local kinds=() kind step=0 outcome
  for kind in stall stall_user crash replace compositor minimize hide pick drag close; do
    chaos_has_kind "$kind" && kinds+=("$kind")
  done
  [ ${#kinds[@]} -gt 0 ] || return 0
  while [ "$step" -lt "${GLINTER_CHAOS_STEPS:-6}" ]; do
    kind=$(chaos_pick "${kinds[@]}")
    chaos_user_step "$kind"
    outcome=$?
    [ "$outcome" -ne 2 ] || continue
    [ "$outcome" -eq 0 ] || return 1
    step=$((step + 1))
  done
  # The end of the session: what is saved must be sound too. Where a minimized save is not drawn,
  # a minimized frame is picked back first.
  if [ "$EXPECT" = minimized ] && ! chaos_has_kind stored_minimized; then
    chaos_user_step pick || return 1
  fi
  step_close || return 1
  chaos_settle
}

# The steps of a failed round, and how to run it again.
chaos_report() {
  local line
  note "repeat: GLINTER_CHAOS_SEED=$CHAOS_SEED GLINTER_CHAOS_KINDS=\"$CHAOS_KINDS\"${GLINTER_CHAOS_WMS:+ GLINTER_CHAOS_WMS=\"$GLINTER_CHAOS_WMS\"}${GLINTER_CHAOS_STEPS:+ GLINTER_CHAOS_STEPS=$GLINTER_CHAOS_STEPS} tests/e2e/run $GLINTER tests/e2e/chaos/chaos.bash"
  for line in "${CHAOS_STEPS[@]}"; do note "step: $line"; done
}

run_chaos_round() {
  chaos_round "$1"
  local ok=$?
  [ "$ok" -eq 0 ] || chaos_report
  [ -z "${GLINTER_CHAOS_VERBOSE:-}" ] || cat "$WORK/chaos-steps.log"
  stop_pid "$COMPOSITOR_PID"
  COMPOSITOR_PID=
  chaos_stop_wms
  return $ok
}

# ---- the rounds ------------------------------------------------------------------------------------

if [ -n "${GLINTER_CHAOS_SEED:-}" ]; then
  CHAOS_SEEDS=$GLINTER_CHAOS_SEED
  CHAOS_KINDS=${GLINTER_CHAOS_KINDS:-$CHAOS_ALL_KINDS}
elif [ -n "${GLINTER_CHAOS_ROUNDS:-}" ]; then
  first=${GLINTER_CHAOS_FIRST_SEED:-$(date +%s)}
  CHAOS_SEEDS=$(seq "$first" $((first + GLINTER_CHAOS_ROUNDS - 1)))
  CHAOS_KINDS=${GLINTER_CHAOS_KINDS:-$CHAOS_ALL_KINDS}
else
  CHAOS_SEEDS=$CHAOS_CI_SEEDS
  CHAOS_KINDS=${GLINTER_CHAOS_KINDS:-$CHAOS_CI_KINDS}
fi
echo "chaos: kinds of steps: $CHAOS_KINDS"
for seed in $CHAOS_SEEDS; do
  eval "chaos_round_$seed() { run_chaos_round $seed; }"
  journey "chaos_round_$seed"
done
