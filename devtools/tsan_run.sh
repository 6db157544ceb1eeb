#!/bin/bash
# Runs test programs of a thread-sanitizer build (README.md, "Build options"), every test suite in a
# process of its own, several at once: a report then names the suite that caused it, and what a
# suite leaves behind reaches no other suite.
# Usage: devtools/tsan_run.sh [build folder] [report folder] [program...]
# Reports go to <report folder>/<program>-<suite>.<pid>, each suite's output beside them as .out,
# exit codes to summary.txt. Default programs: the five the README names. TSAN_JOBS: processes at
# once (default: half the processors).
set -u
build=${1:-build-tsan}
reports=${2:-/tmp/tsan}
shift $(($# < 2 ? $# : 2))
programs=("$@")
[ ${#programs[@]} -eq 0 ] && programs=(test_document test_looks test_tools test_mainwindow test_services)
source=$(cd "$(dirname "$0")/.." && pwd)
jobs=${TSAN_JOBS:-$((($(nproc) + 1) / 2))}
mkdir -p "$reports"
rm -f "$reports/summary.txt"

# Programs that a test starts are started as a real fork (see the file).
shim="$reports/tsan_vfork_as_fork.so"
cc -shared -fPIC -O2 -o "$shim" "$source/devtools/tsan_vfork_as_fork.c" -ldl || exit 1
export LD_PRELOAD="$shim"

export QT_QPA_PLATFORM=offscreen
# What the programs leave (a process that the sanitizer ends with its exit code skips the tests'
# own clean-up) stays in the report folder.
export TMPDIR="$reports/tmp"
mkdir -p "$TMPDIR"
# ignore_noninstrumented_modules: the C library calls made inside Qt (which is not built with the
# sanitizer) have their memory accesses ignored, Qt allocating, freeing and copying its own objects,
# while their locking still counts.
export TSAN_OPTIONS_BASE="halt_on_error=0 die_after_fork=0 allocator_may_return_null=1 history_size=7 \
ignore_noninstrumented_modules=1 suppressions=$source/tests/tsan.supp"
export build reports

runSuite() { # program, suite (a parameterised suite is listed as Prefix/Suite)
    local name="$1-${2//\//_}"
    TSAN_OPTIONS="$TSAN_OPTIONS_BASE log_path=$reports/$name" \
        "$build/bin/$1" --gtest_filter="$2.*" >"$reports/$name.out" 2>&1
    echo "$name: exit $?" >>"$reports/summary.txt"
}
export -f runSuite

for program in "${programs[@]}"; do
    "$build/bin/$program" --gtest_list_tests | sed -nE 's/^([^ ].*)\.$/\1/p' |
        sed "s|^|$program |"
done | xargs -P "$jobs" -L 1 bash -c 'runSuite "$0" "$1"'

sort -o "$reports/summary.txt" "$reports/summary.txt"
failed=$(grep -vc ': exit 0$' "$reports/summary.txt")
# A report is a warning (a race, a lock misused) or an error of the sanitizer itself: a signal
# that ended the process ("==pid==ERROR: ThreadSanitizer: SEGV"), a failed check, a fatal stop.
found=$(cat "$reports"/*.[0-9]* 2>/dev/null | grep -cE '(WARNING|ERROR|FATAL): ThreadSanitizer|ThreadSanitizer: CHECK failed')
echo "$(wc -l <"$reports/summary.txt") suites, $failed not ending with 0, $found reports in $reports"
