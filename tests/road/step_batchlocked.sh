# Sourced by road.sh. A batch run into a folder that takes no file (mode 555, and for root, whom the
# mode does not stop, the immutable attribute as well): the program's output names the file of every
# photo with the reason, the run ends in the progress window's pause for errors, and the batch
# window's status says how many were not written and why. Nothing is written and no source changes.
# The status is read through the accessibility bus (a session bus of the step's own).
batchlocked_step() {
  local widgets in="$work/batch_locked_in" out="$work/batch_locked_out" sums listed name
  local batch_title='^(Stapelverarbeitung|Batch processing|Traitement par lots)$'
  local reason='(Keine Berechtigung, in diesen Ordner zu schreiben|No permission to write to this folder|Pas d.autorisation d.écrire dans ce dossier)'
  widgets="$(dirname "${BASH_SOURCE[0]}")/widgets.py"
  widget() { /usr/bin/python3 "$widgets" "$@" "$batch_title" 2>/dev/null; }
  mkdir -p "$in" "$out"
  cp "$data/astronaut.png" "$data/rocket.jpg" "$in/"
  sums="$(cd "$in" && sha256sum -- *)"
  chmod 555 "$out"
  if [ "$(id -u)" -eq 0 ]; then
    if ! chattr +i "$out" 2>/dev/null; then
      echo "batch into a locked folder: left out, root here and no immutable attribute on $out"
      return
    fi
    locked_folder="$out"
  fi
  [ -z "$(main_window)" ] || end_program
  start_accessibility_bus batchlocked || return
  start_program || { stop_accessibility_bus; return; }
  if ! batch_window_with "$in"; then
    fail "batchlocked: Ctrl+B opened no batch window"
    end_program
    stop_accessibility_bus
    return
  fi
  wait_for "widget exists label '^(Bilder anpassen oder Berechnung starten|Adjust the images or start the processing|Ajustez les images ou lancez le traitement)$'" 60 ||
    fail "batchlocked: the two photos were not listed"
  settle
  batch_start_into "$listed" "$out" batch_locked_start || fail "batchlocked: Start asked for no target folder"
  # The run ends in the pause for its errors, whose Continue has the keyboard.
  if wait_for '[ "$(focused)" != "$listed" ] && [ "$(focused)" != "$batch_chooser" ] && dialog_open' 120; then
    settle
    shot batch_locked_log
    keys space
    wait_for '[ "$(focused)" = "$listed" ] || ! dialog_open' 20
  else
    fail "batchlocked: the run into the locked folder ended in no pause for its errors"
  fi
  for name in astronaut_png.jpg rocket_jpg.jpg; do
    grep -aqE "^Batch: not written: .*$out/$name .*: $reason" "$work/program.log" ||
      fail "batchlocked: the output names $name not with its reason"
  done
  wait_for "widget exists label '(Nicht geschrieben|Not written|Images non écrites) \\(2\\).*: astronaut_png.jpg, rocket_jpg.jpg \\($reason'" 20 ||
    fail "batchlocked: the status does not say that the two photos were not written, and why"
  widget exists label '(^|\n)(0 von 2 Bildern geschrieben|0 of 2 pictures written|0 images écrites sur 2)(\n|$)' ||
    fail "batchlocked: the status does not count what was written"
  settle
  shot batch_locked_status
  xdotool windowfocus --sync "$listed" 2>/dev/null
  keys Escape
  wait_for '[ -z "$(batch_window)" ]' 20 || fail "batchlocked: Escape did not leave the batch window"
  end_program
  stop_accessibility_bus
  [ -z "${locked_folder:-}" ] || chattr -i "$out"
  locked_folder=
  chmod 755 "$out"
  [ -z "$(ls -A "$out")" ] || fail "batchlocked: the locked folder holds $(ls -A "$out" | tr '\n' ' ')"
  [ "$(cd "$in" && sha256sum -- *)" = "$sums" ] || fail "batchlocked: a source of the batch changed"
}
batchlocked_step
