#!/bin/sh
# The long kill loops: a project save with painter masks and RAW module data, and a batch run,
# each killed with SIGKILL at random moments (40 times unless a count is given). Each loop prints
# its figures; the script fails when a reopened project or an output was not whole.
# Usage: devtools/killloops.sh [kills] [build folder]
kills=${1:-40}
build=${2:-build}
export QT_QPA_PLATFORM=offscreen
log=$(mktemp)
status=0
set -f # the filters are no file names
for run in "test_mainwindow *ProjectKills.*" "test_tools BatchKills.*"; do
    set -- $run
    VELORIN_KILLS=$kills "$build/bin/$1" --gtest_filter="$2" >"$log" 2>&1 || status=1
    grep -E '^kills|^\[ +(OK|FAILED) +\]|Failure|^kill [0-9]' "$log"
done
rm -f "$log"
exit $status
