# Journeys of smooth following: with "Smooth tracking" on in the profile the eyes answer a jump of
# the pointer at once, not on the next quarter-second tick. Sourced by tests/e2e/run, whose
# helpers they use.

# Ten jumps after random pauses: nine or more answered within 50 ms (a tick alone would answer
# one in five that soon).
smooth_tracking_answers_jumps_at_once() {
  mkdir -p "$(profile_dir)"
  printf '[Glinter]\nSmooth tracking=01\n' >"$(profile_file)"
  start_glinter || return 1
  wait_until frame_is 460 30 140 100 || { note "frame at ($FX, $FY) ${FW}x$FH, not in its first place"; return 1; }
  look_at 2 90 || return 1
  eyes_answer_jumps 10 9 || return 1
  look_at 2 90 || { note "after the jumps: $JUMPS_SEEN"; return 1; }
}

journey smooth_tracking_answers_jumps_at_once
