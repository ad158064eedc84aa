# The program on a desktop set to 200 % (Xft.dpi 192 in the resource database, as desktops publish
# it) beside the same desktop at 96 dpi, on a screen of 2560 x 1600: a first start's frame, its
# title bar, the system menu's text and the About box are twice as large at 192 dpi, and the
# window's icon is offered at 16 to 128 pels; and a desktop set to 200 % and back while the program
# runs is followed. Sourced by tests/e2e/run, whose helpers it uses.
# With GLINTER_E2E_SHOTS set to a folder, the screenshots of both runs are kept there. The usual
# desktop is started again for the journeys after this one.

readonly SCALE_SCREEN_W=2560 SCALE_SCREEN_H=1600
# The title bar of the active frame.
readonly ACTIVE_TITLE=2A5A8C

# The box around the pels of colour RRGGBB within x y w h of the last screenshot: "width height",
# or nothing when there are none.
ink_box() {
  convert "$WORK/shot.png" -crop "$3x$4+$1+$2" +repage txt:- 2>/dev/null | awk -v c="#$5" '
    toupper($3) == toupper(c) {
      split($1, p, /[,:]/); x = p[1] + 0; y = p[2] + 0
      if (n++ == 0) { x0 = x1 = x; y0 = y1 = y }
      if (x < x0) x0 = x; if (x > x1) x1 = x; if (y < y0) y0 = y; if (y > y1) y1 = y
    }
    END { if (n) print x1 - x0 + 1, y1 - y0 + 1 }'
}

# The colours of a column of h pels from (x, y) of the last screenshot, as runs: "count*RRGGBB ...".
column_runs() {
  convert "$WORK/shot.png" -crop "1x$3+$1+$2" +repage txt:- 2>/dev/null |
    awk 'NR > 1 { print toupper($3) }' | uniq -c | awk '{ printf "%s%s*%s", n++ ? " " : "", $1, substr($2, 2, 6) }'
}

keep_shot() { [ -z "${GLINTER_E2E_SHOTS:-}" ] || cp "$WORK/shot.png" "$GLINTER_E2E_SHOTS/$1.png"; }

# A first start at the desktop's present scale, with a sizing border and a title bar of the given
# heights. Sets MEASURED_FRAME "width height", MEASURED_TITLE (the rows of the title bar's colour
# beside the system-menu button), MEASURED_COLUMN (that column's colours from the top),
# MEASURED_MENU_TEXT "width height" (the box around the menu's text) and MEASURED_ABOUT "width
# height"; keeps the screenshots as frame-TAG, menu-TAG, about-TAG.
measure_first_start() {
  local border=$1 title=$2 tag=$3
  forget_profile
  start_glinter || return 1
  wait_until read_frame || return 1
  MEASURED_FRAME="$FW $FH"
  local x=$((FX + border + title + 2))
  # Active, and drawn whole: the title bar in the active colour and the eyes' white below it. The
  # frame's parts show one by one as each is painted, and at 192 dpi the white of the minimize
  # button alone is more than 100 pels, so white anywhere in the frame would not do.
  wait_until eval 'shoot && [ "$(pels "$x" $((FY + border + 1)) | tr -d " ")" = "$ACTIVE_TITLE" ] &&
    [ "$(count_colour $((FX + border)) $((FY + border + title)) $((FW - 2 * border)) $((FH - 2 * border - title)) "$WHITE")" -gt 100 ]' ||
    { note "$tag: the frame was not drawn whole; the column at x $x from the top: $(column_runs "$x" "$FY" "$FH")"; return 1; }
  keep_shot "frame-$tag"
  MEASURED_TITLE=$(count_colour "$x" "$FY" 1 "$FH" "$ACTIVE_TITLE")
  MEASURED_COLUMN=$(column_runs "$x" "$FY" "$FH")

  xdotool mousemove $((FX + border + title / 2)) $((FY + border + title / 2)) click 1
  wait_until find_menu || { note "$tag: no pull-down showed after a click on the system-menu button"; return 1; }
  read_window "$MENU_WIN" || return 1
  wait_until eval 'shoot && MEASURED_MENU_TEXT=$(ink_box "$DX" "$DY" "$DW" "$DH" "$BLACK") && [ -n "$MEASURED_MENU_TEXT" ]' ||
    { note "$tag: no text in the pull-down at ($DX, $DY) ${DW}x$DH"; return 1; }
  keep_shot "menu-$tag"

  xdotool key a
  local about
  wait_until eval 'about=$(window_titled "About Glinter"); [ -n "$about" ]' || { note "$tag: the About box did not show"; return 1; }
  read_window "$about" || return 1
  wait_until eval 'shoot && [ "$(count_colour "$DX" "$DY" "$DW" "$DH" 0000FF)" -gt 100 ]' ||
    { note "$tag: the About box shows no picture"; return 1; }
  keep_shot "about-$tag"
  MEASURED_ABOUT="$DW $DH"
  xdotool key Return
  wait_until eval '[ -z "$(window_titled "About Glinter")" ]' || { note "$tag: Enter did not close the About box"; return 1; }
  stop_glinter
}

# Whether a / b lies within [low, high] (both "w h" pairs, or two numbers).
ratio_within() {
  awk -v a="$1" -v b="$2" -v low="$3" -v high="$4" 'BEGIN { r = a / b; exit !(r >= low && r <= high) }'
}

twice_as_large_at_192_dpi() {
  local frame96 title96 column96 menu96 about96
  measure_first_start 4 22 96 || return 1
  frame96=$MEASURED_FRAME title96=$MEASURED_TITLE column96=$MEASURED_COLUMN menu96=$MEASURED_MENU_TEXT about96=$MEASURED_ABOUT

  echo "Xft.dpi: 192" | xrdb -merge
  measure_first_start 8 44 192 || return 1
  echo "      96 dpi: frame $frame96, title bar $title96, menu text $menu96, About $about96"
  echo "      192 dpi: frame $MEASURED_FRAME, title bar $MEASURED_TITLE, menu text $MEASURED_MENU_TEXT, About $MEASURED_ABOUT"

  [ "$frame96" = "140 100" ] && [ "$MEASURED_FRAME" = "280 200" ] ||
    { note "a first start's frame: $frame96 at 96 dpi, $MEASURED_FRAME at 192 (expected 140 100 and 280 200)"; return 1; }
  [ "$title96" -eq 22 ] && [ "$MEASURED_TITLE" -eq 44 ] ||
    { note "title bar $title96 pels high at 96 dpi, $MEASURED_TITLE at 192 (expected 22 and 44); the column beside the system-menu button at 96 dpi: $column96; at 192: $MEASURED_COLUMN"; return 1; }
  local w1 h1 w2 h2
  read -r w1 h1 <<<"$menu96"
  read -r w2 h2 <<<"$MEASURED_MENU_TEXT"
  ratio_within "$w2" "$w1" 1.8 2.2 && ratio_within "$h2" "$h1" 1.8 2.2 ||
    { note "the menu's text: $menu96 at 96 dpi, $MEASURED_MENU_TEXT at 192: not twice as large"; return 1; }
  read -r w1 h1 <<<"$about96"
  read -r w2 h2 <<<"$MEASURED_ABOUT"
  ratio_within "$w2" "$w1" 1.85 2.15 && ratio_within "$h2" "$h1" 1.85 2.15 ||
    { note "the About box: $about96 at 96 dpi, $MEASURED_ABOUT at 192: not twice as large"; return 1; }

  # The window's icon, as task bars read it, at every size they ask for (once the program has
  # listed its window, which may come after the frame shows).
  start_glinter || return 1
  local sizes
  wait_until eval 'sizes=$(xprop -id "$GLINTER_WIN" _NET_WM_ICON 2>/dev/null | grep -o "Icon ([0-9]* x [0-9]*)" | tr "\n" " ");
    [ "$sizes" = "Icon (16 x 16) Icon (32 x 32) Icon (48 x 48) Icon (64 x 64) Icon (128 x 128) " ]' ||
    { note "_NET_WM_ICON offers: $sizes"; return 1; }
}

# The frame stands at (x, y) with the given size, and the title bar is the given number of pels
# high in the column the given distance right of the frame's left edge (beside the system-menu
# button).
frame_at_scale() {
  local x=$1 y=$2 width=$3 height=$4 title=$5 column=$6
  read_frame && [ "$FX $FY $FW $FH" = "$x $y $width $height" ] && shoot &&
    [ "$(count_colour $((FX + column)) "$FY" 1 "$FH" "$ACTIVE_TITLE")" -eq "$title" ]
}

# Sets the desktop's Xft.dpi as a settings panel does (xrdb -merge), and waits until the frame
# stands at the same top-left corner with the size and title bar given. Says how long it took.
follow_dpi() {
  local dpi=$1 width=$2 height=$3 title=$4 column=$5
  local start=$EPOCHREALTIME sized
  echo "Xft.dpi: $dpi" | xrdb -merge
  wait_until eval 'read_frame && [ "$FW $FH" = "$width $height" ]' &&
    sized=$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%d", (b - a) * 1000 }')
  if ! wait_until frame_at_scale "$SCALE_X" "$SCALE_Y" "$width" "$height" "$title" "$column"; then
    shoot
    keep_shot "scale-change-$dpi"
    note "after Xft.dpi $dpi: the frame at ($FX, $FY) ${FW}x$FH, expected ($SCALE_X, $SCALE_Y) ${width}x$height;" \
      "the column $column pels right of its left edge from the top: $(column_runs $((FX + column)) "$FY" "$FH")"
    return 1
  fi
  echo "      Xft.dpi $dpi: frame ${FW}x$FH at ($FX, $FY) after $sized ms, title bar $title pels seen after" \
    "$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%d", (b - a) * 1000 }') ms (screenshots included)"
}

scale_change_while_running() {
  echo "Xft.dpi: 96" | xrdb -merge
  forget_profile
  start_glinter || return 1
  wait_until eval 'read_frame && [ "$FW $FH" = "140 100" ] && shoot &&
    [ "$(count_colour $((FX + 28)) "$FY" 1 "$FH" "$ACTIVE_TITLE")" -eq 22 ]' ||
    { note "at 96 dpi: the frame ${FW}x$FH, the column beside the system-menu button: $(column_runs $((FX + 28)) "$FY" "$FH")"; return 1; }
  # Where it has room to grow: the window manager would keep a frame that grew past the screen's
  # edge on it, and the corner kept is what is looked at.
  xdotool windowmove "$GLINTER_WIN" 600 300
  wait_until eval 'read_frame && [ "$FX $FY" = "600 300" ]' || { note "the frame did not move to (600, 300): ($FX, $FY)"; return 1; }
  SCALE_X=$FX SCALE_Y=$FY
  # Twice as large, its title bar twice as high (beside the larger system-menu button); then back.
  follow_dpi 192 280 200 44 54 || return 1
  follow_dpi 96 140 100 22 28 || return 1
  glinter_alive || { note "the program ended"; return 1; }
}

# On a desktop of its own, so that the other journeys keep their screen and resources.
on_a_desktop_of_2560_by_1600() {
  stop_desktop
  local ok=0
  if start_desktop "$WORK/scale" "$SCALE_SCREEN_W" "$SCALE_SCREEN_H"; then
    "$@" && ok=1
    stop_glinter
  else
    note "the desktop of $SCALE_SCREEN_W x $SCALE_SCREEN_H did not start"
  fi
  stop_desktop
  start_desktop "$WORK" "$SCREEN_W" "$SCREEN_H" || { note "the usual desktop did not start again"; return 1; }
  [ "$ok" -eq 1 ]
}

at_192_dpi_the_program_is_twice_as_large() { on_a_desktop_of_2560_by_1600 twice_as_large_at_192_dpi; }
a_scale_change_while_running_is_followed() { on_a_desktop_of_2560_by_1600 scale_change_while_running; }

journey at_192_dpi_the_program_is_twice_as_large
journey a_scale_change_while_running_is_followed
