#!/usr/bin/env bash
# Installs what is missing, builds the program (Release) and starts it with the given arguments.
set -euo pipefail
# The program makes the names given to it absolute against the folder it starts in: the caller's.
start="$PWD"
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELORIN_BUILD_TESTS=OFF -DVELORIN_BUILD_BENCH=OFF
cmake --build build-release
program="$PWD/build-release/bin/velorin-dorvanes"
cd "$start"
exec "$program" "$@"
