# Journeys of the Options and Colors dialogs, reached from the system menu and used with the mouse
# and the keyboard. Sourced by tests/e2e/run, whose helpers they use.

readonly RED=FF0000

# Window geometry of the eyes inside the frame at its first place (FX FY FW FH from read_frame):
# the client's size, and for eye 0 or 1 its centre and vertical radius, in X coordinates.
eye_centre() {
  local eye=$1
  awk -v eye="$eye" -v fx="$FX" -v fy="$FY" -v fw="$FW" -v fh="$FH" -v b="$BORDER" -v t="$TITLE" '
    function idiv(n, d) { return int(n / d) }
    BEGIN {
      W = fw - 2 * b; H = fh - 2 * b - t
      a = idiv(W, 5); bb = idiv(a, 3)
      cx = (eye == 0) ? a + bb : 3 * a + 2 * bb; cy = idiv(H, 2)
      Q = (cy > 4) ? cy - 4 : cy
      printf "%d %d %d\n", fx + b + cx, fy + b + t + (H - 1 - cy), Q
    }'
}

# The colour of each eye's eyeball a little above its centre (a sixth of the eye's height): under
# the lid of Drowsy eyes, clear of it when Alert or Relaxed. The pupils must look down.
upper_eyeballs() {
  local eye x y q out=
  read_frame && shoot || return 1
  for eye in 0 1; do
    read -r x y q <<<"$(eye_centre "$eye")"
    out+="$(pels "$x" $((y - q / 6)) | tr -d ' ') "
  done
  echo "${out% }"
}

upper_eyeballs_are() {
  UPPER_SEEN=$(upper_eyeballs)
  [ "$UPPER_SEEN" = "$1 $1" ]
}

# The number of red pels in the eyes window.
red_pels() {
  read_frame && shoot || return 1
  count_colour $((FX + BORDER)) $((FY + BORDER + TITLE)) $((FW - 2 * BORDER)) $((FH - 2 * BORDER - TITLE)) FF0000
}

# ---- the dialogs on the screen

# Opens the system menu with a click on its button at the left of the title bar and picks an item
# by its underlined letter.
choose_from_system_menu() {
  local key=$1
  read_frame || return 1
  xdotool mousemove $((FX + BORDER + TITLE / 2)) $((FY + BORDER + TITLE / 2)) click 1
  sleep 0.3
  xdotool key "$key"
}

# DLG_WIN, DX DY DW DH: the dialog with this title, once it shows.
find_dialog() {
  DLG_WIN=$(window_titled "$1")
  [ -n "$DLG_WIN" ] && read_window "$DLG_WIN"
}

dialog_gone() { [ -z "$(window_titled "$1")" ]; }

open_dialog() {
  local key=$1 title=$2
  choose_from_system_menu "$key" || return 1
  wait_until find_dialog "$title" || { note "\"$title\" did not open"; return 1; }
}

# Clicks a control of the open dialog, given by its place in dialog units from the template
# (x y cx cy, from the lower-left corner of the dialog's inside). A dialog unit is 2 pels each way
# with the dialog font, and the dialog's border is 2 pels wide.
click_control() {
  local x=$1 y=$2 cx=$3 cy=$4
  xdotool mousemove $((DX + 2 + 2 * x + cx)) $((DY + DH - 2 - 2 * y - cy)) click 1
  sleep 0.2
}

# The number of white pels in a control of the open dialog (x y cx cy as for click_control): the
# inside of a check box or a radio button is white.
white_pels_in_control() {
  local x=$1 y=$2 cx=$3 cy=$4
  shoot || return 1
  count_colour $((DX + 2 + 2 * x)) $((DY + DH - 2 - 2 * (y + cy))) $((2 * cx)) $((2 * cy)) FFFFFF
}

# ---- journeys

# The pointer rests below the eyes so that their upper halves are clear of the pupils.
POINTER_BELOW="530 470"

# Options from the system menu: Drowsy and Bloodshot show at once; Cancel puts the eyes back and
# writes nothing; again with OK, the profile holds them.
options_cancel_then_ok() {
  start_glinter || return 1
  wait_until frame_is 460 30 140 100 || { note "frame at ($FX, $FY) ${FW}x$FH, not in its first place"; return 1; }
  # shellcheck disable=SC2086
  look_at $POINTER_BELOW || return 1
  wait_until upper_eyeballs_are "$WHITE" || { note "alert eyes: upper eyeballs $UPPER_SEEN"; return 1; }

  local round
  for round in cancel ok; do
    open_dialog p "Glinter - Options" || return 1
    # The controls inside the group boxes show, those listed before their box and after it alike.
    local control
    for control in "10 110 160 9" "10 101 140 9" "10 83 50 9" "90 35 64 9"; do
      # shellcheck disable=SC2086
      wait_until eval '[ "$(white_pels_in_control '"$control"')" -gt 20 ]' \
        || { note "$round: the control at $control does not show"; return 1; }
    done
    click_control 90 65 64 9     # Drowsy
    click_control 90 56 64 9     # Bloodshot
    # shellcheck disable=SC2086
    xdotool mousemove $POINTER_BELOW
    wait_until upper_eyeballs_are "$DARKGRAY" || { note "$round: Drowsy did not show: $UPPER_SEEN"; return 1; }
    # shellcheck disable=SC2086
    wait_until eval '[ "$(red_pels)" -gt 0 ]' || { note "$round: no blood vessels"; return 1; }
    if [ "$round" = cancel ]; then
      click_control 48 3 38 13   # Cancel
      wait_until dialog_gone "Glinter - Options" || { note "Cancel did not close the dialog"; return 1; }
      # The eyes look at the Cancel button, down and to the left, until the pointer moves away.
      # shellcheck disable=SC2086
      xdotool mousemove $POINTER_BELOW
      wait_until upper_eyeballs_are "$WHITE" || { note "after Cancel: upper eyeballs $UPPER_SEEN"; return 1; }
      # shellcheck disable=SC2086
      wait_until eval '[ "$(red_pels)" -eq 0 ]' || { note "after Cancel the eyes are still bloodshot"; return 1; }
      [ ! -e "$(profile_file)" ] || { note "Cancel wrote the profile"; return 1; }
    else
      click_control 6 3 38 13    # OK
      wait_until dialog_gone "Glinter - Options" || { note "OK did not close the dialog"; return 1; }
      # shellcheck disable=SC2086
      xdotool mousemove $POINTER_BELOW
      wait_until eval '[ -n "$(profile_value Options)" ]' || { note "OK wrote no options"; return 1; }
      profile_intact || return 1
      local options
      options=$(profile_value Options)
      # Both eyes Drowsy, not hidden at start-up, every 30 s, button 2 blinks, bloodshot, neither
      # transparent nor above other windows.
      [ "$options" = "0202""0000""1E""0000""0100""0000""0000" ] || { note "stored options $options"; return 1; }
      upper_eyeballs_are "$DARKGRAY" || { note "after OK: upper eyeballs $UPPER_SEEN"; return 1; }
    fi
  done
}

# Colors from the system menu: "Iris", then red, and the irises are red at once; OK stores red for
# the iris. Opened again, the eyes are shown bloodshot; Escape ends it as Cancel does.
colors_iris_red_then_escape() {
  start_glinter || return 1
  wait_until frame_is 460 30 140 100 || { note "frame at ($FX, $FY) ${FW}x$FH, not in its first place"; return 1; }
  # shellcheck disable=SC2086
  look_at $POINTER_BELOW || return 1

  open_dialog o "Glinter - Select eye colors" || return 1
  click_control 9 49 73 9      # Iris
  click_control 85 30 16 13    # red
  # shellcheck disable=SC2086
  xdotool mousemove $POINTER_BELOW
  local samples
  # shellcheck disable=SC2086
  wait_until eval 'read_frame && shoot && samples="$(eye_samples 0 '"$POINTER_BELOW"') $(eye_samples 1 '"$POINTER_BELOW"')" &&
    [ "$(pels $samples | awk "{print \$2, \$5}")" = "$RED $RED" ]' || { note "the irises did not turn red"; return 1; }
  click_control 9 5 42 13      # OK
  wait_until dialog_gone "Glinter - Select eye colors" || { note "OK did not close the dialog"; return 1; }
  wait_until eval '[ -n "$(profile_value Colors)" ]' || { note "OK wrote no colours"; return 1; }
  profile_intact || return 1
  local colors options
  colors=$(profile_value Colors)
  options=$(profile_value Options)
  [ "$(le32 "$colors" 8)" -eq 2 ] || { note "stored iris colour $(le32 "$colors" 8), expected 2 (red)"; return 1; }
  [ "${options:14:4}" = "0000" ] || { note "stored options $options: bloodshot"; return 1; }
  local profile_before red_before
  profile_before=$(cat "$(profile_file)")
  # The eyes drop the forced look on their next ticks; then the red pels are the irises' alone.
  sleep 1
  red_before=$(red_pels)

  open_dialog o "Glinter - Select eye colors" || return 1
  # shellcheck disable=SC2086
  wait_until eval '[ "$(red_pels)" -ne "$red_before" ]' \
    || { note "the eyes did not change to the bloodshot look while Colors is open"; return 1; }
  xdotool key Escape
  wait_until dialog_gone "Glinter - Select eye colors" || { note "Escape did not close the dialog"; return 1; }
  # shellcheck disable=SC2086
  # Back to the look from before: the red pels are the irises' alone again, give or take the pels
  # of an edge (vessels would add many more).
  wait_until eval 'n=$(red_pels); [ $((n - red_before)) -le 20 ] && [ $((red_before - n)) -le 20 ]' || { note "after Escape the eyes are still bloodshot: $(red_pels) red pels, $red_before before"; return 1; }
  [ "$(cat "$(profile_file)")" = "$profile_before" ] || { note "Escape changed the profile"; return 1; }
}

# "Follow the pointer smoothly", under "Hide frame during startup", checked with the keyboard alone
# and confirmed with OK: stored, and after a restart still checked and in force.
options_smooth_following_by_keyboard() {
  start_glinter || return 1
  wait_until frame_is 460 30 140 100 || { note "frame at ($FX, $FY) ${FW}x$FH, not in its first place"; return 1; }
  # shellcheck disable=SC2086
  look_at $POINTER_BELOW || return 1
  open_dialog p "Glinter - Options" || return 1
  # The focus starts on Cancel; Tab goes to "Hide frame during startup", then to the new box.
  xdotool key Tab Tab space
  wait_until smooth_box_checked || { note "the box did not check: $CHECK_SEEN"; return 1; }
  # Back to OK, and press it.
  xdotool key shift+Tab shift+Tab space
  wait_until dialog_gone "Glinter - Options" || { note "OK did not close the dialog"; return 1; }
  wait_until eval '[ "$(profile_value "Smooth tracking")" = 01 ]' \
    || { note "stored \"$(profile_value "Smooth tracking")\" for Smooth tracking"; return 1; }
  profile_intact || return 1

  wmctrl -i -c "$GLINTER_WIN"
  wait_glinter_end || { note "the program did not end after the close"; return 1; }
  start_glinter || return 1
  # shellcheck disable=SC2086
  look_at $POINTER_BELOW || return 1
  open_dialog p "Glinter - Options" || return 1
  wait_until smooth_box_checked || { note "after the restart the box is not checked: $CHECK_SEEN"; return 1; }
  xdotool key Escape
  wait_until dialog_gone "Glinter - Options" || { note "Escape did not close the dialog"; return 1; }
  eyes_answer_jumps 10 9 || return 1
}

# The check mark of "Follow the pointer smoothly" covers white pels that the unchecked box of
# "Hide frame during startup" above it shows. The two rows lie under the dialog's title bar, each
# about 19 pels high; the left 40 pels of each hold the box and the start of a black text.
CHECK_SEEN=
smooth_box_checked() {
  local top=$((DY + 2 + TITLE + 4)) hide smooth
  shoot || return 1
  hide=$(count_colour $((DX + 14)) "$top" 40 19 FFFFFF)
  smooth=$(count_colour $((DX + 14)) $((top + 19)) 40 19 FFFFFF)
  CHECK_SEEN="white pels: hide frame box $hide, smooth following box $smooth"
  [ "$smooth" -gt 20 ] && [ "$smooth" -lt "$hide" ]
}

journey options_cancel_then_ok
journey colors_iris_red_then_escape
journey options_smooth_following_by_keyboard
