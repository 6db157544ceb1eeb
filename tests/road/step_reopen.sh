# Sourced by road.sh after the RAW developments, whose cat DNG and camera profile it reuses. The DNG is
# developed in the RAW dialog (EV +1 at 9000 K from the profile's file), given the look
# "Kupferstich" and one stroke of "Exposure −" in the selective painter, saved with Ctrl+E and as a
# project with Ctrl+S. A new start opens the project with Ctrl+O: Ctrl+E saves the same picture,
# pixel for pixel, and Ctrl+R previews the development in force as it did before the save. The tile,
# the painter's button and its effect list are reached through the accessibility bus (a session bus
# of the step's own), the stroke with the mouse.
reopen_step() {
  local widgets dng="$work/chelsea.dng" project="$work/out/reopened.velorinProject" profile
  local painter_title='^(Selective Painter|Selective Painter Window|Peintre sélectif)$'
  local window geometry wx wy ww wh x y preview_saved preview_reopened changed reopen_mean
  widgets="$(dirname "${BASH_SOURCE[0]}")/widgets.py"
  [ -s "$dng" ] || { fail "reopen step: no DNG from the RAW step"; return; }
  [ -z "$(main_window)" ] || end_program
  start_accessibility_bus reopen || return
  reopen_widget() { /usr/bin/python3 "$widgets" "$@" 2>/dev/null; }
  reopen_click() { # role, name regex, window regex: a click into the middle of the widget
    local box
    box=($(reopen_widget extents "$@")) && [ ${#box[@]} -eq 4 ] || return 1
    xdotool mousemove $((box[0] + box[2] / 2)) $((box[1] + box[3] / 2)) click 1
    sleep 0.5
  }
  reopen_painter_window() { xdotool search --onlyvisible --name "$painter_title" 2>/dev/null | head -1; }
  reopen_project_dialog() { # the key of a project dialog, which gets the project's path
    main_keys "$1"
    wait_for dialog_open 20 || { fail "$1 opened no project dialog"; return 1; }
    keys ctrl+a
    xdotool type --delay 20 "$project"
    keys Return
  }
  # The mean of the middle of the RAW dialog's preview on the screen into reopen_mean, the dialog
  # closed again.
  reopen_raw_preview() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    reopen_mean=""
    main_keys ctrl+r
    wait_for '[ -n "$(raw_module_window)" ]' 30 || { fail "no RAW dialog on Ctrl+R ($1)"; return 1; }
    settle
    shot "reopen_raw_$1"
    eval "$(xdotool getwindowgeometry --shell "$(raw_module_window)")"
    import -window root "$work/reopen_raw.png"
    reopen_mean="$(convert "$work/reopen_raw.png" -crop "$((WIDTH / 3))x$((HEIGHT / 3))+$((X + WIDTH / 6))+$((Y + HEIGHT / 3))" \
      -format '%[fx:mean]' info:)"
    raw_module_keys Escape
    wait_for '[ -z "$(raw_module_window)" ]' 20 || fail "Escape did not close the RAW dialog ($1)"
  }

  start_program "$dng" || return
  continue_raw_development
  wait_for '[[ "$(title)" == *chelsea.dng* ]]' 60 || { fail "title without the DNG: $(title)"; return; }
  settle
  profile="$(ls "$HOME/Dorvanes Series/Camera Profiles/"*.prf 2>/dev/null | grep -v '/Unknown.prf$' | head -1)"
  [ -n "$profile" ] && grep -q '^eWHITEBALANCE_TEMPERATURE=' "$profile" ||
    { fail "reopen step: no camera profile with a temperature"; return; }
  # +1 EV and (9000 - 1000) / (14500 - 1000) of the temperature slider.
  sed -i 's/^eEXPOSE_EV=.*/eEXPOSE_EV=0.55/; s/^eWHITEBALANCE_TEMPERATURE=.*/eWHITEBALANCE_TEMPERATURE=0.5925926/' "$profile"
  main_keys ctrl+r
  wait_for '[ -n "$(raw_module_window)" ]' 30 || { fail "no RAW dialog on Ctrl+R"; return; }
  raw_module_keys shift+Tab shift+Tab space
  wait_for '[ -z "$(raw_module_window)" ]' 60 || { fail "Apply did not close the RAW dialog"; return; }
  settle
  reopen_click image '^(Kupferstich|Copper Engraving|Taille-douce)$' || { fail "no look tile Kupferstich"; return; }
  settle
  xdotool windowfocus --sync "$(main_window)" 2>/dev/null
  wait_for "/usr/bin/python3 '$widgets' focus 'push button' 'local adjustments|Lokale Anpassungen|ajustements locaux'" 30 ||
    { fail "no button that opens the painter"; return; }
  keys space
  wait_for '[ -n "$(reopen_painter_window)" ]' 60 || { fail "the painter window did not open"; return; }
  settle
  window="$(reopen_painter_window)"
  geometry="$(xdotool getwindowgeometry --shell "$window")"
  wx=$(sed -n 's/^X=//p' <<<"$geometry") wy=$(sed -n 's/^Y=//p' <<<"$geometry")
  ww=$(sed -n 's/^WIDTH=//p' <<<"$geometry") wh=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
  # The effect list, opened and closed on its first entry, steps down to "Exposure −".
  reopen_click 'combo box' '^(Original blend|Original einblenden|Fondu de l.original)$' "$painter_title" ||
    { fail "no effect list in the painter"; return; }
  keys Return
  local down
  for ((down = 0; down < 15; ++down)); do
    reopen_widget exists 'combo box' '^(Exposure −|Belichtung −|Exposition −)$' "$painter_title" && break
    keys Down
  done
  reopen_widget exists 'combo box' '^(Exposure −|Belichtung −|Exposition −)$' "$painter_title" ||
    { fail "no Exposure − in the painter's effect list"; return; }
  # A picks the brush; one stroke across the picture.
  keys a
  y=$((wh * 50 / 100))
  xdotool mousemove $((wx + ww * 12 / 100)) $((wy + y))
  sleep 0.3
  xdotool mousedown 1
  for ((x = ww * 12 / 100; x <= ww * 45 / 100; x += 12)); do
    xdotool mousemove $((wx + x)) $((wy + y))
    sleep 0.03
  done
  xdotool mouseup 1
  sleep 1
  shot reopen_painted
  reopen_click 'push button' '^(Close|Schließen|Fermer)$' "$painter_title"
  wait_for '[ -z "$(reopen_painter_window)" ]' 30 || fail "the painter window did not close"
  settle
  save_result reopen_saved || return
  reopen_raw_preview saved
  preview_saved="$reopen_mean"
  reopen_project_dialog ctrl+s || return
  wait_for '[ -s "$project" ]' 60 || { fail "the project was not written"; return; }
  wait_for '[[ "$(title)" == *reopened.velorinProject* ]]' 60 || fail "title without the saved project: $(title)"
  main_keys ctrl+q
  end_program || { fail "the program after the project's save did not end"; return; }

  start_program || return
  reopen_project_dialog ctrl+o || return
  wait_for '[[ "$(title)" == *reopened.velorinProject* ]]' 90 || { fail "the project did not open: $(title)"; return; }
  settle
  shot reopen_opened
  save_result reopen_reopened || return
  changed=$(compare -metric AE "$(ls "$work/out/reopen_saved".* | head -1)" "$(ls "$work/out/reopen_reopened".* | head -1)" null: 2>&1 | cut -d' ' -f1)
  [ "$changed" = 0 ] || fail "the reopened project saves another picture: $changed pixels differ"
  reopen_raw_preview reopened
  preview_reopened="$reopen_mean"
  awk -v a="$preview_saved" -v b="$preview_reopened" 'BEGIN { exit !(a != "" && b != "" && (a - b < 0.005 && b - a < 0.005)) }' ||
    fail "the RAW dialog of the reopened project previews another development: $preview_saved -> $preview_reopened"
  main_keys ctrl+q
  end_program
  stop_accessibility_bus
}
reopen_step
