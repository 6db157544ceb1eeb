# Sourced by road.sh. Names typed relative to the shell's folder: the program started in the photo's
# folder with its bare name opens it, and a relative name handed over from another folder opens in
# the running program; a name that is no UTF-8 is refused in a log, and of two photos handed over at
# once the first opens, the log naming the other. Then SIGTERM, as at a logout, ends it with status
# 0 and leaves none of its single-instance files in the temporary folder. A photo whose only damage
# is its EXIF opens without a pause; a HEIC photo is refused for its format.
cmdline_step() {
  local folder="$work/cmdline" pid status kept=() p
  mkdir -p "$folder/photos" "$folder/other"
  cp "$photo" "$folder/photos/holiday.jpg"
  cp "$photo" "$folder/photos/beach.jpg"
  [ -z "$(main_window)" ] || end_program
  pushd "$folder/photos" >/dev/null || return
  start_program holiday.jpg
  popd >/dev/null || return
  pid="${programs[${#programs[@]} - 1]}"
  title_past_raw_development "$folder/photos/holiday.jpg" 90 ||
    { fail "a bare name from the photo's folder did not open it: $(title)"; return; }
  settle
  shot cmdline_bare_name
  (cd "$folder/other" && "$program" ../photos/beach.jpg) >>"$work/program.log" 2>&1 ||
    fail "the hand-over of a relative name failed"
  title_past_raw_development "$folder/photos/beach.jpg" 90 ||
    { fail "a relative name handed over from another folder did not open: $(title)"; return; }
  settle
  shot cmdline_handed_over
  # A name that is no UTF-8, handed over: the running program names it in its progress window's
  # pause for errors, which is continued, and the open photo stays.
  local latin1
  latin1="$(printf 'caf\xe9.jpg')"
  cp "$photo" "$folder/photos/$latin1"
  (cd "$folder/photos" && "$program" "$latin1") >>"$work/program.log" 2>&1 ||
    fail "the hand-over of a name that is no UTF-8 failed"
  if wait_for dialog_open 60; then
    for _ in 1 2 3; do
      shot cmdline_not_utf8
      keys space
      sleep 1
      dialog_open || break
    done
  else
    fail "a name that is no UTF-8 handed over showed no log"
  fi
  [[ "$(title)" == *beach.jpg* ]] || fail "a name that is no UTF-8 replaced the open photo: $(title)"
  # A photo whose only damage is its EXIF (the Make tag's count runs past the block), handed over:
  # it opens without the pause for errors. A phone's HEIC photo is refused for its format in the
  # pause, and the open photo stays.
  /usr/bin/python3 - "$photo" "$folder/photos/exif_count.jpg" "$folder/photos/phone.heic" <<'PY'
import struct, sys
from PIL import Image
exif = Image.Exif()
exif[0x010F] = "Road Cam"
exif[0x0110] = "RC-1"
Image.open(sys.argv[1]).convert("RGB").save(sys.argv[2], exif=exif.tobytes(), quality=90)
b = bytearray(open(sys.argv[2], "rb").read())
t = b.index(b"Exif\0\0") + 6
order = "<" if b[t:t + 2] == b"II" else ">"
ifd = t + struct.unpack(order + "I", b[t + 4:t + 8])[0]
for k in range(struct.unpack(order + "H", b[ifd:ifd + 2])[0]):
    entry = ifd + 2 + 12 * k
    if struct.unpack(order + "H", b[entry:entry + 2])[0] == 0x010F:
        b[entry + 4:entry + 8] = struct.pack(order + "I", 0x7FFFFFFF)
open(sys.argv[2], "wb").write(b)
box = b"ftypheic" + b"\0\0\0\0" + b"mif1heic"
open(sys.argv[3], "wb").write(struct.pack(">I", len(box) + 4) + box + bytes(300))
PY
  (cd "$folder/photos" && "$program" exif_count.jpg) >>"$work/program.log" 2>&1 ||
    fail "the hand-over of a photo with damaged EXIF failed"
  if title_past_raw_development "$folder/photos/exif_count.jpg" 90; then
    settle
    ! dialog_open || fail "a photo whose only damage is its EXIF stopped in the pause for errors"
    shot cmdline_exif_dropped
    ! grep -q "Not loaded: exif_count.jpg" "$work/program.log" ||
      fail "a photo whose only damage is its EXIF was named as not loaded"
  else
    fail "a photo whose only damage is its EXIF did not open: $(title)"
  fi
  (cd "$folder/photos" && "$program" phone.heic) >>"$work/program.log" 2>&1 ||
    fail "the hand-over of a HEIC photo failed"
  if wait_for dialog_open 60; then
    for _ in 1 2 3; do
      shot cmdline_heic
      keys space
      sleep 1
      dialog_open || break
    done
  else
    fail "a HEIC photo handed over showed no log"
  fi
  grep -q "Not loaded: phone.heic: .*HEIC" "$work/program.log" ||
    fail "a HEIC photo was not refused for its format: $(grep phone.heic "$work/program.log" | tail -1)"
  [[ "$(title)" == *exif_count.jpg* ]] || fail "a HEIC photo replaced the open photo: $(title)"
  # Two photos handed over at once: one opens, and the pause names the one left out.
  (cd "$folder/photos" && "$program" holiday.jpg beach.jpg) >>"$work/program.log" 2>&1 ||
    fail "the hand-over of two photos failed"
  local logged=0 deadline=$((SECONDS + 120))
  until [[ "$(title)" == *holiday.jpg* ]] && [ -z "$(raw_window)" ] && ! dialog_open; do
    [ "$SECONDS" -ge "$deadline" ] && { fail "of two photos handed over the first did not open: $(title)"; break; }
    if [ -n "$(raw_window)" ]; then
      xdotool windowfocus --sync "$(raw_window)" 2>/dev/null
      keys space
    elif dialog_open; then
      # The pause waits still; a progress window at work is left to go.
      settle
      if dialog_open && [ -z "$(raw_window)" ]; then
        [ "$logged" -eq 1 ] || shot cmdline_two_photos
        logged=1
        keys space
      fi
    fi
    sleep 0.5
  done
  [ "$logged" -eq 1 ] || fail "two photos handed over at once showed no log"
  kill -TERM "$pid"
  wait_for "! kill -0 $pid" 60 || { fail "SIGTERM did not end the program"; return; }
  wait "$pid"
  status=$?
  [ "$status" -eq 0 ] || fail "the program ended with status $status on SIGTERM"
  # Waited for here, so no longer one for check_program_exits.
  for p in "${programs[@]}"; do [ "$p" = "$pid" ] || kept+=("$p"); done
  programs=("${kept[@]}")
  [ -z "$(ls "$TMPDIR" | grep '^qipc_')" ] || fail "single-instance files left after SIGTERM: $(ls "$TMPDIR")"
}
cmdline_step
