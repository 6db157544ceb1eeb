#!/usr/bin/env bash
# The photographer's road through the built program, driven from outside like a user at the
# keyboard: keys and menu shortcuts only, no screen positions. Runs inside an X server of its own
# (xvfb-run); the program gets its own HOME and TMPDIR, so no other running copy takes its
# arguments. Usage: road.sh <program> <folder for the screenshots>
set -uo pipefail

program="$1"
shots="$2"
mkdir -p "$shots"
rm -f "$shots"/*.png

work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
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
start_program() { # arguments
  "$program" "$@" >>"$work/program.log" 2>&1 &
  pids+=($!)
  wait_for '[ -n "$(main_window)" ]' 120 || { fail "no main window after start $*"; return 1; }
  sleep 1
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

# 1. A fresh start shows the start page; a second start hands the photo to it.
start_program || exit 1
shot fresh_start
fresh="$shots/$(printf '%02d' "$step")_fresh_start.png"
"$program" "$photo" >>"$work/program.log" 2>&1 || fail "the second start reported a failed hand-over"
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
continue_raw_development
wait_for '[[ "$(title)" == *coffee.jpg* ]]' 60 || { fail "title without the photo: $(title)"; exit 1; }
settle
shot photo_open
[ -n "$(main_window)" ] || fail "the running program ended after the hand-over"

# 2. The zoom keys change the zoom field and the picture.
before="$shots/$(printf '%02d' "$step")_photo_open.png"
for key in ctrl+1 plus minus ctrl+0; do
  main_keys "$key"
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
  sleep 1
  saved="$(identify -format '%wx%h' "$target[0]")"
  [ -n "${result_size:-}" ] || result_size="$saved"
  [ "$saved" = "$result_size" ] || fail "coffee.$ext is $saved, not $result_size"
  [ $((${saved%x*} * ${size#*x})) -eq $((${saved#*x} * ${size%x*})) ] || fail "coffee.$ext ($saved) lost the aspect of $size"
  make="$(exiftool -s3 -Make "$target")"
  model="$(exiftool -s3 -Model "$target")"
  [ "$make" = Roadmaker ] && [ "$model" = "Road One" ] || fail "coffee.$ext: Make '$make', Model '$model'"
done
shot saved

# 4. The project saved, the program ended and started again with the project file.
project="$work/out/road.velorinProject"
main_keys ctrl+shift+s
wait_for dialog_open 20 || fail "no project dialog"
keys ctrl+a
xdotool type --delay 20 "$project"
keys Return
wait_for '[ -s "$project" ]' 60 || fail "the project was not written"
sleep 1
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
sleep 1
# (DataCheck is a checksum over the data folder, whose name differs.)
if ! diff <(sed 's/again/road/g' "$second" | grep -v '^DataCheck=') <(grep -v '^DataCheck=' "$project") \
  >"$work/project.diff"; then
  fail "the project differs after the restart:"
  cat "$work/project.diff"
fi

# 5. An empty .jpg opened over the photo: the window looks as after a fresh start.
empty="$work/empty.jpg"
: >"$empty"
main_keys ctrl+l
wait_for dialog_open 20 || fail "no open dialog"
keys ctrl+a
xdotool type --delay 20 "$empty"
keys Return
sleep 2
# Continue past the question about the open project (not saved) and the load's error pause.
for _ in 1 2 3 4; do
  dialog_open || break
  shot question
  keys space
  sleep 1
done
sleep 2
shot after_failed_load
same_picture "$fresh" "$shots/$(printf '%02d' "$step")_after_failed_load.png" ||
  fail "the window after the failed load differs from a fresh start"

main_keys ctrl+q
wait_for '[ -z "$(main_window)" ]' 30 || fail "the program did not end on Ctrl+Q"

# 6. With the crop window before saving switched on, Ctrl+E brings it up first: a photo ratio
#    picked from its list, the crop moved with the arrow keys, Save reached with Shift+Tab and
#    pressed with the space bar (the window swallows Return). The file has the ratio's shape and is
#    narrower than the whole picture.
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
sleep 1
shot crop_window
crop_window="$(focused)"
# The ratio list takes the first Tab; the space bar opens it, Return picks "Photo (10 x 7)".
keys Tab space Down Down Return
keys ctrl+Left ctrl+Left Up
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
sleep 1
if [ -s "$cropped" ]; then
  crop_size="$(identify -format '%wx%h' "$cropped[0]")"
  cw=${crop_size%x*} ch=${crop_size#*x}
  # 10 x 7 within a pixel of rounding, and narrower than the uncropped save.
  [ $((cw * 7 - ch * 10)) -le 10 ] && [ $((ch * 10 - cw * 7)) -le 10 ] || fail "$(basename "$cropped") is $crop_size, not 10 x 7"
  [ "$cw" -lt "${result_size%x*}" ] || fail "$(basename "$cropped") ($crop_size) is not narrower than $result_size"
fi
shot crop_saved

main_keys ctrl+q

# 7. RAW module: a DNG mosaiced from python3-skimage's cat opened and the RAW dialog brought up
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
  sleep 1
}
mean_of() { identify -format '%[fx:mean]' "$(ls "$work/out/$1".* | head -1)[0]"; }
# The program of the step before may still ask about its unsaved photo: it is ended.
if ! wait_for '[ -z "$(main_window)" ]' 30; then
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait_for '[ -z "$(main_window)" ]' 30 || fail "the program before the RAW step did not end"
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

# 8. Batch processing: Ctrl+B opens the batch window, the typed folder of photos is listed with a
#    preview per photo, Escape leaves the window and the program goes on.
# A program the step before left running (a question still open) is ended first.
if ! wait_for '[ -z "$(main_window)" ]' 30; then
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait_for '[ -z "$(main_window)" ]' 30 || fail "the program of the step before did not end"
  sleep 2
fi
batch_photos="$work/batch_photos"
mkdir -p "$batch_photos"
cp "$data/astronaut.png" "$data/chelsea.png" "$data/rocket.jpg" "$batch_photos/"
batch_window() { xdotool search --onlyvisible --name '^(Stapelverarbeitung|Batch processing|Traitement par lots)$' 2>/dev/null | head -1; }
start_program || exit 1
settle
main_keys ctrl+b
if wait_for '[ -n "$(batch_window)" ]' 30; then
  sleep 2
  xdotool windowfocus --sync "$(batch_window)" 2>/dev/null
  shot batch_window_empty
  xdotool type --delay 20 "$batch_photos"
  sleep 2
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
main_keys ctrl+q
wait_for '[ -z "$(main_window)" ]' 30 || fail "the program did not end after the batch step"

# 9. Photos of different ratios, each handed to the running program and saved through the crop
#    window as it comes up, untouched: every file is the whole picture at its working size, whatever
#    the photo before left in the window.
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
crop_sequence() {
  sed -i 's/^m_pAutoSaveImageCropWindowCheckBox=.*/m_pAutoSaveImageCropWindowCheckBox=true/' "$user/options.ini"
  local entry first=1
  for entry in 600x400:750x500 2400x1620:2400x1620 1200x800:1200x800 601x401:749x500 4224x2816:4224x2816; do
    local own="${entry%%:*}" working="${entry#*:}"
    local picture="$work/ratio_$own.jpg" target="$work/out/ratio_$own.png"
    convert "$data/coffee.png" -resize "$own!" -quality 92 "$picture"
    if [ "$first" = 1 ]; then
      start_program "$picture" || return 1
      first=0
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
crop_sequence
# The program asks about its unsaved photo, or a failed step left a window open: it is ended.
wait_for '[ -z "$(main_window)" ] || dialog_open' 30
if [ -n "$(main_window)" ]; then
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait_for '[ -z "$(main_window)" ]' 30 || fail "the program of the crop sequence did not end"
fi

# 10. The filter plug-in's round trip: filter-host runs the module on a photo, the module starts the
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
if [ -z "${VELORIN_FILTER_HOST:-}" ] || [ -z "${VELORIN_FILTER_MODULE:-}" ]; then
  fail "no filter-host or filter module for the round trip"
else
  [ -s "$user/plugin.ini" ] ||
    printf '[General]\r\nApplicationPath=%s\r\nMaxImages=1\r\n' "$(dirname "$program")" >"$user/plugin.ini"
  filter_round_trip 300x200 8
  filter_round_trip 4100x3000 16
fi

if [ "$failures" -gt 0 ]; then
  echo "--- program output"
  tail -50 "$work/program.log"
  exit 1
fi
echo "road passed"
