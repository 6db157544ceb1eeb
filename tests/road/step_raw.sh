# RAW developments one after another: each starts from the photo's own RAW data. The cat's DNG is
# developed with -2 EV and then, in the same run, with +2 EV (the RAW dialog opens on the development
# in force, -2 with its darker preview; its reset to the profile takes the profile's +2); a fresh
# start develops +2 EV alone. Both +2 results are the same picture and clearly brighter than the -2
# one (whose result the look's black and white point brightens again, see the README). The EV comes
# from the camera profile's file; the dialog is reached with keys.
raw_twice_step() {
  local dng="$work/chelsea.dng" profile minus plus_after plus_alone changed preview_opened preview_minus
  raw_saved() { ls "$work/out/$1".* 2>/dev/null | head -1; }
  raw_mean() { identify -format '%[fx:mean]' "$(raw_saved "$1")[0]"; }
  raw_set_ev() { sed -i "s/^eEXPOSE_EV=.*/eEXPOSE_EV=$1/" "$profile"; }
  # The mean of the middle of the dialog's preview (its left two thirds) on the screen.
  raw_preview_mean() {
    local X Y WIDTH HEIGHT SCREEN WINDOW x y w h
    eval "$(xdotool getwindowgeometry --shell "$(raw_module_window)")"
    x=$X y=$Y w=$WIDTH h=$HEIGHT
    import -window root "$work/raw_dialog.png"
    convert "$work/raw_dialog.png" -crop "$((w / 3))x$((h / 3))+$((x + w / 6))+$((y + h / 3))" -format '%[fx:mean]' info:
  }
  raw_open_dialog() {
    main_keys ctrl+r
    wait_for '[ -n "$(raw_module_window)" ]' 30 || { fail "no RAW dialog on Ctrl+R ($1)"; return 1; }
    settle
  }
  raw_apply_dialog() { # Shift+Tab from the dialog's own focus reaches Apply
    raw_module_keys "$@" space
    wait_for '[ -z "$(raw_module_window)" ]' 60 || { fail "Apply did not close the RAW dialog ($1)"; return 1; }
    settle
  }
  raw_start_with_dng() {
    start_program "$dng" || return 1
    continue_raw_development
    wait_for '[[ "$(title)" == *chelsea.dng* ]]' 60 || { fail "title without the DNG: $(title)"; return 1; }
    settle
  }

  end_program || { fail "the program before the RAW developments did not end"; return; }
  # The saves go straight to the file dialog: the crop window before saving is off.
  sed -i 's/^m_pAutoSaveImageCropWindowCheckBox=.*/m_pAutoSaveImageCropWindowCheckBox=false/' "$user/options.ini"
  [ -s "$dng" ] || { [ -n "${VELORIN_ROAD_DNG:-}" ] && "$VELORIN_ROAD_DNG" "$data/chelsea.png" "$dng"; } ||
    { fail "no DNG for the RAW developments"; return; }
  raw_camera_profile() { ls "$HOME/Dorvanes Series/Camera Profiles/"*.prf 2>/dev/null | grep -v '/Unknown.prf$' | head -1; }
  raw_start_with_dng || return
  # The first showing writes the camera's profile (an earlier step's profile goes back to 0 EV).
  profile="$(raw_camera_profile)"
  [ -z "$profile" ] || raw_set_ev 0.5
  raw_open_dialog profile || return
  preview_opened="$(raw_preview_mean)"
  raw_module_keys Escape
  wait_for '[ -z "$(raw_module_window)" ]' 20 || { fail "Escape did not close the RAW dialog"; return; }
  profile="$(raw_camera_profile)"
  [ -n "$profile" ] && grep -q '^eEXPOSE_EV=' "$profile" || { fail "no camera profile with an EV value"; return; }
  raw_set_ev 0.4 # -2 EV
  raw_open_dialog minus || return
  raw_apply_dialog shift+Tab shift+Tab || return
  save_result raw_minus || return
  raw_set_ev 0.6 # +2 EV
  raw_open_dialog "plus after minus" || return
  shot raw_reopened
  preview_minus="$(raw_preview_mean)"
  awk -v a="$preview_opened" -v b="$preview_minus" 'BEGIN { exit !(a != "" && b != "" && b < a - 0.05) }' ||
    fail "the reopened RAW dialog does not preview the -2 EV in force: $preview_opened -> $preview_minus"
  # Add profile, reset to the defaults, reset to the profile; its question (on "Nein") is answered
  # with "Ja".
  raw_module_keys Tab Tab Tab space
  wait_for dialog_open 20 && [ "$(focused)" != "$(raw_module_window)" ] || { fail "no question before the reset to the profile"; return; }
  keys shift+Tab space
  settle
  shot raw_reset_to_profile
  # Back from the reset button over the add button to the dialog's last buttons: Close, then Apply.
  raw_apply_dialog shift+Tab shift+Tab shift+Tab shift+Tab || return
  save_result raw_plus_after_minus || return
  main_keys ctrl+q
  end_program || { fail "the program after the RAW developments did not end"; return; }

  raw_start_with_dng || return
  raw_open_dialog "plus alone" || return
  raw_apply_dialog shift+Tab shift+Tab || return
  save_result raw_plus_alone || return
  main_keys ctrl+q
  end_program

  minus="$(raw_mean raw_minus)" plus_after="$(raw_mean raw_plus_after_minus)" plus_alone="$(raw_mean raw_plus_alone)"
  echo "RAW developments: -2 $minus, +2 after -2 $plus_after, +2 alone $plus_alone"
  changed=$(compare -metric AE -fuzz 1% "$(raw_saved raw_plus_after_minus)" "$(raw_saved raw_plus_alone)" null: 2>&1 | cut -d' ' -f1)
  [ "${changed%.*}" -le 50 ] 2>/dev/null ||
    fail "+2 EV after -2 EV is not the picture of +2 EV alone ($changed pixels differ; means $plus_after, $plus_alone)"
  awk -v a="$minus" -v b="$plus_after" 'BEGIN { exit !(b > a + 0.1) }' ||
    fail "+2 EV after -2 EV is not clearly brighter than -2 EV: $minus -> $plus_after"
}
raw_twice_step
