#!/usr/bin/env bash
# Sets up and starts the program: dependencies, a Release build, the working folder work/.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DGP_TESTS=OFF -DGP_BENCH=OFF >/dev/null
cmake --build build/release --target girderpanel
scripts/prepare-work.sh work
cd work
exec ../build/release/girderpanel "$@"
