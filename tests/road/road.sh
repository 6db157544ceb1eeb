#!/usr/bin/env bash
# The photographer's road through the built program, driven from outside like a user at the
# keyboard: keys and menu shortcuts only, no screen positions. Runs inside an X server of its own
# (tests/support/xserver_run.sh); the program gets its own HOME and TMPDIR, so no other running copy
# takes its arguments. Usage: road.sh <program> <folder for the screenshots> [leg]
# Without a leg the whole road runs; a leg (a, b, c or d) runs its own steps in the road's order,
# each leg with a fresh user of its own, so that the test runs the four side by side. A step that
# needs what an earlier one left is in that one's leg.
set -uo pipefail

program="$1"
shots="$2"
only="${3:-}"
leg() { [ -z "$only" ] || [ "$only" = "$1" ]; }
case "$only" in "" | a | b | c | d) ;; *) echo "road.sh: no leg '$only'"; exit 2 ;; esac
mkdir -p "$shots"
rm -f "$shots"/*.png

work="$(mktemp -d)"
# The test run's note of started programs, in the run's folder (see tests/support/test_run_folder.cmake).
notes="${TMPDIR:-/tmp}/.started-programs"
[ -f "$notes" ] || notes=""
pids=()
# The road's started processes that still run. One that ended gave its PID back, and PIDs come round
# again on a busy machine: only the shell's running jobs are signalled (and a step's session bus),
# never a PID that another process may have by now.
live_pids() {
  local running pid
  running=" $(jobs -pr | tr '\n' ' ') "
  for pid in "${pids[@]}"; do
    [[ "$running" == *" $pid "* ]] && echo "$pid"
  done
  [ -z "${a11y_bus_pid:-}" ] || echo "$a11y_bus_pid"
}
end_started() {
  local pid
  for pid in $(live_pids); do kill "$pid" 2>/dev/null; done
}
# Each started program is noted for the test run's check of System V segments and semaphores left
# behind: "<pid> <started> <ended>" in seconds since the epoch, ended 0 while it runs.
declare -A program_started=()
note_program() { # pid started ended
  [ -z "$notes" ] || echo "$1 $2 $3" >>"$notes"
}
# A folder a step made immutable (root ignores a folder's mode); the end takes the attribute back.
locked_folder=
cleanup() {
  end_started
  wait 2>/dev/null
  [ -z "$locked_folder" ] || chattr -i "$locked_folder" 2>/dev/null
  local pid ended=$(($(date +%s) + 1))
  for pid in "${!program_started[@]}"; do note_program "$pid" "${program_started[$pid]}" "$ended"; done
  rm -rf "$work"
}
trap cleanup EXIT

export HOME="$work/home" TMPDIR="$work/tmp" QT_QPA_PLATFORM=xcb LANG=C.UTF-8
mkdir -p "$HOME" "$TMPDIR" "$work/out"
user="$HOME/Velorin Dorvanes 1 Pro"
failures=0
step=0

fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}
shot() { # name
  step=$((step + 1))
  echo "$SECONDS s: $1"
  import -window root "$shots/$(printf '%02d' "$step")_$1.png"
}
# Waits up to $2 seconds for the command $1 to succeed.
wait_for() {
  local deadline=$((SECONDS + $2))
  until eval "$1" >/dev/null 2>&1; do
    [ "$SECONDS" -ge "$deadline" ] && return 1
    sleep 0.3
  done
}
# The window is on the screen (a closed one keeps the keyboard focus without a window manager).
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
main_window() { xdotool search --onlyvisible --name '^VERSION_NAME|VELORIN' 2>/dev/null | head -1; }
title() { xdotool getwindowname "$(main_window)" 2>/dev/null; }
focused() { xdotool getwindowfocus 2>/dev/null; }
# A window of the program other than the main window has the keyboard (a dialog or a box).
dialog_open() {
  local window
  window="$(focused)"
  [ -n "$window" ] && [ "$window" != "$(main_window)" ] && [ -n "$(xdotool getwindowname "$window" 2>/dev/null)" ]
}
keys() { # keys to the window that has the focus
  xdotool key --delay 120 "$@"
  sleep 0.5
}
# Without a window manager the keyboard focus stays where a closed window left it.
main_keys() {
  xdotool windowfocus --sync "$(main_window)" 2>/dev/null
  keys "$@"
}
# Every copy of the program that the script did not end itself ends with status 0: a sanitizer
# build tells its findings, a leak among them, by the status after a clean quit. 143 is the end the
# script gives a copy that still asks a question.
programs=()
check_program_exits() {
  local pid status running=() jobs_running
  jobs_running=" $(jobs -pr | tr '\n' ' ') "
  for pid in "${programs[@]}"; do
    if [[ "$jobs_running" == *" $pid "* ]]; then
      running+=("$pid")
      continue
    fi
    wait "$pid"
    status=$?
    [ "$status" -eq 0 ] || [ "$status" -eq 143 ] || fail "a program ended with status $status; a sanitizer build names its finding in the output"
  done
  programs=("${running[@]}")
}
start_program() { # arguments
  check_program_exits
  # A copy the road ended by signal kept its unsaved photo as the recovery project; no start offers it.
  rm -rf "$user/Recover.velorinProject" "$user/Recover.velorindata"
  local started
  started=$(date +%s)
  "$program" "$@" >>"$work/program.log" 2>&1 &
  pids+=($!)
  programs+=($!)
  program_started[$!]=$started
  note_program $! "$started" 0
  wait_for '[ -n "$(main_window)" ]' 120 || { fail "no main window after start $*"; return 1; }
  settle
}
# After Ctrl+Q: waits until the program has ended, or ends it once it asks a question (about an
# unsaved photo); false when a program is still running after all.
program_running() {
  [ -n "$(live_pids)" ]
}
end_program() {
  wait_for '! program_running || dialog_open' 60
  if program_running; then
    end_started
  fi
  wait_for '! program_running && [ -z "$(main_window)" ]' 60
}
# Waits until the screen stays still for a second: the program holds back keys while it builds
# the preset tiles' pictures after a load.
settle() {
  local deadline=$((SECONDS + 60))
  import -window root "$work/settle_a.png"
  while [ "$SECONDS" -lt "$deadline" ]; do
    sleep 1
    import -window root "$work/settle_b.png"
    cmp -s "$work/settle_a.png" "$work/settle_b.png" && return 0
    mv "$work/settle_b.png" "$work/settle_a.png"
  done
}
# Same picture within a small share of changed pixels (the start page's clock and animations aside).
same_picture() {
  local changed
  changed=$(compare -metric AE -fuzz 2% "$1" "$2" null: 2>&1 | cut -d' ' -f1)
  [ "${changed%.*}" -lt 2000 ]
}
# A session bus of the step's own with the accessibility bus on it, for steps that find widgets
# through it (widgets.py); false, with the step named in the failure, when it cannot be had.
a11y_bus_pid=
start_accessibility_bus() { # step name
  [ -x /usr/bin/python3 ] && /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    { fail "$1 step: python3-gi with Atspi is missing"; return 1; }
  # Both buses put their sockets inside the road's folder (by default they are in /tmp), so that
  # none outlives the road, also where a bus does not end cleanly.
  mkdir -p -m 700 "$work/runtime"
  eval "$(dbus-daemon --session --fork --address="unix:dir=$TMPDIR" --print-address=1 --print-pid=1 |
    sed -n '1s/^/DBUS_SESSION_BUS_ADDRESS=/p;2s/^/a11y_bus_pid=/p')"
  export DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  XDG_RUNTIME_DIR="$work/runtime" /usr/libexec/at-spi-bus-launcher --launch-immediately >>"$work/program.log" 2>&1 &
  pids+=($! "$a11y_bus_pid")
  wait_for 'dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress' 30 ||
    { fail "$1 step: no accessibility bus"; return 1; }
}
stop_accessibility_bus() {
  kill "$a11y_bus_pid" 2>/dev/null
  a11y_bus_pid=
  unset DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON
}
# The screen differs from the picture in at least $2 pixels (2000, where same_picture ends).
screen_differs() {
  local changed
  import -window root "$work/now.png" || return 1
  changed=$(compare -metric AE -fuzz 2% "$1" "$work/now.png" null: 2>&1 | cut -d' ' -f1)
  [ "${changed%.*}" -ge "${2:-2000}" ]
}
# Types the name into the file dialog that has the keyboard and takes it with Return; the progress
# window's pause for the error that follows is pictured as $2 and continued. False when none comes.
name_ends_in_pause() { # name, picture name
  local chooser
  chooser="$(focused)"
  keys ctrl+a
  xdotool type --delay 20 "$1"
  keys Return
  wait_for '[ "$(focused)" != "$chooser" ] && dialog_open' 30 || return 1
  shot "$2"
  for _ in 1 2 3; do
    dialog_open || break
    keys space
    sleep 1
  done
}

# The photo: python3-skimage's coffee cup as JPEG, with a camera named in its EXIF.
python=/usr/bin/python3
[ -x "$python" ] || python="$(command -v python3)"
data="$("$python" -c 'import os, skimage.data; print(os.path.dirname(skimage.data.__file__))')"
photo="$work/coffee.jpg"
convert "$data/coffee.png" -quality 92 "$photo"
exiftool -q -overwrite_original -Make=Roadmaker -Model="Road One" "$photo"
size="$(identify -format '%wx%h' "$photo")"

# The first save of a fresh user starts in the folder the dialog memory names.
mkdir -p "$user"
printf '[General]\nlastDialogPath=%s\n' "$work/out" >"$user/lastsaveformat.ini"
# The RAW development window asks to be shown before images from outside are prepared.
printf '[General]\nm_pShowAgainCheckBox=true\n' >"$user/rawdev.ini"
# The saves of step 3 go straight to the file dialog: the crop window before saving is off.
printf '[automatics]\nm_pAutoSaveImageCropWindowCheckBox=false\n' >"$user/options.ini"

# The RAW development window comes first for a photo from outside; its Continue button has the
# keyboard.
raw_window() { xdotool search --onlyvisible --name 'RAW-Entwicklung|RAW development|Développement RAW' 2>/dev/null | head -1; }
continue_raw_development() {
  if wait_for '[ -n "$(raw_window)" ]' 60; then
    shot raw_development
    xdotool windowfocus --sync "$(raw_window)" 2>/dev/null
    keys space
    wait_for '[ -z "$(raw_window)" ]' 20 || fail "the RAW development window stayed open"
  else
    fail "no RAW development window before the photo"
  fi
}
# Waits up to $2 seconds until the title names $1, continuing past the RAW development window
# that comes before a photo from outside.
title_past_raw_development() {
  local deadline=$((SECONDS + $2))
  until [ -z "$(raw_window)" ] && [[ "$(title)" == *"$1"* ]]; do
    [ "$SECONDS" -ge "$deadline" ] && return 1
    if [ -n "$(raw_window)" ]; then
      xdotool windowfocus --sync "$(raw_window)" 2>/dev/null
      keys space
    fi
    sleep 0.5
  done
}

# 1. A fresh start shows the start page; a second start hands the photo to it.
if leg a; then
start_program || exit 1
shot fresh_start
fresh="$shots/$(printf '%02d' "$step")_fresh_start.png"
"$program" "$photo" >>"$work/program.log" 2>&1 || fail "the second start reported a failed hand-over"
continue_raw_development
wait_for '[[ "$(title)" == *coffee.jpg* ]]' 60 || { fail "title without the photo: $(title)"; exit 1; }
settle
shot photo_open
[ -n "$(main_window)" ] || fail "the running program ended after the hand-over"

# 2. The zoom keys change the zoom field and the picture.
before="$shots/$(printf '%02d' "$step")_photo_open.png"
for key in ctrl+1 plus minus ctrl+0; do
  main_keys "$key"
  wait_for "screen_differs '$before'" 30
  settle
  shot "zoom_${key/+/_}"
  latest="$shots/$(printf '%02d' "$step")_zoom_${key/+/_}.png"
  same_picture "$before" "$latest" && fail "the key $key changed nothing"
  before="$latest"
done

# 3. Save with the proposed name in four types: the file dialog's type list follows its name field
#    (Alt+N); the type is chosen there and the proposed name kept. The result has the photo's
#    aspect at the working size, the same in every type.
declare -A type_index=([jpg]=1 [tif]=0 [tiff]=2 [png]=3)
for ext in jpg tif tiff png; do
  main_keys ctrl+e
  wait_for dialog_open 20 || { fail "no save dialog for .$ext"; shot no_dialog; exit 1; }
  keys alt+n Tab Home
  for ((i = 0; i < type_index[$ext]; i++)); do keys Down; done
  shot "save_dialog_$ext"
  keys Return
  target="$work/out/coffee.$ext"
  wait_for '[ -s "$target" ]' 60 || { fail "coffee.$ext was not written"; ls -l "$work/out"; continue; }
  settle
  saved="$(identify -format '%wx%h' "$target[0]")"
  [ -n "${result_size:-}" ] || result_size="$saved"
  [ "$saved" = "$result_size" ] || fail "coffee.$ext is $saved, not $result_size"
  [ $((${saved%x*} * ${size#*x})) -eq $((${saved#*x} * ${size%x*})) ] || fail "coffee.$ext ($saved) lost the aspect of $size"
  make="$(exiftool -s3 -Make "$target")"
  model="$(exiftool -s3 -Model "$target")"
  [ "$make" = Roadmaker ] && [ "$model" = "Road One" ] || fail "coffee.$ext: Make '$make', Model '$model'"
done
shot saved

# 3b. The open photo's own name typed in the save dialog: the question says that it is the open
#     photo, and its default, No, keeps the photo; the dialog comes back and is cancelled.
photo_sum="$(md5sum <"$photo")"
main_keys ctrl+e
if wait_for dialog_open 20; then
  save_dialog="$(focused)"
  keys alt+n Tab Home Down
  keys alt+n ctrl+a
  xdotool type --delay 20 "$photo"
  keys Return
  if wait_for '[ "$(focused)" != "$save_dialog" ] && dialog_open' 20; then
    question="$(focused)"
    settle
    shot own_photo_question
    keys Return
    wait_for '! viewable "$question" && dialog_open && viewable "$(focused)"' 20 || fail "no save dialog after No"
    settle
    shot save_dialog_after_no
    again="$(focused)"
    keys Escape
    wait_for '! viewable "$again"' 20 || fail "the save dialog stayed open after Escape"
  else
    fail "no question for the open photo's own name"
    shot no_own_photo_question
    keys Escape Escape
  fi
else
  fail "no save dialog for the photo's own name"
fi
[ "$(md5sum <"$photo")" = "$photo_sum" ] || fail "the open photo was replaced"

# 3c. A link to the open photo typed in the save dialog: the question says that the link is replaced,
#     and Replace (the button before the default) puts a file of the result in the link's place;
#     the photo stays.
ln -s "$photo" "$work/out/mylink.jpg"
main_keys ctrl+e
if wait_for dialog_open 20; then
  save_dialog="$(focused)"
  keys alt+n ctrl+a
  xdotool type --delay 20 "$work/out/mylink.jpg"
  keys Return
  if wait_for '[ "$(focused)" != "$save_dialog" ] && dialog_open' 20; then
    settle
    shot link_question
    keys shift+Tab space
    wait_for '[ -f "$work/out/mylink.jpg" ] && [ ! -L "$work/out/mylink.jpg" ]' 60 ||
      fail "Replace left the link to the photo in place"
    settle
  else
    fail "no question for a link to the open photo"
    keys Escape Escape
  fi
else
  fail "no save dialog for the link to the photo"
fi
[ "$(md5sum <"$photo")" = "$photo_sum" ] || fail "the photo behind the link was replaced"
[ "$(identify -format '%wx%h' "$work/out/mylink.jpg[0]" 2>/dev/null)" = "$result_size" ] ||
  fail "the link's place holds no result of $result_size"

# 3d. A name typed with ".tif32" beside coffee.tif of step 3: the float TIFF would be written as
#     coffee.tif, so a question comes about that file (the save window's test reads its words), and
#     its default, No, keeps it byte for byte; the dialog comes back with a free name of the typed
#     type, and Enter writes the float TIFF under it.
taken_sum="$(md5sum <"$work/out/coffee.tif")"
main_keys ctrl+e
if wait_for dialog_open 20; then
  save_dialog="$(focused)"
  keys alt+n ctrl+a
  xdotool type --delay 20 "$work/out/coffee.tif32"
  keys Return
  if wait_for '[ "$(focused)" != "$save_dialog" ] && dialog_open' 20; then
    question="$(focused)"
    settle
    shot tif32_question
    keys Return
    wait_for '! viewable "$question" && dialog_open && viewable "$(focused)"' 20 || fail "no save dialog after No"
    settle
    shot save_dialog_after_tif32_no
    keys Return
    wait_for '[ -s "$work/out/coffee_2.tif" ]' 60 || fail "Enter after No wrote no coffee_2.tif"
    settle
    [ "$(identify -format '%[quantum:format] %z' "$work/out/coffee_2.tif[0]" 2>/dev/null)" = \
      "floating-point 32" ] || fail "coffee_2.tif is no float TIFF"
  else
    fail "no question for coffee.tif32, which is written as coffee.tif"
    shot no_tif32_question
    keys Escape Escape
  fi
else
  fail "no save dialog for coffee.tif32"
fi
[ "$(md5sum <"$work/out/coffee.tif")" = "$taken_sum" ] || fail "coffee.tif was replaced without a yes"
[ ! -e "$work/out/coffee.tif32" ] && [ ! -e "$work/out/coffee_2.tif32" ] || fail "a file named .tif32 was written"

# 4. The project saved, the program ended and started again with the project file.
project="$work/out/road.velorinProject"
main_keys ctrl+shift+s
wait_for dialog_open 20 || fail "no project dialog"
keys ctrl+a
xdotool type --delay 20 "$project"
keys Return
wait_for '[ -s "$project" ]' 60 || fail "the project was not written"
# The title names the project once the save is complete.
wait_for '[[ "$(title)" == *road.velorinProject* ]]' 60 || fail "title without the saved project: $(title)"
title_before="$(title)"
shot project_saved
main_keys ctrl+q
wait_for '[ -z "$(main_window)" ]' 30 || fail "the program did not end on Ctrl+Q"
start_program "$project" || exit 1
wait_for '[[ "$(title)" == *road.velorinProject* ]]' 60 || fail "title without the project: $(title)"
settle
shot project_reopened
[ "$(title)" = "$title_before" ] || fail "title '$(title)' differs from '$title_before'"
# The look comes back: saved again, the project holds the same look and settings.
second="$work/out/again.velorinProject"
main_keys ctrl+shift+s
wait_for dialog_open 20 || fail "no project dialog"
keys ctrl+a
xdotool type --delay 20 "$second"
keys Return
wait_for '[ -s "$second" ]' 60 || fail "the second project was not written"
wait_for '[[ "$(title)" == *again.velorinProject* ]]' 60 || fail "title without the second project: $(title)"
# (DataCheck is a checksum over the data folder, whose name differs; SaveMark is new for every save.)
if ! diff <(sed 's/again/road/g' "$second" | grep -Ev '^(DataCheck|SaveMark)=') <(grep -Ev '^(DataCheck|SaveMark)=' "$project") \
  >"$work/project.diff"; then
  fail "the project differs after the restart:"
  cat "$work/project.diff"
fi

# 5. An empty .jpg opened over the photo: it cannot be read, and the photo stays as it was.
empty="$work/empty.jpg"
: >"$empty"
shot before_empty_file
before_empty="$shots/$(printf '%02d' "$step")_before_empty_file.png"
title_before_empty="$(title)"
main_keys ctrl+l
wait_for dialog_open 20 || fail "no open dialog"
keys ctrl+a
xdotool type --delay 20 "$empty"
open_dialog="$(focused)"
keys Return
# Continue past the load's error pause (and any other window), each answered once it has the
# keyboard, until the window looks as before.
answered=0
deadline=$((SECONDS + 120))
while [ "$SECONDS" -lt "$deadline" ]; do
  question="$(focused)"
  if [ "$answered" -lt 4 ] && [ "$question" != "$open_dialog" ] && dialog_open && viewable "$question"; then
    shot question
    keys space
    answered=$((answered + 1))
    wait_for "! viewable $question" 30 || fail "the question $answered stayed open"
    continue
  fi
  import -window root "$work/now.png"
  ! dialog_open && same_picture "$before_empty" "$work/now.png" && break
  sleep 0.3
done
settle
shot after_failed_load
same_picture "$before_empty" "$shots/$(printf '%02d' "$step")_after_failed_load.png" ||
  fail "the window after the failed load differs from the photo before it"
[ "$(title)" = "$title_before_empty" ] || fail "the photo is gone after the failed load: $(title)"

main_keys ctrl+q
wait_for '[ -z "$(main_window)" ]' 30 || fail "the program did not end on Ctrl+Q"
fi

# 6. With the crop window before saving switched on, Ctrl+E brings it up first: a photo ratio
#    picked from its list, the crop moved with the arrow keys, Save reached with Shift+Tab and
#    pressed with the space bar (the window swallows Return). The file has the ratio's shape and is
#    narrower than the whole picture.
if leg b; then
if grep -q '^m_pAutoSaveImageCropWindowCheckBox=' "$user/options.ini"; then
  sed -i 's/^m_pAutoSaveImageCropWindowCheckBox=.*/m_pAutoSaveImageCropWindowCheckBox=true/' "$user/options.ini"
else
  printf '[automatics]\nm_pAutoSaveImageCropWindowCheckBox=true\n' >>"$user/options.ini"
fi
start_program "$photo" || exit 1
continue_raw_development
wait_for '[[ "$(title)" == *coffee.jpg* ]]' 60 || { fail "title without the photo: $(title)"; exit 1; }
settle
main_keys ctrl+e
wait_for dialog_open 20 || { fail "no crop window before saving"; shot no_crop_window; exit 1; }
settle
shot crop_window
crop_window="$(focused)"
# The ratio list takes the first Tab; the space bar opens it, Return picks "Photo (10 x 7)".
keys Tab space Down Down Return
keys ctrl+Left ctrl+Left Up
wait_for "screen_differs '$shots/$(printf '%02d' "$step")_crop_window.png'" 30
settle
shot crop_changed
same_picture "$shots/$(printf '%02d' $((step - 1)))_crop_window.png" "$shots/$(printf '%02d' "$step")_crop_changed.png" &&
  fail "the keys changed nothing in the crop window"
keys shift+Tab shift+Tab space
wait_for '[ "$(focused)" != "$crop_window" ] && dialog_open' 20 || fail "Save in the crop window led to no file dialog"
# The dialog starts where the last load was; the name is typed with its folder.
keys ctrl+a
xdotool type --delay 20 "$work/out/cropped.png"
shot crop_save_dialog
keys Return
cropped="$work/out/cropped.png"
wait_for '[ -s "$cropped" ]' 60 || fail "the cropped picture was not written"
settle
if [ -s "$cropped" ]; then
  crop_size="$(identify -format '%wx%h' "$cropped[0]")"
  cw=${crop_size%x*} ch=${crop_size#*x}
  # The uncropped save of step 3; a leg without it has the photo's working size, as step 7 checks.
  whole="${result_size:-750x500}"
  # 10 x 7 within a pixel of rounding, and narrower than the uncropped save.
  [ $((cw * 7 - ch * 10)) -le 10 ] && [ $((ch * 10 - cw * 7)) -le 10 ] || fail "$(basename "$cropped") is $crop_size, not 10 x 7"
  [ "$cw" -lt "${whole%x*}" ] || fail "$(basename "$cropped") ($crop_size) is not narrower than $whole"
fi
shot crop_saved
fi


# 7. Photos of different ratios, each handed to the running program of step 6 and saved through the
#    crop window as it comes up, untouched: every file is the whole picture at its working size,
#    whatever the photo before left in the window.
crop_sequence() {
  sed -i 's/^m_pAutoSaveImageCropWindowCheckBox=.*/m_pAutoSaveImageCropWindowCheckBox=true/' "$user/options.ini"
  local entry
  # Step 6 left its program running with the crop window before saving on: it takes the photos.
  for entry in 600x400:750x500 2400x1620:2400x1620 1200x800:1200x800 601x401:749x500 4224x2816:4224x2816; do
    local own="${entry%%:*}" working="${entry#*:}"
    local picture="$work/ratio_$own.jpg" target="$work/out/ratio_$own.png"
    convert "$data/coffee.png" -resize "$own!" -quality 92 "$picture"
    if [ -z "$(main_window)" ]; then
      start_program "$picture" || return 1
    else
      "$program" "$picture" >>"$work/program.log" 2>&1 || fail "the hand-over of ratio_$own.jpg failed"
    fi
    title_past_raw_development "ratio_$own.jpg" 90 || { fail "title without ratio_$own.jpg: $(title)"; return 1; }
    settle
    main_keys ctrl+e
    wait_for dialog_open 20 || { fail "no crop window for ratio_$own.jpg"; return 1; }
    local crop_window
    crop_window="$(focused)"
    settle
    shot "crop_window_$own"
    # Save, untouched: Shift+Tab twice from the window reaches it, the space bar presses it.
    keys shift+Tab shift+Tab space
    wait_for '[ "$(focused)" != "$crop_window" ] && dialog_open' 20 || { fail "Save in the crop window of ratio_$own.jpg led to no file dialog"; return 1; }
    keys ctrl+a
    xdotool type --delay 20 "$target"
    keys Return
    wait_for '[ -s "$target" ]' 60 || { fail "ratio_$own.png was not written"; return 1; }
    sleep 1
    local saved
    saved="$(identify -format '%wx%h' "$target")"
    [ "$saved" = "$working" ] || fail "ratio_$own.png is $saved, not the working size $working"
  done
  main_keys ctrl+q
}
if leg b; then
crop_sequence
# The program asks about its unsaved photo, or a failed step left a window open: it is ended.
wait_for '[ -z "$(main_window)" ] || dialog_open' 30
if [ -n "$(main_window)" ]; then
  end_started
  wait_for '[ -z "$(main_window)" ]' 30 || fail "the program of the crop sequence did not end"
fi
check_program_exits
fi

# 8. RAW module: a DNG mosaiced from python3-skimage's cat opened and the RAW dialog brought up
#    with Ctrl+R; its first showing writes the camera's profile. With the profile's EV raised in
#    the file, the next showing takes it, Shift+Tab reaches Apply and the space bar presses it: the
#    result saved afterwards is brighter than the one saved before.
raw_module_window() { xdotool search --onlyvisible --name 'RAW-Modul|RAW Module|Module RAW' 2>/dev/null | head -1; }
raw_module_keys() { # keys to the RAW dialog once its preview is done (it holds keys back meanwhile)
  settle
  xdotool windowfocus --sync "$(raw_module_window)" 2>/dev/null
  keys "$@"
}
save_result() { # base name; the file dialog adds the type's extension
  main_keys ctrl+e
  wait_for dialog_open 20 || { fail "no save dialog for $1"; return 1; }
  keys ctrl+a
  xdotool type --delay 20 "$work/out/$1"
  keys Return
  wait_for "ls '$work/out/$1'.*" 60 || { fail "$1 was not written"; return 1; }
  settle
}
mean_of() { identify -format '%[fx:mean]' "$(ls "$work/out/$1".* | head -1)[0]"; }
# The program of the step before may still ask about its unsaved photo: it is ended.
if leg a; then
if ! end_program; then
  fail "the program before the RAW step did not end"
fi
sed -i 's/^m_pAutoSaveImageCropWindowCheckBox=.*/m_pAutoSaveImageCropWindowCheckBox=false/' "$user/options.ini"
dng="$work/chelsea.dng"
if [ -z "${VELORIN_ROAD_DNG:-}" ] || ! "$VELORIN_ROAD_DNG" "$data/chelsea.png" "$dng"; then
  fail "no DNG for the RAW module"
elif start_program "$dng"; then
  continue_raw_development
  wait_for '[[ "$(title)" == *chelsea.dng* ]]' 60 || fail "title without the DNG: $(title)"
  settle
  main_keys ctrl+r
  wait_for '[ -n "$(raw_module_window)" ]' 30 || fail "no RAW dialog on Ctrl+R"
  raw_module_keys Escape
  wait_for '[ -z "$(raw_module_window)" ]' 20 || fail "Escape did not close the RAW dialog"
  profile="$(ls "$HOME/Dorvanes Series/Camera Profiles/"*.prf 2>/dev/null | grep -v '/Unknown.prf$' | head -1)"
  if [ -z "$profile" ] || ! grep -q '^eEXPOSE_EV=' "$profile"; then
    fail "no camera profile with an EV value was written"
  else
    sed -i 's/^eEXPOSE_EV=.*/eEXPOSE_EV=0.55/' "$profile"
    save_result raw_before
    main_keys ctrl+r
    wait_for '[ -n "$(raw_module_window)" ]' 30 || fail "no RAW dialog the second time"
    settle
    shot raw_module
    raw_module_keys shift+Tab shift+Tab space
    wait_for '[ -z "$(raw_module_window)" ]' 60 || fail "Apply did not close the RAW dialog"
    settle
    shot raw_module_applied
    save_result raw_after
    before_mean="$(mean_of raw_before)" after_mean="$(mean_of raw_after)"
    awk -v a="$before_mean" -v b="$after_mean" 'BEGIN { exit !(b > a + 0.02) }' ||
      fail "the result is not brighter after the RAW dialog: $before_mean -> $after_mean"
  fi
  main_keys ctrl+q
fi
fi

# 9. Batch processing: Ctrl+B opens the batch window, the typed folder of photos is listed with a
#    preview per photo, Escape leaves the window and the program goes on.
# A program the step before left running (a question still open) is ended first.
if leg a && ! end_program; then
  fail "the program of the step before did not end"
fi
batch_photos="$work/batch_photos"
mkdir -p "$batch_photos"
cp "$data/astronaut.png" "$data/chelsea.png" "$data/rocket.jpg" "$batch_photos/"
batch_window() { xdotool search --onlyvisible --name '^(Stapelverarbeitung|Batch processing|Traitement par lots)$' 2>/dev/null | head -1; }
# Start in the batch window $1 that lists two photos: backwards from the source field come the two
# entries, then the start button (a shot $3 of it); without a target folder it asks for one, and the
# chooser (kept in batch_chooser) is given $2. False when no chooser came.
batch_chooser=
batch_start_into() { # batch window, target folder, shot name
  keys shift+Tab shift+Tab shift+Tab
  shot "$3"
  keys space
  wait_for "[ \"\$(focused)\" != '$1' ] && dialog_open" 20 || return 1
  batch_chooser="$(focused)"
  keys ctrl+a
  xdotool type --delay 20 "$2"
  keys Return
  wait_for '[ "$(focused)" != "$batch_chooser" ]' 20 || keys Return
}
# Opens the batch window with Ctrl+B and types the source $1 into it; the window goes into `listed`.
# False when no window came.
batch_window_with() {
  main_keys ctrl+b
  wait_for '[ -n "$(batch_window)" ]' 30 || return 1
  listed="$(batch_window)"
  sleep 2
  xdotool windowfocus --sync "$listed" 2>/dev/null
  xdotool type --delay 20 "$1"
}
if leg a; then
start_program || exit 1
settle
main_keys ctrl+b
if wait_for '[ -n "$(batch_window)" ]' 30; then
  settle
  xdotool windowfocus --sync "$(batch_window)" 2>/dev/null
  shot batch_window_empty
  xdotool type --delay 20 "$batch_photos"
  # The list shows an entry per photo (far more than the typed text changes), then holds still.
  wait_for "screen_differs '$shots/$(printf '%02d' "$step")_batch_window_empty.png' 20000" 60
  settle
  shot batch_window_listed
  same_picture "$shots/$(printf '%02d' $((step - 1)))_batch_window_empty.png" \
    "$shots/$(printf '%02d' "$step")_batch_window_listed.png" && fail "the typed folder listed nothing in the batch window"
  xdotool windowfocus --sync "$(batch_window)" 2>/dev/null
  keys Escape
  wait_for '[ -z "$(batch_window)" ]' 20 || fail "Escape did not leave the batch window"
else
  fail "Ctrl+B opened no batch window"
fi
[ -n "$(main_window)" ] || fail "the main window is gone after the batch window"
fi

# 10. What a user reads and where a dialog starts.
#    a) The open-project dialog starts in the folder of the last dialog, not in the program folder:
#       a bare name opens the project saved there in step 4.
#    b) A batch folder with a damaged photo: the good photos are written, the cut-off JPEG and the
#       random bytes named .tif are not; the program names them, and no source changes.
#    c) A second start while the program shows its load failure is taken at once, and its photo
#       opens once the box is closed.
end_program() { # the running copies are ended when Ctrl+Q does not end them
  main_keys ctrl+q
  if ! wait_for '[ -z "$(main_window)" ]' 30; then
    end_started
    wait_for '[ -z "$(main_window)" ]' 30 || fail "the program did not end"
  fi
}
road_messages() {
  # The program of the batch step, without a photo, goes on.
  if [ -z "$(main_window)" ] || dialog_open; then
    [ -z "$(main_window)" ] || end_program
    start_program || return
  fi
  settle
  main_keys ctrl+o
  if wait_for dialog_open 20; then
    xdotool type --delay 20 "road.velorinProject"
    keys Return
    wait_for '[[ "$(title)" == *road.velorinProject* ]]' 60 ||
      fail "a bare name in the open-project dialog did not open the project beside the last dialog's files: $(title)"
    settle
  else
    fail "Ctrl+O opened no project dialog"
  fi

  local batch_in="$work/batch_damaged" batch_out="$work/batch_written" sums listed
  mkdir -p "$batch_in" "$batch_out"
  cp "$data/astronaut.png" "$data/rocket.jpg" "$batch_in/"
  head -c 20000 "$photo" >"$batch_in/broken.jpg"
  head -c 4096 /dev/urandom >"$batch_in/random.tif"
  sums="$(cd "$batch_in" && sha256sum -- *)"
  batch_window_with "$batch_in" || { fail "Ctrl+B opened no batch window"; return; }
  wait_for "grep -q 'left out, damaged or unreadable: .*random.tif' '$work/program.log'" 60 ||
    fail "the batch did not name random.tif as left out"
  wait_for "grep -q 'left out, damaged or unreadable: .*broken.jpg' '$work/program.log'" 60 ||
    fail "the batch did not name broken.jpg as left out"
  settle
  shot batch_damaged_listed
  batch_start_into "$listed" "$batch_out" batch_damaged_start || fail "Start in the batch window asked for no target folder"
  wait_for "[ -s '$batch_out/astronaut_png.jpg' ] && [ -s '$batch_out/rocket_jpg.jpg' ]" 120 ||
    fail "the batch did not write the good photos: $(ls "$batch_out")"
  # The run ends in the progress window's pause for its errors: it is continued.
  wait_for '[ "$(focused)" != "$listed" ] && dialog_open' 30 || fail "the batch run showed no log of what it left out"
  for _ in 1 2 3; do
    [ "$(focused)" != "$listed" ] && dialog_open || break
    shot batch_damaged_log
    keys space
    sleep 1
  done
  settle
  shot batch_damaged_done
  [ "$(ls "$batch_out")" = "$(printf 'astronaut_png.jpg\nrocket_jpg.jpg')" ] ||
    fail "the batch wrote other files than the good photos: $(ls "$batch_out" | tr '\n' ' ')"
  [ "$(cd "$batch_in" && sha256sum -- *)" = "$sums" ] || fail "a source of the batch changed"
  xdotool windowfocus --sync "$listed" 2>/dev/null
  keys Escape
  wait_for '[ -z "$(batch_window)" ]' 20 || fail "Escape did not leave the batch window"
  end_program

  # A cut-off JPEG opened with Ctrl+L: its log tells of the damage alone, and the window stays as
  # after a fresh start.
  start_program || return
  settle
  local clean="$shots/$(printf '%02d' $((step + 1)))_before_damaged_photo.png"
  shot before_damaged_photo
  main_keys ctrl+l
  if wait_for dialog_open 20; then
    local chooser_window
    chooser_window="$(focused)"
    keys ctrl+a
    xdotool type --delay 20 "$batch_in/broken.jpg"
    keys Return
    # The RAW development window comes first; the load ends in the progress window's pause for
    # its error.
    wait_for '[ "$(focused)" != "$chooser_window" ] && dialog_open' 30 || fail "no log for the damaged photo"
    for _ in 1 2 3 4; do
      sleep 1
      dialog_open || break
      shot damaged_photo_dialog
      keys space
    done
    sleep 2
    shot after_damaged_photo
    same_picture "$clean" "$shots/$(printf '%02d' "$step")_after_damaged_photo.png" ||
      fail "the window after the damaged photo differs from before it"
  else
    fail "Ctrl+L opened no dialog"
  fi
  "$program" "$work/missing.jpg" >>"$work/program.log" 2>&1 || fail "the hand-over of a missing file failed"
  wait_for dialog_open 60 || fail "no box for the missing file"
  shot missing_file_box
  "$program" "$photo" >>"$work/program.log" 2>&1 ||
    fail "a second start while the program showed a box reported a failed hand-over"
  # The box, a question and the RAW development window before the photo: each goes with the space bar.
  for _ in 1 2 3 4 5; do
    [[ "$(title)" == *coffee.jpg* ]] && break
    dialog_open && keys space
    sleep 2
  done
  wait_for '[[ "$(title)" == *coffee.jpg* ]]' 60 ||
    fail "the photo handed over while the box was open did not open: $(title)"
  settle
  shot handed_over_after_box
}
if leg a; then
road_messages
# The photo handed over after the box is the one the damaged file is opened over.
source "$(dirname "$0")/step_io.sh"
fi

# 11. The selective painter across a restart: "Exposure +" painted in a stroke, the window closed,
#    the project saved, the program ended and started with the project: the painter opens on the
#    painted mask, whose overlay and brightening are where the stroke was. The dock's button is
#    reached through the accessibility bus (a session bus of the step's own), the rest with keys and
#    one mouse stroke in the painter's view.
painter_step() {
  local widgets project data window geometry wx wy ww wh y x0 x1 x before after
  widgets="$(dirname "${BASH_SOURCE[0]}")/widgets.py"
  start_accessibility_bus painter || return
  local painter_title='^(Selective Painter|Selective Painter Window|Peintre sélectif)$'
  widget() { /usr/bin/python3 "$widgets" "$@" "$painter_title" 2>/dev/null; }
  # A click into the middle of a widget of the painter window.
  click_widget() {
    local box
    box=($(widget extents "$@")) && [ ${#box[@]} -eq 4 ] || return 1
    xdotool mousemove $((box[0] + box[2] / 2)) $((box[1] + box[3] / 2)) click 1
    sleep 0.5
  }
  painter_window() { xdotool search --onlyvisible --name "$painter_title" 2>/dev/null | head -1; }
  open_painter() {
    xdotool windowfocus --sync "$(main_window)" 2>/dev/null
    wait_for "/usr/bin/python3 '$widgets' focus 'push button' 'local adjustments|Lokale Anpassungen|ajustements locaux'" 30 ||
      { fail "no button that opens the painter"; return 1; }
    keys space
    wait_for '[ -n "$(painter_window)" ]' 60 || { fail "the painter window did not open"; return 1; }
    settle
    window="$(painter_window)"
    geometry="$(xdotool getwindowgeometry --shell "$window")"
    wx=$(sed -n 's/^X=//p' <<<"$geometry") wy=$(sed -n 's/^Y=//p' <<<"$geometry")
    ww=$(sed -n 's/^WIDTH=//p' <<<"$geometry") wh=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
  }
  close_painter() {
    click_widget 'push button' '^(Close|Schließen|Fermer)$'
    wait_for '[ -z "$(painter_window)" ]' 30 || fail "the painter window did not close"
    settle
  }
  # The stroke's row and the part of it checked, inside the picture of the view.
  stroke_crop() { echo "$((ww * 15 / 100))x$((wh * 4 / 100))+$((wx + ww * 15 / 100))+$((wy + y - wh * 2 / 100))"; }

  start_program "$photo" || return
  continue_raw_development
  wait_for '[[ "$(title)" == *coffee.jpg* ]]' 60 || { fail "title without the photo: $(title)"; return; }
  settle
  open_painter || return
  shot painter_opened
  before="$shots/$(printf '%02d' "$step")_painter_opened.png"
  # The effect list: "Exposure +" is the fourth entry.
  click_widget 'combo box' '^(Original blend|Original einblenden|Fondu de l.original)$' || fail "no effect list in the painter"
  keys Down Down Down Return
  widget exists 'combo box' '^(Exposure \+|Belichtung \+|Exposition \+)$' || fail "the fourth effect is not Exposure +"
  # A picks the brush; one stroke across the left part of the picture.
  keys a
  y=$((wh * 55 / 100)) x0=$((ww * 12 / 100)) x1=$((ww * 38 / 100))
  xdotool mousemove $((wx + x0)) $((wy + y))
  sleep 0.3
  xdotool mousedown 1
  for ((x = x0; x <= x1; x += 12)); do
    xdotool mousemove $((wx + x)) $((wy + y))
    sleep 0.03
  done
  xdotool mouseup 1
  sleep 1
  shot painter_painted
  close_painter
  project="$work/out/painted.velorinProject"
  data="$work/out/painted.velorindata"
  main_keys ctrl+shift+s
  wait_for dialog_open 20 || { fail "no project dialog in the painter step"; return; }
  keys ctrl+a
  xdotool type --delay 20 "$project"
  keys Return
  wait_for '[ -s "$project" ]' 60 || { fail "the painted project was not written"; return; }
  wait_for "[ -s '$data/SelectivePainter/StandardMask02.dat' ]" 30 ||
    fail "the project holds no Exposure + mask: $(ls "$data/SelectivePainter" 2>&1 | tr '\n' ' ')"
  main_keys ctrl+q
  wait_for '[ -z "$(main_window)" ]' 30 || fail "the program did not end after the painter's save"

  start_program "$project" || return
  wait_for '[[ "$(title)" == *painted.velorinProject* ]]' 60 || fail "title without the painted project: $(title)"
  settle
  open_painter || return
  shot painter_reopened
  after="$shots/$(printf '%02d' "$step")_painter_reopened.png"
  widget exists 'combo box' '^(Exposure \+|Belichtung \+|Exposition \+)$' ||
    fail "the reopened painter does not show the painted Exposure + mask"
  # Along the stroke the overlay and the brightening are back; above it the picture is as before.
  convert "$before" -crop "$(stroke_crop)" +repage "$work/stroke_before.png"
  convert "$after" -crop "$(stroke_crop)" +repage "$work/stroke_after.png"
  same_picture "$work/stroke_before.png" "$work/stroke_after.png" &&
    fail "the reopened painter shows nothing where the stroke was"
  local lighter
  lighter=$(convert "$work/stroke_before.png" "$work/stroke_after.png" -colorspace Gray -format '%[fx:mean]\n' info: | awk 'NR==1{a=$1} NR==2{print ($1 > a + 0.02)}')
  [ "$lighter" = 1 ] || fail "the stroke is not lighter in the reopened painter"
  y=$((wh * 45 / 100))
  convert "$before" -crop "$(stroke_crop)" +repage "$work/above_before.png"
  convert "$after" -crop "$(stroke_crop)" +repage "$work/above_after.png"
  same_picture "$work/above_before.png" "$work/above_after.png" || fail "the reopened painter changed the picture away from the stroke"
  close_painter
  # Opening the painter counts as a change: the question about saving is not this step's.
  main_keys ctrl+q
  if ! wait_for '[ -z "$(main_window)" ]' 30; then
    end_started
    wait_for '[ -z "$(main_window)" ]' 30 || fail "the program did not end after the painter step"
  fi
  stop_accessibility_bus
}
! leg d || painter_step

# 12. The filter plug-in's round trip: filter-host runs the module on a photo, the module starts the
#     program in filter mode, the send-back button returns the result with the look, and the host
#     takes it: at the photo's own size, for a small 8-bit photo (enlarged to work on) and a large
#     16-bit one (reduced to work on). The button is found by its green in the dock's title bar: the
#     program offers no key for it.
send_back_button() { # prints the centre of the send-back button on the screen
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$(main_window)")"
  import -window root "$work/filter_shot.png"
  convert "$work/filter_shot.png" -crop "420x320+$((X + WIDTH - 420))+$Y" +repage txt:- |
    awk -F'[^0-9]+' -v ox=$((X + WIDTH - 420)) -v oy="$Y" '
      NR > 1 { d = $4 - $3; e = $3 - $5; if (e < 0) e = -e
               if (d >= 18 && d <= 40 && e <= 6 && $4 >= 110 && $4 <= 170) { sx += $1; sy += $2; n++ } }
      END { if (n > 200) printf "%d %d\n", ox + sx / n, oy + sy / n }'
}
filter_round_trip() { # size depth
  local name="filter_$1_$2bit" bx by
  local in="$work/$name.ppm" back="$work/out/$name.ppm"
  convert "$data/coffee.png" -resize "$1!" -depth "$2" "ppm:$in"
  "$VELORIN_FILTER_HOST" "$VELORIN_FILTER_MODULE" "$in" "$back" >"$work/$name.log" 2>&1 &
  local host_pid=$!
  pids+=("$host_pid")
  wait_for '[ -n "$(main_window)" ]' 120 || { fail "$name: no program window"; return 1; }
  title_past_raw_development VELORIN 90 || { fail "$name: title $(title)"; return 1; }
  wait_for '[ -n "$(send_back_button)" ]' 60 || { fail "$name: no send-back button on the screen"; return 1; }
  settle
  shot "$name"
  read -r bx by < <(send_back_button)
  xdotool mousemove "$bx" "$by" click 1
  wait_for '! kill -0 "$host_pid"' 120 || { fail "$name: the host did not end after the send-back"; return 1; }
  grep -aq '^Start: 0$' "$work/$name.log" || fail "$name: the module did not take the result ($(grep -a '^Start' "$work/$name.log"))"
  grep -aq '^Image: changed$' "$work/$name.log" || fail "$name: the host's image is unchanged"
  [ "$(identify -format '%wx%h' "$back" 2>/dev/null)" = "$1" ] || fail "$name: the host's image is not $1"
  # The mean difference to the photo, as a fraction of the range (on quarter-size copies, which
  # keep the large case light): the look is in the result.
  local difference
  difference="$(convert "$in" "$back" -resize 25% -compose Difference -composite -format '%[fx:mean]' info: 2>&1)"
  awk -v d="$difference" 'BEGIN { exit !(d + 0 > 0.02) }' || fail "$name: the look is not in the result ($difference)"
}
if ! leg d; then
  :
elif [ -z "${VELORIN_FILTER_HOST:-}" ] || [ -z "${VELORIN_FILTER_MODULE:-}" ]; then
  fail "no filter-host or filter module for the round trip"
else
  [ -s "$user/plugin.ini" ] ||
    printf '[General]\r\nApplicationPath=%s\r\nMaxImages=1\r\n' "$(dirname "$program")" >"$user/plugin.ini"
  filter_round_trip 300x200 8
  filter_round_trip 4100x3000 16
fi

road_step() { # leg, file of the step
  ! leg "$1" || source "$(dirname "$0")/$2"
}
road_step d step_projectopen.sh
road_step d step_projsave.sh
road_step d step_unsaved.sh
# The foreign folder's step clicks a tile as the tiles' step does, with its functions.
road_step b step_tiles.sh
road_step b step_variants.sh
road_step b step_keys.sh
# The RAW developments make the cat's DNG and its camera profile where step 8 has not.
road_step c step_raw.sh
road_step c step_reopen.sh
road_step b step_foreignfolder.sh
! leg b || foreignfolder_step
road_step a step_cmdline.sh
road_step a step_guard.sh
road_step d step_batchlocked.sh

if [ "$failures" -gt 0 ]; then
  echo "--- program output"
  # A program that ended on an error says why somewhere in the middle of its output.
  grep -a -n -B4 -A4 -E 'terminate called|ASSERT|Assertion|Fatal|what\(\)|Sanitizer|could not connect|failed to start|Destroyed while' "$work/program.log" | head -60
  tail -50 "$work/program.log"
  exit 1
fi
echo "road passed"
