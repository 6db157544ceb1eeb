#!/usr/bin/env bash
# Installs what is missing, builds the program (Release) and starts it with the given arguments.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELORIN_BUILD_TESTS=OFF -DVELORIN_BUILD_BENCH=OFF
cmake --build build-release
exec ./build-release/bin/velorin-dorvanes "$@"
