# Sourced by road.sh before its summary.
# 15. Everything a photographer does from the keyboard, against the same done with the mouse, each
#     on a fresh start with the photo: the third look tile of the preset dock (the keys: Tab to the
#     named tile list, Down, Down and Return; the mouse: a click on the tile), the compare dock (the
#     keys: its entry in the View menu; the mouse: the tool bar's toggle), then with the keys alone
#     F6 and the second row of the EXIF window's first table by the arrows, and a save through the
#     crop window, whose rectangle is made narrower with Alt+Shift+Left (both ways) and then moved
#     three pixels to the right (the keys: Right three times; the mouse: a drag of its middle). The
#     screen after the compare dock opened and the saved files are the same both ways.
keys_step() {
  local widgets way tile x y w h name tiles_name
  widgets="$(dirname "${BASH_SOURCE[0]}")/widgets.py"
  tiles_name='^(Voreinstellungen|Presets|Préréglages)$'
  local crop_title='^(Bild zuschneiden und speichern|Crop and save the image|Recadrer et enregistrer l.image)$'
  crop_window() { xdotool search --onlyvisible --name "$crop_title" 2>/dev/null | head -1; }
  bus() { /usr/bin/python3 "$widgets" "$@" 2>/dev/null; }
  # The save goes through the crop window.
  printf '[automatics]\nm_pAutoSaveImageCropWindowCheckBox=true\n' >"$user/options.ini"
  for way in mouse keys; do
    # Ending a program ends the step's bus with it: each start gets its own.
    start_accessibility_bus keys || break
    start_program "$photo" || break
    continue_raw_development
    wait_for '[[ "$(title)" == *coffee.jpg* ]]' 60 || { fail "keys step ($way): title without the photo: $(title)"; break; }
    settle
    xdotool windowfocus --sync "$(main_window)" 2>/dev/null
    wait_for "bus child list '$tiles_name' 2" 30
    tile="$(bus child list "$tiles_name" 2)"
    read -r x y w h name <<<"$tile"
    [ -n "$name" ] || { fail "keys step ($way): the tile list has no third named tile: '$tile'"; break; }
    if [ "$way" = mouse ]; then
      xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
    else
      for _ in $(seq 1 80); do
        bus focused list "$tiles_name" && break
        keys shift+Tab
      done
      bus focused list "$tiles_name" || { fail "keys step: Tab does not reach the tile list"; break; }
      keys Down Down
      bus focused 'list item' "^$(printf '%s' "$name" | sed 's/[][\.*^$()+?{}|]/\\&/g')\$" ||
        fail "keys step: the bus does not show the third tile '$name' at the keyboard"
      keys Return
    fi
    settle
    # The compare dock.
    if [ "$way" = mouse ]; then
      local role
      h=
      for role in 'check box' 'toggle button' 'push button'; do
        read -r x y w h < <(bus extents "$role" '^(Vergleichsfenster|Compare window|Fenêtre de comparaison)$') && break
      done
      [ -n "${h:-}" ] || { fail "keys step: no tool bar toggle of the compare dock"; break; }
      xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
    else
      main_keys alt Right Right Down
      for _ in $(seq 1 12); do
        bus focused 'menu item' '^(Compare Window|Vergleichsfenster|Compare window|Fenêtre de comparaison)' && break
        keys Down
      done
      bus focused 'menu item' '^(Compare Window|Vergleichsfenster|Compare window|Fenêtre de comparaison)' ||
        { fail "keys step: the View menu has no entry for the compare dock"; keys Escape Escape; }
      keys Return
    fi
    settle
    # The pointer stays off the view, where it would show a hover.
    xdotool mousemove 0 0
    settle
    shot "keys_${way}_compare"

    if [ "$way" = keys ]; then
      # F6 takes the focus to the first table; Down reaches its second row.
      main_keys F6
      wait_for "[ -n \"\$(bus focusedname 'table cell' .)\" ]" 20 || fail "keys step: F6 gave no table cell the focus"
      local first second
      first="$(bus focusedname 'table cell' .)"
      keys Down
      second="$(bus focusedname 'table cell' .)"
      [ -n "$second" ] && [ "$second" = "$(bus cell table . 1 0 '^(Exif-Informationen|EXIF information|Informations EXIF)')" ] ||
        fail "keys step: Down in the EXIF table reached '$second' after '$first', not the second row"
      echo "EXIF table, row 2 by the arrows: $second"
      shot keys_exif_row2
      main_keys F6
      settle
    fi

    # The save through the crop window.
    main_keys ctrl+e
    wait_for '[ -n "$(crop_window)" ]' 30 || { fail "keys step ($way): no crop window before the save"; break; }
    settle
    xdotool windowfocus --sync "$(crop_window)" 2>/dev/null
    keys alt+shift+Left alt+shift+Left
    if [ "$way" = mouse ]; then
      # The rectangle's middle is its move handle: at the middle of the view, the image centred.
      read -r x y w h < <(bus extents image '^(Zuschnitt|Crop|Recadrage)$')
      [ -n "${h:-}" ] || { fail "keys step: no crop view on the bus"; break; }
      xdotool mousemove $((x + w / 2 - 6)) $((y + h / 2))
      sleep 0.3
      xdotool mousedown 1
      sleep 0.3
      xdotool mousemove $((x + w / 2 - 3)) $((y + h / 2))
      sleep 0.3
      xdotool mouseup 1
      xdotool mousemove 0 0
    else
      keys Right Right Right
    fi
    settle
    shot "keys_${way}_crop"
    bus focus 'push button' '^(Speichern|Save|Enregistrer)$' "$crop_title" || { fail "keys step ($way): no save button"; break; }
    keys space
    wait_for '[ -z "$(crop_window)" ] && dialog_open' 30 || { fail "keys step ($way): no file dialog after the crop"; break; }
    keys ctrl+a
    xdotool type --delay 20 "$work/out/keys_$way.jpg"
    keys Return
    wait_for "[ -s '$work/out/keys_$way.jpg' ]" 60 || fail "keys step ($way): keys_$way.jpg was not written"
    settle
    main_keys ctrl+q
    wait_for '[ -z "$(main_window)" ] || dialog_open' 20
    end_started
    wait_for '[ -z "$(main_window)" ]' 30 || fail "keys step ($way): the program did not end"
    stop_accessibility_bus
  done
  stop_accessibility_bus
  printf '[automatics]\nm_pAutoSaveImageCropWindowCheckBox=false\n' >"$user/options.ini"
  local mouse_shot keys_shot
  mouse_shot="$(ls "$shots"/*_keys_mouse_compare.png 2>/dev/null | head -1)"
  keys_shot="$(ls "$shots"/*_keys_keys_compare.png 2>/dev/null | head -1)"
  [ -n "$mouse_shot" ] && [ -n "$keys_shot" ] && same_picture "$mouse_shot" "$keys_shot" ||
    fail "keys step: the window after the tile and the compare dock differs between the mouse and the keys"
  local a="$work/out/keys_mouse.jpg" b="$work/out/keys_keys.jpg"
  if [ -s "$a" ] && [ -s "$b" ]; then
    [ "$(identify -format '%wx%h' "$a")" = "$(identify -format '%wx%h' "$b")" ] ||
      fail "keys step: the saved files differ in size: $(identify -format '%wx%h' "$a") and $(identify -format '%wx%h' "$b")"
    [ "$(compare -metric AE "$a" "$b" null: 2>&1 | cut -d' ' -f1)" = 0 ] || fail "keys step: the saved files differ"
    [ "$(identify -format '%wx%h' "$a")" != "$size" ] || fail "keys step: the saved file is not cropped"
    echo "keys step: both saved $(identify -format '%wx%h' "$b"), the photo $size"
  fi
}
keys_step
