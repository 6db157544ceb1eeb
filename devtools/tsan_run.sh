#!/bin/bash
# Runs test programs of a thread-sanitizer build (README.md, "Build options") side by side.
# A test that starts an outside program forks this multithreaded process, after which the
# sanitizer's reports are not to be trusted (die_after_fork=0): so each program runs once without
# the test suites that start programs, and each such suite then runs in a process of its own,
# where what it leaves behind reaches no other suite.
# The suites are those declared in test files that start programs (QProcess, the test support's
# program helpers, the image writer fixture).
# Usage: devtools/tsan_run.sh [build folder] [report folder] [program...]
# Reports go to <report folder>/<program>.<pid> (suite passes: <program>-<suite>.<pid>); the
# output of each run beside them as .out. Default programs: the five the README names.
set -u
build=${1:-build-tsan}
reports=${2:-/tmp/tsan}
shift $(($# < 2 ? $# : 2))
programs=("$@")
[ ${#programs[@]} -eq 0 ] && programs=(test_document test_looks test_tools test_mainwindow test_services)
source=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$reports"
export QT_QPA_PLATFORM=offscreen

forkSuites=$(grep -lE 'QProcess|StartedProgram|StartProgram|EndProgram|imagewriter_fixture\.h' \
                 "$source"/tests/*/*.cpp |
             xargs sed -nE 's/^ *TEST(_F|_P)? *\( *([A-Za-z0-9_]+) *,.*/\2/p' | sort -u)

run() { # report name, program, gtest filter
    TSAN_OPTIONS="halt_on_error=0 die_after_fork=0 allocator_may_return_null=1 history_size=4 \
log_path=$reports/$1 suppressions=$source/tests/tsan.supp" \
        "$build/bin/$2" --gtest_filter="$3" >"$reports/$1.out" 2>&1
    echo "$1: exit $?" >>"$reports/summary.txt"
}

runProgram() {
    local program=$1 suites negative="" suite
    # The program's own suites (a parameterised suite is listed as Prefix/Suite).
    suites=$("$build/bin/$program" --gtest_list_tests | sed -nE 's/^([^ ].*)\.$/\1/p')
    local mine=()
    for suite in $suites; do
        if grep -qx "${suite##*/}" <<<"$forkSuites"; then
            mine+=("$suite")
            negative+=":$suite.*"
        fi
    done
    run "$program" "$program" "*${negative:+-${negative#:}}"
    for suite in "${mine[@]}"; do
        run "$program-${suite//\//_}" "$program" "$suite.*"
    done
}

rm -f "$reports/summary.txt"
for program in "${programs[@]}"; do
    runProgram "$program" &
done
wait
cat "$reports/summary.txt"
