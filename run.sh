#!/usr/bin/env bash
# Sets up and starts the program: dependencies, a Release build of the program and of the
# script driver, the working folder work/.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
jobs=${GP_JOBS:-$(nproc 2>/dev/null || echo 2)}
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DGP_TESTS=OFF -DGP_BENCH=OFF >/dev/null
cmake --build build/release -j "$jobs" --target girderpanel gpscript
scripts/prepare-work.sh work
cd work
exec ../build/release/girderpanel "$@"
