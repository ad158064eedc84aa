# Another application storms the screen: 1,000 of its windows are created, moved, raised, lowered
# and destroyed over and under the eyes, with the frame hidden, the transparent background and
# rising above on (switches -hxt). The program stays up and goes on drawing, no picture of a
# window that has gone stays in the eyes' background, and its memory does not grow with the storm.
#
# The storm client is built with the tests (window_storm); $GLINTER_WINDOW_STORM names it, else it
# is looked for beside the program's build.

WINDOW_STORM=${GLINTER_WINDOW_STORM:-$(dirname "$GLINTER")/tests/window_storm}
readonly STORM_WINDOWS=1000 STORM_MAGENTA=FF00FF
# What the program may grow by across the storm (kB): room for the allocator's own ways, far below
# what keeping anything per window, or per picture of one, would take.
readonly STORM_GROWTH_KB=8192

# VmRSS and VmHWM of the program, in kB: "rss peak".
glinter_memory() {
  awk '/^VmRSS:/ { rss = $2 } /^VmHWM:/ { peak = $2 } END { print rss, peak }' "/proc/$GLINTER_PID/status"
}

hidden_look_at() {
  xdotool mousemove "$1" "$2"
  wait_until hidden_eyes_look_at "$1" "$2" || {
    note "pointer at ($1, $2): the hidden eyes did not turn to it; last seen: $EYES_SEEN"
    return 1
  }
}

# No pel of a storm window anywhere on the screen.
no_storm_window_seen() {
  shoot || return 1
  ! convert "$WORK/shot.png" -format %c histogram:info:- 2>/dev/null | grep -qi "#$STORM_MAGENTA"
}

# Where the last screenshot shows storm pels (X geometry of the box around them), and the eyes'
# window and what lies at that place, for a failure's note.
storm_pels_seen() {
  local box
  box=$(convert "$WORK/shot.png" -alpha off -fill black +opaque "#$STORM_MAGENTA" -format %@ info: 2>/dev/null)
  echo "storm pels within $box; our windows: $(for w in $(xdotool search --classname '^glinter$' 2>/dev/null); do
    read_window "$w" && printf '0x%x %sx%s+%s+%s%s; ' "$w" "$DW" "$DH" "$DX" "$DY" \
      "$(xwininfo -id "$w" 2>/dev/null | grep -q IsViewable && echo ' shown')"; done)"
}

window_storm_over_hidden_transparent_eyes() {
  [ -x "$WINDOW_STORM" ] || { note "no storm client at $WINDOW_STORM (build the target window_storm)"; return 1; }
  # Freed memory is handed back at once under AddressSanitizer, so that resident memory means
  # what it means without it.
  ASAN_OPTIONS="${ASAN_OPTIONS:-}:quarantine_size_mb=0" "$GLINTER" -hxt >>"$WORK/glinter.log" 2>&1 &
  GLINTER_PID=$!
  wait_until eval 'hidden_eyes_look_at 5 90 || ! glinter_alive'
  glinter_alive || { note "the program ended at start-up"; return 1; }
  hidden_look_at 5 90 || return 1
  hidden_look_at 630 90 || return 1
  local before after
  before=$(glinter_memory)

  local storm_log="$WORK/storm.log"
  timeout 300 "$WINDOW_STORM" "$STORM_WINDOWS" 420 20 220 120 >"$storm_log" 2>&1 \
    || { note "the storm client failed: $(cat "$storm_log")"; return 1; }
  glinter_alive || { note "the program ended during the storm"; return 1; }

  wait_until no_storm_window_seen || { note "a storm window still shows after the storm: $(storm_pels_seen)"; return 1; }
  hidden_look_at 5 300 || return 1
  hidden_look_at 630 300 || return 1
  no_storm_window_seen || { note "a storm window showed again after the eyes moved: $(storm_pels_seen)"; return 1; }
  after=$(glinter_memory)
  echo "      memory (kB, resident and peak): before the storm $before, after it $after"
  local rss_before=${before% *} rss_after=${after% *}
  [ $((rss_after - rss_before)) -le "$STORM_GROWTH_KB" ] \
    || { note "resident memory grew from $rss_before kB to $rss_after kB across the storm"; return 1; }
}

journey window_storm_over_hidden_transparent_eyes
