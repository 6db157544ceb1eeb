#!/usr/bin/env bash
# Runs a command under an X server of its own. The server takes the first free display itself
# (-displayfd), so tests that start side by side never reach for the same display, as two runs of
# xvfb-run -a can. Usage: xserver_run.sh <width>x<height>x<depth> <command> [arguments]
set -u
screen="$1"
shift
dir="$(mktemp -d)"
server= command=
finish() {
  [ -z "$command" ] || kill "$command" 2>/dev/null
  [ -z "$server" ] || { kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; }
  rm -rf "$dir"
}
trap finish EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$dir/display" >"$dir/server.log" 2>&1 &
server=$!
for _ in $(seq 300); do
  [ -s "$dir/display" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
if [ ! -s "$dir/display" ]; then
  echo "xserver_run: the X server did not start:" >&2
  cat "$dir/server.log" >&2
  exit 1
fi
export DISPLAY=":$(head -1 "$dir/display")"
unset XAUTHORITY
"$@" &
command=$!
wait "$command"
status=$?
command=
exit "$status"
