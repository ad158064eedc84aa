# A private X desktop for scripts that run Glinter for real: Xvfb on a free display number with
# openbox as window manager, its own home and configuration folders. Meant to be sourced:
#
#   source scripts/desktop.bash
#   start_desktop "$work" 640 480     # exports DISPLAY, HOME, XDG_*; sets XVFB_PID and WM_PID
#   ...
#   stop_desktop                      # also from an EXIT trap
#
# The caller's folder holds the server's and the window manager's logs and the XDG folders, so a
# profile written there never touches the user's own.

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
  Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp -noreset \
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
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  WM_PID=$!
  if ! wait_until window_manager_running; then
    echo "desktop: openbox did not start:" >&2
    cat "$work/openbox.log" >&2
    return 1
  fi
}

stop_desktop() {
  stop_pid "$WM_PID"
  WM_PID=
  stop_pid "$XVFB_PID"
  XVFB_PID=
}
