# Journeys of the About box and the command-line help box (sourced by tests/e2e/run).

# "?" shows the help box before anything else; after Enter the program ends with status 1 and
# has written no profile.
help_box_then_exit_status_one() {
  "$GLINTER" -? >>"$WORK/glinter.log" 2>&1 &
  GLINTER_PID=$!
  local box
  wait_until eval 'box=$(window_titled "Glinter - Command line arguments"); [ -n "$box" ]' || {
    note "the help box did not show"
    return 1
  }
  read_window "$box" || return 1
  [ "$DY" -ge 0 ] && [ $((DX + DW)) -le "$SCREEN_W" ] && [ $((DY + DH)) -le "$SCREEN_H" ] ||
    { note "the help box lies off the screen: ($DX, $DY) ${DW}x$DH"; return 1; }
  glinter_alive || { note "the program ended with the box open"; return 1; }
  xdotool windowactivate --sync "$box" 2>/dev/null
  # To the focused box: xdotool's key sent to the window itself stops between press and release
  # when the box closes on the press, and leaves Enter held down for the journeys after.
  xdotool key Return
  wait_glinter_end || { note "the program did not end after Enter"; return 1; }
  [ "$GLINTER_STATUS" -eq 1 ] || { note "exit status $GLINTER_STATUS, expected 1"; return 1; }
  [ ! -e "$(profile_file)" ] || { note "a profile was written"; return 1; }
}

# The system menu's button opens the menu, its mnemonic A opens the About box: it lies clear of
# the eyes, shows its picture, and Enter closes it with the program still running.
about_from_system_menu() {
  start_glinter || return 1
  wait_until read_frame || return 1
  open_system_menu || return 1
  xdotool key a
  local about
  wait_until eval 'about=$(window_titled "About Glinter"); [ -n "$about" ]' || { note "the About box did not show"; return 1; }
  read_frame && read_window "$about" || return 1
  # Clear of the eyes: above or below the frame's client (X's y grows downwards).
  local eyesTop=$((FY + BORDER + TITLE)) eyesBottom=$((FY + FH - BORDER))
  [ $((DY + DH)) -le "$eyesTop" ] || [ "$DY" -ge "$eyesBottom" ] ||
    { note "the About box ($DX, $DY) ${DW}x$DH lies over the eyes ($FX, $FY) ${FW}x$FH"; return 1; }
  # Its picture: the blue irises of bitmap 260.
  wait_until eval 'shoot && [ "$(count_colour "$DX" "$DY" "$DW" "$DH" 0000FF)" -gt 100 ]' ||
    { note "the About box shows no picture"; return 1; }
  xdotool key Return
  wait_until eval '[ -z "$(window_titled "About Glinter")" ]' || { note "Enter did not close the About box"; return 1; }
  glinter_alive || { note "closing the About box ended the program"; return 1; }
  look_at 5 470 || return 1
}

journey about_from_system_menu
journey help_box_then_exit_status_one
