#!/bin/sh
# The long kill loops: a project save with painter masks and RAW module data, and a batch run,
# each killed with SIGKILL at random moments (40 times unless a count is given). Each loop prints
# its figures; it fails when a reopened project or an output was not whole.
# Usage: devtools/killloops.sh [kills] [build folder]
set -e
kills=${1:-40}
build=${2:-build}
export QT_QPA_PLATFORM=offscreen
status=0
VELORIN_KILLS=$kills "$build/bin/test_mainwindow" --gtest_filter='ProjectKills.*' | grep -E '^kills|OK|FAILED|Failure|kill [0-9]' || status=1
VELORIN_KILLS=$kills "$build/bin/test_tools" --gtest_filter='BatchKills.*' | grep -E '^kills|OK|FAILED|Failure|kill [0-9]' || status=1
exit $status
