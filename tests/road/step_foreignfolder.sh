# Sourced by road.sh after step_tiles.sh (it clicks tiles as that step does). What an unpacked
# archive or a deleted project file leaves: beside a photo a folder under the name its project's
# data would have, with files of the user's where the program keeps its own, and no project file.
# Ctrl+S and Enter on the proposed name: the program says that the folder belongs to no project,
# Enter on that and on the free name it proposes saves the project there; a second save goes there
# too. The user's folder is byte for byte as it was.
foreignfolder_step() {
  local d="$work/foreign" folder="$work/foreign/holiday.velorindata" sums name frame x y dialog box stamp
  mkdir -p "$folder"
  for name in temp0/mine.txt temp1/mine.txt CMap0000.dat timeline.ini RawModule/mine.txt SelectivePainter/mine.txt; do
    mkdir -p "$(dirname "$folder/$name")"
    printf 'the user'\''s %s' "$name" >"$folder/$name"
  done
  convert "$photo" "$d/holiday.png"
  sums="$(cd "$folder" && find . | sort && find . -type f -print0 | sort -z | xargs -0 sha256sum)"
  # Without a remembered folder the save dialog proposes the photo's own.
  printf '[General]\n' >"$user/lastsaveformat.ini"
  [ -z "$(main_window)" ] || end_program
  start_program "$d/holiday.png" || return
  title_past_raw_development holiday.png 90 || { fail "foreign folder: title without holiday.png: $(title)"; return; }
  settle
  frame=($(selected_tile_frame))
  [ ${#frame[@]} -eq 4 ] || { fail "foreign folder: no selected tile on the screen"; end_program; return; }
  x=$(((frame[0] + frame[2]) / 2)) y=$((frame[3] + (frame[3] - frame[1]) / 2 + 35))
  xdotool mousemove "$x" "$y" click 1
  settle

  main_keys ctrl+s
  wait_for dialog_open 20 || { fail "foreign folder: Ctrl+S opened no project dialog"; end_program; return; }
  dialog="$(focused)"
  keys Return
  if wait_for '[ "$(focused)" != "$dialog" ] && dialog_open' 20; then
    box="$(focused)"
    shot foreignfolder_box
    keys Return
    if wait_for '[ "$(focused)" != "$box" ] && dialog_open' 20; then
      shot foreignfolder_free_name
      keys Return
    else
      fail "foreign folder: no dialog with a free name after the box"
    fi
  else
    fail "foreign folder: no box about the folder that belongs to no project"
  fi
  wait_for '[ -s "$d/holiday_2.velorinProject" ]' 60 || fail "foreign folder: the project was not saved under the free name"
  wait_for '[[ "$(title)" == *holiday_2.velorinProject* ]]' 60 || fail "foreign folder: title without the saved project: $(title)"
  shot foreignfolder_saved

  # A second save, after another tile, goes into the project's own folder.
  stamp="$(stat -c %Y.%s "$d/holiday_2.velorinProject" 2>/dev/null)"
  sleep 1
  xdotool mousemove "$x" "$((y + frame[3] - frame[1] + 35))" click 1
  settle
  main_keys ctrl+s
  wait_for '[ "$(stat -c %Y.%s "$d/holiday_2.velorinProject" 2>/dev/null)" != "$stamp" ]' 60 ||
    fail "foreign folder: the second save did not write the project"
  [ "$(cd "$folder" && find . | sort && find . -type f -print0 | sort -z | xargs -0 sha256sum)" = "$sums" ] ||
    fail "foreign folder: the user's folder changed: $(cd "$folder" && find . | sort | tr '\n' ' ')"
  [ -e "$d/holiday.velorinProject" ] && fail "foreign folder: a project file was written beside the user's folder"
  [ -f "$d/holiday_2.velorindata/RawModule/RawModule.ini" ] || fail "foreign folder: the project's data is not in its own folder"
  end_program
}
