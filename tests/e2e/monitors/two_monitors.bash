# Journeys on one X screen of two monitors (sourced by tests/e2e/run on a 3200 x 1080 screen, see
# tests/CMakeLists.txt): the left monitor 1920 x 1080 at 0,0, the primary; the right one
# 1280 x 1024 at 1920,56, bottom-aligned, so that no monitor shows the 56 rows above it. The left
# monitor holds the screen's output, so that removing the right one leaves exactly the left one.

if [ "$SCREEN_W" -ne 3200 ] || [ "$SCREEN_H" -ne 1080 ]; then
  echo "two_monitors: needs a 3200 x 1080 screen (GLINTER_E2E_SCREEN=3200x1080)" >&2
  exit 2
fi
for tool in xrandr; do
  command -v "$tool" >/dev/null || { echo "two_monitors: $tool is missing" >&2; exit 2; }
done

# X coordinates (top-left origin): x y width height.
readonly LEFT_MONITOR="0 0 1920 1080" RIGHT_MONITOR="1920 56 1280 1024"

# An output belongs to one monitor at a time: both go before they are declared again.
set_monitors() {
  xrandr --delmonitor right >/dev/null 2>&1
  xrandr --delmonitor left >/dev/null 2>&1
  xrandr --setmonitor '*left' 1920/508x1080/286+0+0 screen >/dev/null 2>&1
  xrandr --setmonitor right 1280/338x1024/271+1920+56 none >/dev/null 2>&1
  local monitors
  monitors=$(xrandr --listmonitors)
  grep -q '\*left 1920/508x1080/286+0+0' <<<"$monitors" && grep -q 'right 1280/338x1024/271+1920+56' <<<"$monitors" ||
    { note "xrandr did not set the monitors: $monitors"; return 1; }
}

# within x y w h  mx my mw mh: the first rectangle lies wholly on the second.
within() {
  [ "$1" -ge "$5" ] && [ "$2" -ge "$6" ] && [ $(($1 + $3)) -le $(($5 + $7)) ] && [ $(($2 + $4)) -le $(($6 + $8)) ]
}

# The 32 bits of a number as little-endian hex digits.
le32_hex() {
  local v=$(($1 & 0xFFFFFFFF))
  printf '%02X%02X%02X%02X' $((v & 255)) $(((v >> 8) & 255)) $(((v >> 16) & 255)) $(((v >> 24) & 255))
}

# A profile whose stored placement is the rectangle left bottom right top of the program's
# coordinates (y upwards from the bottom of the screen), no icon position, normal state.
store_frame() {
  mkdir -p "$(profile_dir)"
  chmod 700 "$(profile_dir)"
  printf '[Glinter]\nWindow info=%s%s%s%sFFFFFFFF00000000\n' "$(le32_hex "$1")" "$(le32_hex "$2")" \
    "$(le32_hex "$3")" "$(le32_hex "$4")" >"$(profile_file)"
}

# Keeps the last screenshot for a person to look at, when GLINTER_E2E_SHOTS names a folder.
keep_shot() {
  [ -n "${GLINTER_E2E_SHOTS:-}" ] && mkdir -p "$GLINTER_E2E_SHOTS" && cp "$WORK/shot.png" "$GLINTER_E2E_SHOTS/$1.png"
  return 0
}

# What a failed wait saw: every window of the program, with its place, and the monitors.
seen_windows() {
  local w
  for w in $(xdotool search --classname '^glinter$' 2>/dev/null); do
    read_window "$w" && note "  window $w \"$(xdotool getwindowname "$w" 2>/dev/null)\" at ($DX, $DY) ${DW}x$DH"
  done
  note "  monitors: $(xrandr --listmonitors | tr '\n' ' ')"
}

# A first start puts the whole frame on the primary monitor, near its top-right corner (on the
# whole screen that corner would put the title bar above the right monitor, on neither).
first_start_on_the_primary_monitor() {
  set_monitors || return 1
  start_glinter || return 1
  wait_until frame_is 1740 30 140 100 || { note "frame at ($FX, $FY) ${FW}x$FH, expected (1740, 30) 140x100"; return 1; }
  # shellcheck disable=SC2086
  within "$FX" "$FY" "$FW" "$FH" $LEFT_MONITOR || { note "the frame is not wholly on the left monitor"; return 1; }
  look_at 1000 500 || return 1
  keep_shot first-start
}

# Starts the program with its frame stored on the right monitor, and waits for it there.
start_on_the_right_monitor() {
  set_monitors || return 1
  store_frame 2900 700 3040 800
  start_glinter || return 1
  wait_until frame_is 2900 280 140 100 ||
    { note "frame at ($FX, $FY) ${FW}x$FH, expected (2900, 280) 140x100"; seen_windows; return 1; }
}

# The About box opens wholly on the monitor that holds the eyes, clear of them.
about_on_the_eyes_monitor() {
  start_on_the_right_monitor || return 1
  xdotool mousemove $((FX + BORDER + TITLE / 2)) $((FY + BORDER + TITLE / 2)) click 1
  sleep 0.5
  xdotool key a
  local about
  wait_until eval 'about=$(window_titled "About Glinter"); [ -n "$about" ]' || { note "the About box did not show"; return 1; }
  read_window "$about" || return 1
  # shellcheck disable=SC2086
  within "$DX" "$DY" "$DW" "$DH" $RIGHT_MONITOR ||
    { note "the About box ($DX, $DY) ${DW}x$DH is not wholly on the right monitor ($RIGHT_MONITOR)"; return 1; }
  local eyesTop=$((FY + BORDER + TITLE)) eyesBottom=$((FY + FH - BORDER))
  [ $((DY + DH)) -le "$eyesTop" ] || [ "$DY" -ge "$eyesBottom" ] || [ $((DX + DW)) -le "$FX" ] ||
    [ "$DX" -ge $((FX + FW)) ] || { note "the About box ($DX, $DY) ${DW}x$DH lies over the eyes"; return 1; }
  wait_until eval 'shoot && [ "$(count_colour "$DX" "$DY" "$DW" "$DH" 0000FF)" -gt 100 ]' ||
    { note "the About box shows no picture"; return 1; }
  keep_shot about
}

# A stored place with the title bar in the dead strip above the right monitor starts with the title
# bar on the right monitor, low enough to be grabbed; dragging it moves the frame.
stored_title_bar_in_the_dead_area() {
  set_monitors || return 1
  store_frame 3020 950 3160 1050
  start_glinter || return 1
  wait_until frame_is 3020 52 140 100 || { note "frame at ($FX, $FY) ${FW}x$FH, expected (3020, 52) 140x100"; return 1; }
  # shellcheck disable=SC2086
  within "$FX" $((FY + BORDER)) "$FW" "$TITLE" $RIGHT_MONITOR ||
    { note "the title bar ($FX, $((FY + BORDER))) is not on the right monitor"; return 1; }
  look_at 2500 600 || return 1
  keep_shot stored-dead-area
  # The user takes the title bar and drags it down: the frame follows (how far depends on when
  # the window manager takes the drag over).
  xdotool mousemove $((FX + 70)) $((FY + BORDER + TITLE / 2)) mousedown 1
  sleep 0.2  # the press reaches the program, which hands the drag to the window manager
  xdotool mousemove $((FX + 70)) $((FY + BORDER + TITLE / 2 + 100))
  sleep 0.2
  xdotool mousemove $((FX + 70)) $((FY + BORDER + TITLE / 2 + 200))
  wait_until eval 'read_frame && [ "$FY" -gt 52 ]'
  local moved=$?
  xdotool mouseup 1
  [ "$moved" -eq 0 ] || { note "dragging the title bar left the frame at ($FX, $FY)"; return 1; }
}

# The right monitor goes away with the eyes on it: the frame comes back onto the left one.
frame_back_when_its_monitor_goes() {
  start_on_the_right_monitor || return 1
  xrandr --delmonitor right
  # shellcheck disable=SC2086
  wait_until eval 'read_frame && within "$FX" "$FY" "$FW" "$FH" $LEFT_MONITOR' ||
    { note "after the right monitor went, the frame is at ($FX, $FY) ${FW}x$FH"; set_monitors; return 1; }
  [ "$FX $FY" = "1780 280" ] || note "(the frame came to ($FX, $FY), not to (1780, 280): moved by the window manager?)"
  look_at 1000 500 || { set_monitors; return 1; }
  keep_shot monitor-gone
  set_monitors
}

# The command-line help box opens on the primary monitor: here the right one (the left one keeps
# the screen's output), so that its place, 100 x 100 dialog units from the primary's lower-left
# corner, differs from the screen's.
help_box_on_the_primary_monitor() {
  xrandr --delmonitor right >/dev/null 2>&1
  xrandr --delmonitor left >/dev/null 2>&1
  xrandr --setmonitor left 1920/508x1080/286+0+0 screen >/dev/null 2>&1
  xrandr --setmonitor '*right' 1280/338x1024/271+1920+56 none >/dev/null 2>&1
  xrandr --listmonitors | grep -q '\*right' || { note "xrandr did not make the right monitor the primary"; set_monitors; return 1; }
  "$GLINTER" -? >>"$WORK/glinter.log" 2>&1 &
  GLINTER_PID=$!
  local box
  wait_until eval 'box=$(window_titled "Glinter - Command line arguments"); [ -n "$box" ]' || {
    note "the help box did not show"
    set_monitors
    return 1
  }
  read_window "$box" || return 1
  shoot && keep_shot help-box
  set_monitors
  # shellcheck disable=SC2086
  within "$DX" "$DY" "$DW" "$DH" $RIGHT_MONITOR ||
    { note "the help box ($DX, $DY) ${DW}x$DH is not wholly on the primary monitor ($RIGHT_MONITOR)"; return 1; }
}

journey first_start_on_the_primary_monitor
journey about_on_the_eyes_monitor
journey stored_title_bar_in_the_dead_area
journey frame_back_when_its_monitor_goes
journey help_box_on_the_primary_monitor
