# Sourced by road.sh. Pictures from outside are decoded in a helper process: a file on which the
# helper crashes and one on which it hangs, handed over to the running program, are each refused in
# the pause for errors with their own words, and the program goes on to open a sound photo. The
# helper's test seam stands in for the faults inside the decoder (the two files are sound photos
# under the names the seam picks), with a time limit of 3 s. SIGTERM during a hanging decode ends the
# program at once, and no helper outlives it.
guard_step() {
  local folder="$work/guard" pid status kept=() p helper
  helper="$(dirname "$program")/velorin-decode"
  mkdir -p "$folder"
  cp "$photo" "$folder/crash.cut"
  cp "$photo" "$folder/hang.pct"
  cp "$photo" "$folder/sound.jpg"
  [ -z "$(main_window)" ] || end_program
  export VELORIN_DECODE_FAULT="crash:crash.cut,hang:hang.pct" VELORIN_DECODE_SECONDS=3
  start_program || { unset VELORIN_DECODE_FAULT VELORIN_DECODE_SECONDS; return; }
  pid="${programs[${#programs[@]} - 1]}"
  local name words
  for name in crash.cut hang.pct; do
    "$program" "$folder/$name" >>"$work/program.log" 2>&1 || fail "the hand-over of $name failed"
    local paused=0 deadline=$((SECONDS + 90))
    until [ "$paused" -eq 1 ] && ! dialog_open && [ -z "$(raw_window)" ]; do
      [ "$SECONDS" -ge "$deadline" ] && { fail "$name: no pause for errors, or it stayed: $(title)"; break; }
      if [ -n "$(raw_window)" ]; then
        xdotool windowfocus --sync "$(raw_window)" 2>/dev/null
        keys space
      elif dialog_open && grep -aq "Not loaded: $name" "$work/program.log"; then
        # The pause for errors, not the progress window still at work on the file.
        settle
        if dialog_open && [ -z "$(raw_window)" ]; then
          [ "$paused" -eq 1 ] || shot "guard_${name%.*}"
          paused=1
          keys space
        fi
      fi
      sleep 0.5
    done
    [ -n "$(main_window)" ] || { fail "the program ended on $name"; return; }
  done
  words='Datei ist beschädigt|File is damaged|Le fichier est endommagé'
  grep -aEq "Not loaded: crash.cut: ($words)" "$work/program.log" ||
    fail "a crash of the helper was not named damaged: $(grep -a crash.cut "$work/program.log" | tail -1)"
  words='angemessener Zeit|reasonable time|délai raisonnable'
  grep -aEq "Not loaded: hang.pct: .*($words)" "$work/program.log" ||
    fail "a hang of the helper was not named a time-out: $(grep -a hang.pct "$work/program.log" | tail -1)"
  "$program" "$folder/sound.jpg" >>"$work/program.log" 2>&1 || fail "the hand-over of a sound photo failed"
  if title_past_raw_development "$folder/sound.jpg" 90; then
    settle
    shot guard_sound_photo
  else
    fail "the sound photo after the helper's faults did not open: $(title)"
  fi
  # A hanging decode, then SIGTERM: the program and its helpers end at once.
  "$program" "$folder/hang.pct" >>"$work/program.log" 2>&1
  sleep 1
  # The program's own helpers, its children: other programs on the machine (the road's other legs)
  # have helpers of the same file.
  local helpers
  helpers="$(pgrep -P "$pid" -f "^$helper " | tr '\n' ' ')"
  [ -n "$helpers" ] || fail "no decode helper of the program during the hanging decode"
  kill -TERM "$pid"
  wait_for "! kill -0 $pid" 30 || fail "SIGTERM during a hanging decode did not end the program"
  wait "$pid"
  status=$?
  [ "$status" -eq 0 ] || fail "the program ended with status $status on SIGTERM during a decode"
  for p in "${programs[@]}"; do [ "$p" = "$pid" ] || kept+=("$p"); done
  programs=("${kept[@]}")
  # A helper still there runs the helper's file (a PID given round again to another process does not).
  helpers_left() {
    local h
    for h in $helpers; do
      tr '\0' ' ' <"/proc/$h/cmdline" 2>/dev/null | grep -q "^$helper " && echo "$h"
    done
  }
  wait_for '[ -z "$(helpers_left)" ]' 10 || fail "a decode helper outlived the program: $(helpers_left | tr '\n' ' ')"
  unset VELORIN_DECODE_FAULT VELORIN_DECODE_SECONDS
}
guard_step
