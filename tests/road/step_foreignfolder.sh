# Sourced by road.sh after step_tiles.sh (it clicks a tile as that step does). What an unpacked
# archive or a deleted project file leaves: beside a photo a folder under the name its project's
# data would have, with files of the user's where the program keeps its own, and no project file.
# Ctrl+S and Enter on the proposed name: the program says that the folder belongs to no project,
# and Enter on that and on the free name it proposes saves the project there. Saved again under a
# new name (Ctrl+Shift+S), the same happens with the next free name. The user's folder is byte for
# byte as it was.
foreignfolder_save() { # shortcut, the project file the save must write
  local dialog box project="$2"
  main_keys "$1"
  wait_for dialog_open 20 || { fail "foreign folder: $1 opened no project dialog"; return 1; }
  dialog="$(focused)"
  shot "foreignfolder_dialog_$1"
  keys Return
  wait_for '[ "$(focused)" != "$dialog" ] && dialog_open' 20 ||
    { fail "foreign folder: no box about the folder that belongs to no project after $1"; return 1; }
  box="$(focused)"
  shot "foreignfolder_box_$1"
  keys Return
  wait_for '[ "$(focused)" != "$box" ] && dialog_open' 20 ||
    { fail "foreign folder: no dialog with a free name after the box"; return 1; }
  # The dialog takes keys once its name field is shown.
  shot "foreignfolder_free_name_$1"
  keys Return
  wait_for '[ -s "$project" ]' 60 || { fail "foreign folder: the project was not saved as $project"; return 1; }
  wait_for '[[ "$(title)" == *"$(basename "$project")"* ]]' 60 ||
    fail "foreign folder: title without $(basename "$project"): $(title)"
}
foreignfolder_step() {
  local d="$work/foreign" folder="$work/foreign/holiday.velorindata" sums name frame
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
  xdotool mousemove $(((frame[0] + frame[2]) / 2)) $((frame[3] + (frame[3] - frame[1]) / 2 + 35)) click 1
  settle
  foreignfolder_save ctrl+s "$d/holiday_2.velorinProject" && shot foreignfolder_saved
  foreignfolder_save ctrl+shift+s "$d/holiday_3.velorinProject"
  [ "$(cd "$folder" && find . | sort && find . -type f -print0 | sort -z | xargs -0 sha256sum)" = "$sums" ] ||
    fail "foreign folder: the user's folder changed: $(cd "$folder" && find . | sort | tr '\n' ' ')"
  [ -e "$d/holiday.velorinProject" ] && fail "foreign folder: a project file was written beside the user's folder"
  [ -f "$d/holiday_2.velorindata/RawModule/RawModule.ini" ] || fail "foreign folder: the project's data is not in its own folder"
  end_program
}
