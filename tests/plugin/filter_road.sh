#!/usr/bin/env bash
# The filter module with the real program, under an X server of its own (xvfb-run): filter-host
# runs the module on python3-skimage's coffee photo as a 16-bit PPM, the module starts the program
# in filter mode, a user ends it with Ctrl+Q without sending anything back; the module then reports
# 0 and the host's image is unchanged. The screenshot of the program in filter mode stays in the
# shots folder for a look.
# Usage: filter_road.sh <filter-host> <module> <program folder> <folder for the screenshot>
set -uo pipefail

host="$1"
module="$2"
program_folder="$3"
shots="$4"
mkdir -p "$shots"
rm -f "$shots"/*.png

work="$(mktemp -d)"
# The test run's note of started programs, in the run's folder (see tests/support/test_run_folder.cmake).
notes="${TMPDIR:-/tmp}/.started-programs"
[ -f "$notes" ] || notes=""
host_pid=""
program_pid=""
noted_pid=""
# The program is noted for the test run's check of System V segments and semaphores left behind:
# "<pid> <started> <ended>" in seconds since the epoch, ended 0 while it runs.
note_program() { # ended
  [ -z "$notes" ] || [ -z "$noted_pid" ] || echo "$noted_pid $host_started $1" >>"$notes"
}
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  [ -n "$host_pid" ] && kill "$host_pid" 2>/dev/null
  wait 2>/dev/null
  note_program $(($(date +%s) + 1))
  rm -rf "$work"
}
trap cleanup EXIT

export HOME="$work/home" TMPDIR="$work/tmp" QT_QPA_PLATFORM=xcb LANG=C.UTF-8
user="$HOME/Velorin Dorvanes 1 Pro"
mkdir -p "$user" "$TMPDIR"
printf '[General]\r\nApplicationPath=%s\r\nMaxImages=1\r\n' "$program_folder" >"$user/plugin.ini"
convert /usr/lib/python3/dist-packages/skimage/data/coffee.png -depth 16 "ppm:$work/coffee.ppm" || exit 1

wait_for() { # command, seconds
  local deadline=$((SECONDS + $2))
  until eval "$1" >/dev/null 2>&1; do
    [ "$SECONDS" -ge "$deadline" ] && return 1
    sleep 0.3
  done
}
main_window() { xdotool search --onlyvisible --name '^VERSION_NAME|VELORIN' 2>/dev/null | head -1; }

host_started=$(date +%s)
"$host" "$module" "$work/coffee.ppm" "$work/host.ppm" >"$work/host.log" 2>&1 &
host_pid=$!
wait_for '[ -n "$(main_window)" ]' 120 || { echo "FAILED: no program window"; cat "$work/host.log"; exit 1; }
# The window shows the exported photo once the load has settled: the screen stays still for a
# second (the program holds keys back while it loads).
settled=""
deadline=$((SECONDS + 90))
import -window root "$work/a.png"
while [ "$SECONDS" -lt "$deadline" ]; do
  sleep 1
  import -window root "$work/b.png"
  cmp -s "$work/a.png" "$work/b.png" && { settled=1; break; }
  mv "$work/b.png" "$work/a.png"
done
[ -n "$settled" ] || echo "the screen did not hold still"
import -window root "$shots/filter_mode.png"
window="$(main_window)"
program_pid="$(xdotool getwindowpid "$window" 2>/dev/null)"
noted_pid="$program_pid"
note_program 0
echo "window: $(xdotool getwindowname "$window")"
xdotool mousemove --window "$window" 300 300
xdotool windowfocus --sync "$window" 2>/dev/null
xdotool key --window "$window" ctrl+q
if ! wait_for '! kill -0 "$host_pid"' 60; then
  echo "FAILED: the program did not end on Ctrl+Q"
  exit 1
fi
wait "$host_pid"
code=$?
host_pid=""
program_pid=""
cat "$work/host.log"
grep -q '^Start: 0$' "$work/host.log" || { echo "FAILED: the module did not report 0"; exit 1; }
grep -q '^Image: unchanged$' "$work/host.log" || { echo "FAILED: the host image changed"; exit 1; }
[ "$code" -eq 0 ] || { echo "FAILED: filter-host ended with $code"; exit 1; }
echo "passed"
