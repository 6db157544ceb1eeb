# Sourced by road.sh. Names typed relative to the shell's folder: the program started in the photo's
# folder with its bare name opens it, and a relative name handed over from another folder opens in
# the running program; a name that is no UTF-8 is refused in a log, and of two photos handed over at
# once the first opens, the log naming the other. Then SIGTERM, as at a logout, ends it with status
# 0 and leaves none of its single-instance files in the temporary folder.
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
