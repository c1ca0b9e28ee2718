#!/usr/bin/env bash
# Sets up and runs every test: dependencies, a sanitized build, ctest.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
jobs=${GP_JOBS:-$(nproc 2>/dev/null || echo 2)}
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGP_SANITIZE=ON >/dev/null
cmake --build build/test -j "$jobs"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1
cd build/test
ctest --output-on-failure -j "$jobs"
