# Projects that are not opened (sourced by road.sh): a file of noise named as a project, given at
# the start, and a project whose data folder is a link to a folder of the user's own, chosen with
# Ctrl+O. Each gives one box that names the file; the files behind the link stay as they were.
refusal_box() { [[ "$(xdotool getwindowname "$(focused)" 2>/dev/null)" =~ ^(Projekt\ nicht\ geöffnet|Project\ not\ opened|Projet\ non\ ouvert)$ ]]; }
project_open_step() {
  [ -z "$(main_window)" ] || end_program
  local refused="$work/refused" victim="$work/refused_victim" sums
  mkdir -p "$refused/noise.velorindata" "$victim/sub"
  head -c 65536 /dev/urandom >"$refused/noise.velorinProject"
  printf 'thesis' >"$victim/thesis.odt"
  printf 'keep' >"$victim/sub/keep.txt"
  printf '[General]\nVersion=300\n\n[ExposureSeries]\nSize=1\n' >"$refused/linked.velorinProject"
  ln -s "$victim" "$refused/linked.velorindata"
  sums="$(cd "$victim" && find . | sort && find . -type f -print0 | sort -z | xargs -0 sha256sum)"

  # The box comes while the program starts, before its main window shows.
  "$program" "$refused/noise.velorinProject" >>"$work/program.log" 2>&1 &
  pids+=($!)
  if wait_for refusal_box 120; then
    shot project_refused
    keys Return
  else
    fail "a project file of noise opened without its box"
  fi
  wait_for '[ -n "$(main_window)" ]' 60 || { fail "no main window after the refused project"; return; }
  settle
  main_keys ctrl+o
  if wait_for dialog_open 20; then
    xdotool type --delay 20 "$refused/linked.velorinProject"
    keys Return
    if wait_for refusal_box 30; then
      shot project_link_refused
      keys Return
    else
      fail "a project whose data folder is a link opened without its box"
    fi
  else
    fail "Ctrl+O opened no project dialog"
  fi
  [[ "$(title)" == *velorinProject* ]] && fail "a refused project is named in the title: $(title)"
  end_program
  [ "$(cd "$victim" && find . | sort && find . -type f -print0 | sort -z | xargs -0 sha256sum)" = "$sums" ] ||
    fail "the files behind a project's linked data folder changed"
  [ -L "$refused/linked.velorindata" ] || fail "the linked data folder is no longer a link"
}
project_open_step
