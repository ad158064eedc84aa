# Journeys with a profile that is not a plain file: sourced by tests/e2e/run.

# The lines of the program's output that say the settings cannot be saved.
said_cannot_save() { grep -c 'the settings cannot be saved to' "$WORK/glinter.log"; }

# A profile that is a folder: the program starts with its defaults, closes as ever, and says once on
# standard error that the settings cannot be saved and why; the folder stays as it was.
profile_folder_said_once() {
  mkdir -p "$(profile_file)/kept"
  start_glinter || return 1
  wait_until frame_is 460 30 140 100 || { note "not the default place: ($FX, $FY) ${FW}x$FH"; return 1; }
  look_at 5 90 || return 1
  kill -TERM "$GLINTER_PID"  # ends the program with a save
  wait_glinter_end || { note "the program did not end on SIGTERM"; return 1; }
  [ "$GLINTER_STATUS" -lt 128 ] || { note "the program ended with status $GLINTER_STATUS"; return 1; }
  local expected="glinter: the settings cannot be saved to $(profile_file): it is a folder"
  [ "$(said_cannot_save)" -eq 1 ] || { note "said $(said_cannot_save) times that the settings cannot be saved"; return 1; }
  grep -qxF "$expected" "$WORK/glinter.log" || { note "expected the line: $expected"; return 1; }
  [ -d "$(profile_file)/kept" ] || { note "the folder in the profile's place was changed"; return 1; }
}

# A profile that is a link into a folder of dotfiles that does not exist yet: the close creates the
# file there, the link stays, nothing is said, and the next start reads the settings through it.
profile_dangling_link_gets_its_file() {
  local dotfiles="$WORK/dotfiles"
  rm -rf "$dotfiles"
  mkdir -p "$(profile_dir)"
  ln -s "$dotfiles/glinter/profile" "$(profile_file)"
  start_glinter || return 1
  wait_until frame_is 460 30 140 100 || { note "not the default place: ($FX, $FY) ${FW}x$FH"; return 1; }
  xdotool windowmove "$GLINTER_WIN" 100 200
  wait_until frame_is 100 200 140 100 || { note "frame at ($FX, $FY) ${FW}x$FH after the move"; return 1; }
  wmctrl -i -c "$GLINTER_WIN"
  wait_glinter_end || { note "the program did not end after the close"; return 1; }
  [ -L "$(profile_file)" ] || { note "the profile is no longer a link"; return 1; }
  [ -f "$dotfiles/glinter/profile" ] || { note "the link's file was not created"; return 1; }
  [ "$(said_cannot_save)" -eq 0 ] || { note "said that the settings cannot be saved"; return 1; }
  profile_intact || return 1
  start_glinter || return 1
  wait_until frame_is 100 200 140 100 || { note "restarted at ($FX, $FY) ${FW}x$FH, expected (100, 200)"; return 1; }
  rm -rf "$dotfiles"
}

# OK in Options when the settings cannot be saved (the profile is a folder: the journeys run as any
# user, and a read-only folder holds no one back who runs as root): the new look is in force, and
# a box beside the eyes says why, once; OK again says nothing more, and neither does the close.
failed_save_is_told_in_a_box_once() {
  mkdir -p "$(profile_file)/kept"
  start_glinter || return 1
  wait_until frame_is 460 30 140 100 || { note "not the default place: ($FX, $FY) ${FW}x$FH"; return 1; }
  # shellcheck disable=SC2086
  look_at $POINTER_BELOW || return 1
  local round box
  for round in first second; do
    open_dialog p "Glinter - Options" || return 1
    [ "$round" = first ] && click_control 90 56 64 9  # Bloodshot
    click_control 6 3 38 13                          # OK
    wait_until dialog_gone "Glinter - Options" || { note "$round: OK did not close the dialog"; return 1; }
    if [ "$round" = first ]; then
      wait_until eval 'box=$(window_titled "Glinter - Settings not saved"); [ -n "$box" ]' \
        || { note "no box said that the settings cannot be saved"; return 1; }
      read_window "$box" || return 1
      read_frame || return 1
      # Clear of the eyes: the box and the frame's client do not overlap.
      [ $((DX + DW)) -le $((FX + BORDER)) ] || [ "$DX" -ge $((FX + FW - BORDER)) ] ||
        [ $((DY + DH)) -le $((FY + BORDER + TITLE)) ] || [ "$DY" -ge $((FY + FH - BORDER)) ] ||
        { note "the box at ($DX, $DY) ${DW}x$DH covers the eyes"; return 1; }
      local owner
      owner=$(xprop -id "$box" WM_TRANSIENT_FOR 2>/dev/null)
      grep -q 'window id' <<<"$owner" || { note "the box is owned by nothing: $owner"; return 1; }
      xdotool windowactivate --sync "$box" 2>/dev/null
      xdotool key Return
      wait_until dialog_gone "Glinter - Settings not saved" || { note "Enter did not close the box"; return 1; }
      # shellcheck disable=SC2086
      xdotool mousemove $POINTER_BELOW
      wait_until eval '[ "$(red_pels)" -gt 0 ]' || { note "the bloodshot eyes are not in force"; return 1; }
    else
      # A second box would show as soon as the dialog has gone: it is looked for for 2 s.
      if wait_until -t 2 eval '[ -n "$(window_titled "Glinter - Settings not saved")" ]'; then
        note "the box showed a second time"
        return 1
      fi
    fi
  done
  wmctrl -i -c "$GLINTER_WIN"
  wait_glinter_end || { note "the program did not end after the close"; return 1; }
  [ "$(said_cannot_save)" -eq 1 ] || { note "said $(said_cannot_save) times on standard error"; return 1; }
  [ -d "$(profile_file)/kept" ] || { note "the folder in the profile's place was changed"; return 1; }
}

journey profile_folder_said_once
journey failed_save_is_told_in_a_box_once
journey profile_dangling_link_gets_its_file
