# Sourced by road.sh. A photo as an archive may hold it: beside it a data folder that is a link to a
# folder of the user's own files. After a first save into a missing folder has failed, Ctrl+S and
# Enter save the project under the proposed name beside the photo; the user's files are all still
# there, byte for byte, and the data folder is a folder of the project's own.
projsave_step() {
  local archive="$work/archive" victim="$work/victim" sums
  mkdir -p "$archive" "$victim/sub"
  cp "$photo" "$archive/holiday.jpg"
  printf 'thesis' >"$victim/thesis.odt"
  printf 'tax' >"$victim/tax-2025.pdf"
  printf 'profile' >"$victim/.profile"
  printf 'keep' >"$victim/sub/keep.txt"
  ln -s ../victim "$archive/holiday.velorindata"
  sums="$(cd "$victim" && find . -type f -exec sha256sum {} + | sort)"
  # Without a remembered folder the save dialog proposes the photo's own.
  printf '[General]\n' >"$user/lastsaveformat.ini"
  [ -z "$(main_window)" ] || end_program
  start_program "$archive/holiday.jpg" || return
  title_past_raw_development holiday.jpg 90 || { fail "title without holiday.jpg: $(title)"; return; }
  settle
  # A first save into a folder that does not exist fails and says so in the progress window's pause,
  # which is continued; the next Ctrl+S starts in the photo's folder again.
  main_keys ctrl+s
  wait_for dialog_open 20 || { fail "Ctrl+S opened no project dialog"; return; }
  name_ends_in_pause "$archive/gone/holiday" projsave_missing_folder ||
    fail "a save into a missing folder said nothing"
  [ ! -e "$archive/gone" ] || fail "the save into a missing folder made it"
  main_keys ctrl+s
  wait_for dialog_open 20 || { fail "Ctrl+S opened no project dialog"; return; }
  shot projsave_dialog
  keys Return
  wait_for '[ -s "$archive/holiday.velorinProject" ]' 60 || fail "the project beside the photo was not written"
  wait_for '[[ "$(title)" == *holiday.velorinProject* ]]' 60 || fail "title without the saved project: $(title)"
  shot projsave_saved
  [ "$(cd "$victim" && find . -type f -exec sha256sum {} + | sort)" = "$sums" ] ||
    fail "the files the data folder's link led to changed: $(cd "$victim" && find . | sort | tr '\n' ' ')"
  [ -d "$archive/holiday.velorindata" ] && [ ! -L "$archive/holiday.velorindata" ] ||
    fail "the data folder is not a folder of the project's own"
  [ -f "$archive/holiday.velorindata/RawModule/RawModule.ini" ] || fail "the project's data is not in its folder"
  end_program
}
projsave_step
