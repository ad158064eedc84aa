# A private X desktop for scripts that run Glinter for real: Xvfb on a free display number with a
# window manager (openbox unless GLINTER_WM names another, see DESKTOP_WMS), its own home and
# configuration folders. Meant to be sourced:
#
#   source scripts/desktop.bash
#   start_desktop "$work" 640 480     # exports DISPLAY, HOME, XDG_*; sets XVFB_PID and WM_PID
#   ...
#   stop_desktop                      # also from an EXIT trap
#
# The caller's folder holds the server's and the window manager's logs and the XDG folders, so a
# profile written there never touches the user's own.

# The window managers a desktop can have, and the programs each needs.
readonly DESKTOP_WMS="openbox xfwm4 icewm fluxbox kwin mutter i3"
desktop_wm_programs() {
  case $1 in
    openbox) echo openbox ;;
    xfwm4) echo "xfwm4 dbus-run-session" ;;
    icewm) echo icewm ;;
    fluxbox) echo fluxbox ;;
    kwin) echo "kwin_x11 dbus-run-session" ;;
    mutter) echo "mutter dbus-run-session" ;;
    i3) echo i3 ;;
    *) return 1 ;;
  esac
}
DESKTOP_WM=${GLINTER_WM:-openbox}

XVFB_PID=
WM_PID=

# Runs the command until it succeeds or the time runs out: wait_until [-t seconds] command...
wait_until() {
  local limit=10
  if [ "$1" = "-t" ]; then
    limit=$2
    shift 2
  fi
  local end=$((SECONDS + limit))
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
}

# Ends a process we started, politely and then firmly, and reaps it.
stop_pid() {
  local pid=$1
  [ -n "$pid" ] || return 0
  kill -TERM "$pid" 2>/dev/null || return 0
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  return 0
}

window_manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

start_desktop() {
  local work=$1 width=$2 height=$3
  export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data"
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
  # Xvfb picks a free display number and writes it to the descriptor once it takes clients. The
  # file is opened by the background job when it gets to it: a number left from an earlier server
  # in the same folder must not be taken for the new one's.
  rm -f "$work/display"
  # GLINTER_XVFB_ARGS: more arguments for the server (its extensions, say: -extension GLX).
  # shellcheck disable=SC2086
  Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp -noreset ${GLINTER_XVFB_ARGS:-} \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
  XVFB_PID=$!
  if ! wait_until grep -qs '[0-9]' "$work/display"; then
    echo "desktop: Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    return 1
  fi
  local number
  number=$(tr -d '[:space:]' <"$work/display")
  if ! [[ "$number" =~ ^[0-9]+$ ]]; then
    echo "desktop: Xvfb gave no display number: \"$number\"" >&2
    return 1
  fi
  export DISPLAY=":$number"
  start_wm "$work" "$DESKTOP_WM" || return 1
}

# Starts the window manager and waits until it has taken the screen: it announces itself on the
# root window, and the one that composites has drawn a window.
start_wm() {
  local work=$1 wm=$2
  launch_wm "$work" "$wm" || return 1
  # Some of them take seconds to start on a loaded machine.
  if ! wait_until -t 30 window_manager_running; then
    echo "desktop: $wm did not start:" >&2
    cat "$work/$wm.log" >&2
    return 1
  fi
  # A compositing one announces itself before it draws anything: the screen is ready once a
  # window shows on it.
  if ! screen_shows_a_window "$work"; then
    echo "desktop: $wm shows no window:" >&2
    cat "$work/$wm.log" >&2
    return 1
  fi
}

# Starts the window manager in a session of its own, so that what it starts (a session bus) ends
# with it, and returns at once; WM_PID is the session's first process. With "replace" it takes the
# screen from the one running (fluxbox cannot: the caller ends the old one first).
launch_wm() {
  local work=$1 wm=$2
  local log="$work/$wm.log" replace=
  [ "${3:-}" = replace ] && replace=--replace
  case $wm in
    openbox) setsid openbox --sm-disable $replace >"$log" 2>&1 & ;;
    # A session bus of its own: without one it starts a bus that a replacing xfwm4 shares, and
    # that ends with the session of the one replaced, taking the new one with it.
    xfwm4) setsid dbus-run-session -- xfwm4 --compositor=off --sm-client-disable $replace >"$log" 2>&1 & ;;
    icewm) setsid icewm $replace >"$log" 2>&1 & ;;
    fluxbox)
      # No tool bar, and no wallpaper: its setter says in a window of its own that it found no
      # program to set one with.
      mkdir -p "$HOME/.fluxbox"
      printf 'session.screen0.toolbar.visible: false\nsession.styleOverlay: %s\n' "$HOME/.fluxbox/overlay" \
        >"$HOME/.fluxbox/init"
      echo 'background: none' >"$HOME/.fluxbox/overlay"
      setsid fluxbox >"$log" 2>&1 &
      ;;
    # A session bus of its own; KWin composites with OpenGL in software.
    kwin) setsid dbus-run-session -- kwin_x11 $replace >"$log" 2>&1 & ;;
    mutter) setsid dbus-run-session -- mutter --x11 --replace >"$log" 2>&1 & ;;
    i3)
      # Floating, as i3 users float a window of its kind; no bar, which would need a status program.
      cat >"$work/i3.config" <<'I3'
# i3 config file (v4)
font pango:DejaVu Sans 8
for_window [class="Glinter"] floating enable
I3
      setsid i3 -c "$work/i3.config" >"$log" 2>&1 &
      ;;
    *)
      echo "desktop: no window manager \"$wm\" (one of: $DESKTOP_WMS)" >&2
      return 1
      ;;
  esac
  WM_PID=$!
}

# Opens a window in a solid colour and waits until the screen shows it, then closes it. A window
# manager that announces itself while it is still starting up may drop the request to show a
# window (openbox does, now and then): a probe it has not taken in after a few seconds is closed
# and another one opened, as the program asks again for a window not taken in. The probe's corner
# is an X geometry's offsets (+0+0, the top-left, unless given).
screen_shows_a_window() {
  local work=$1 at=${2:-+0+0} probe id info x y w h seen= shown=1 end=$((SECONDS + 30))
  probe_shown() {
    id=$(xdotool search --onlyvisible --classname '^desktop-probe$' 2>/dev/null | head -n 1)
    [ -n "$id" ] && info=$(xwininfo -id "$id" 2>/dev/null) || return 1
    x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
    w=$(awk '/Width:/ {print $NF}' <<<"$info")
    h=$(awk '/Height:/ {print $NF}' <<<"$info")
    import -window root "$work/probe.png" 2>/dev/null || return 1
    seen=$(identify -format "%[hex:p{$((x + w / 2)),$((y + h / 2))}]" "$work/probe.png" 2>/dev/null)
    [ "$seen" = 00FF00 ]
  }
  while [ "$shown" -ne 0 ] && [ "$SECONDS" -lt "$end" ]; do
    xmessage -geometry "64x64$at" -xrm '*background: #00FF00' -xrm '*foreground: #00FF00' -name desktop-probe " " \
      >"$work/probe.log" 2>&1 &
    probe=$!
    wait_until -t 5 probe_shown && shown=0
    if [ "$shown" -ne 0 ]; then
      echo "desktop: the probe window ${id:-(not shown)} at ${x:-?},${y:-?} ${w:-?}x${h:-?} shows ${seen:-nothing} at its centre" >&2
      kill -0 "$probe" 2>/dev/null || { echo "desktop: the probe ended:" >&2; cat "$work/probe.log" >&2; }
    fi
    stop_pid "$probe"
    wait_until eval '[ -z "$(xdotool search --classname "^desktop-probe$" 2>/dev/null)" ]'
  done
  return $shown
}

# Ends the window manager and whatever it started.
stop_wm() {
  [ -n "$WM_PID" ] || return 0
  kill -TERM -- "-$WM_PID" 2>/dev/null
  for _ in $(seq 50); do
    kill -0 -- "-$WM_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL -- "-$WM_PID" 2>/dev/null
  wait "$WM_PID" 2>/dev/null
  WM_PID=
}

stop_desktop() {
  stop_wm
  stop_pid "$XVFB_PID"
  XVFB_PID=
}
