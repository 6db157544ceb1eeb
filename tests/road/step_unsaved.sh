# Sourced by road.sh. The question before work is dropped ("Project not saved. Save it?"): an
# untouched photo leaves at Ctrl+L and Ctrl+N without it; two photos in a row, each handed over by
# a second start and given a look with a click on its tile, ask at Ctrl+N both times. The tiles and
# the question's buttons are reached through the accessibility bus (a session bus of the step's own).
unsaved_step() {
  local widgets second="$work/astronaut.jpg"
  widgets="$(dirname "${BASH_SOURCE[0]}")/widgets.py"
  convert "$data/astronaut.png" -quality 92 "$second"
  [ -z "$(main_window)" ] || end_program
  start_accessibility_bus unsaved || return
  widget() { /usr/bin/python3 "$widgets" "$@" 2>/dev/null; }
  # The question is the box with a No button; a file dialog has none.
  question_open() { dialog_open && widget exists 'push button' '^(Nein|No|Non)$'; }
  click_look() { # the tile's picture, by the look's name
    local box
    box=($(widget extents image "$1")) && [ ${#box[@]} -eq 4 ] || { fail "no look tile $1"; return 1; }
    xdotool mousemove $((box[0] + box[2] / 2)) $((box[1] + box[3] / 2)) click 1
    settle
  }
  # Ctrl+N on a photo with a look clicked: the question comes, "Nein" drops the photo.
  new_asks() { # photo name
    main_keys ctrl+n
    if wait_for question_open 20; then
      shot "unsaved_question_$1"
      widget focus 'push button' '^(Nein|No|Non)$' && keys space
      wait_for "! [[ \"\$(title)\" == *$1* ]]" 60 || fail "the photo $1 stayed after No"
    else
      fail "Ctrl+N dropped the changed photo $1 without the question"
    fi
    settle
  }

  start_program "$photo" || return
  title_past_raw_development coffee.jpg 90 || { fail "title without coffee.jpg: $(title)"; return; }
  settle
  # Untouched: Ctrl+L brings the open dialog at once, Ctrl+N the start page.
  main_keys ctrl+l
  if wait_for dialog_open 20 && ! question_open; then
    keys ctrl+a
    xdotool type --delay 20 "$second"
    keys Return
  else
    fail "Ctrl+L asked about the untouched photo"
    keys Escape
  fi
  title_past_raw_development astronaut.jpg 90 || fail "Ctrl+L did not open astronaut.jpg: $(title)"
  settle
  main_keys ctrl+n
  wait_for '! [[ "$(title)" == *astronaut.jpg* ]]' 30 && ! dialog_open || fail "Ctrl+N asked about the untouched photo"
  settle
  shot unsaved_untouched_closed

  # Two photos in a row, each handed over and given a look.
  local name look
  for name in coffee.jpg astronaut.jpg; do
    look='^(Strenge Linien|Strict Lines|Lignes strictes)$'
    [ "$name" = coffee.jpg ] || look='^(Kupferstich|Copper Engraving|Taille-douce)$'
    "$program" "$work/$name" >>"$work/program.log" 2>&1 || fail "the hand-over of $name failed"
    title_past_raw_development "$name" 90 || { fail "title without $name: $(title)"; return; }
    settle
    import -window root "$work/before_look.png"
    click_look "$look" || return
    screen_differs "$work/before_look.png" || fail "the look tile changed nothing on $name"
    shot "unsaved_look_$name"
    new_asks "$name"
  done
  end_program
  stop_accessibility_bus
}
unsaved_step
