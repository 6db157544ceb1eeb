# The open photo (the one the step before left open, or a fresh start's) stays when Ctrl+L chooses a
# file that cannot be read: after the log that names the file, the title still names the photo and
# the screen is the one before.
io_damaged_file_keeps_the_photo() {
  local broken="$work/io_cut.jpg" before after
  head -c 20000 "$photo" >"$broken"
  # A program that shows the photo and nothing else goes on; otherwise one starts with it.
  if [[ "$(title)" != *coffee.jpg* ]] || dialog_open; then
    [ -z "$(main_window)" ] || end_program
    start_program "$photo" || return
  fi
  if ! title_past_raw_development coffee.jpg 90; then
    fail "io: the photo did not open: $(title)"
    end_program
    return
  fi
  settle
  before="$shots/$(printf '%02d' $((step + 1)))_io_photo_open.png"
  shot io_photo_open
  main_keys ctrl+l
  wait_for dialog_open 20
  # A photo from outside may count as unsaved: "No" (the second button) to the question first.
  if dialog_open && [[ "$(xdotool getwindowname "$(focused)")" != *"single image"* ]]; then
    local question
    question="$(focused)"
    keys Tab space
    wait_for '[ "$(focused)" != "$question" ] && dialog_open' 20
  fi
  if dialog_open && [[ "$(xdotool getwindowname "$(focused)")" == *"single image"* ]]; then
    # The read ends in the progress window's pause for its error.
    name_ends_in_pause "$broken" io_damaged_log || fail "io: no log for the damaged file"
    settle
    after="$shots/$(printf '%02d' $((step + 1)))_io_after_damaged.png"
    shot io_after_damaged
    [[ "$(title)" == *coffee.jpg* ]] || fail "io: the photo is gone after the damaged file: $(title)"
    same_picture "$before" "$after" || fail "io: the window after the damaged file differs from before it"
  else
    fail "io: Ctrl+L opened no open dialog"
  fi
  end_program
}
io_damaged_file_keeps_the_photo
