#!/usr/bin/env bash
# Fuzzes the program's readers with libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer: builds the targets of fuzz/ with clang in build/fuzz, then runs
# TARGET (or every target in turn) for SECONDS seconds each (60 when not given).
#
#   ./fuzz.sh [TARGET|all] [SECONDS]
#
# Each target starts from its committed corpus (fuzz/corpus/TARGET) and keeps what it finds in
# build/fuzz/corpus/TARGET; a crash is written to build/fuzz/artifacts/TARGET/. Minimise a
# crash with `build/fuzz/fuzz_TARGET -minimize_crash=1 -runs=10000 FILE`, mend it, and commit
# the input to fuzz/corpus/TARGET: the test build replays every committed input.
# GP_JOBS sets the build jobs; GP_FUZZ_FLAGS adds libFuzzer flags (e.g. "-jobs=3 -workers=3",
# or "-fork=1 -ignore_timeouts=1 -ignore_ooms=1" to go on past a slow or greedy input).
set -euo pipefail
cd "$(dirname "$0")"

targets=()
for source in fuzz/*_fuzz.cpp; do
  name=$(basename "$source" _fuzz.cpp)
  targets+=("$name")
done

wanted=${1:-all}
seconds=${2:-60}
if [[ $wanted != all ]]; then
  found=0
  for t in "${targets[@]}"; do [[ $t == "$wanted" ]] && found=1; done
  if ((!found)); then
    echo "fuzz.sh: no target \"$wanted\"; the targets: ${targets[*]}" >&2
    exit 2
  fi
  targets=("$wanted")
fi
if ! [[ $seconds =~ ^[0-9]+$ ]] || ((seconds == 0)); then
  echo "fuzz.sh: SECONDS must be a whole number above 0" >&2
  exit 2
fi

scripts/install-deps.sh --fuzz
jobs=${GP_JOBS:-$(nproc 2>/dev/null || echo 2)}
CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGP_FUZZ=ON \
  -DGP_QT=OFF -DGP_TESTS=OFF -DGP_BENCH=OFF >/dev/null
cmake --build build/fuzz -j "$jobs" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

failed=()
for t in "${targets[@]}"; do
  work=build/fuzz/corpus/$t
  artifacts=build/fuzz/artifacts/$t/
  # The target makes its working folder here; whatever a killed run left goes first.
  export TMPDIR=$PWD/build/fuzz/tmp/$t
  rm -rf "$TMPDIR"
  mkdir -p "$work" "$artifacts" "$TMPDIR"
  dict=()
  [[ $t != bmp && $t != palette && $t != runlength ]] && dict=(-dict=fuzz/text.dict)
  echo "== $t: $seconds s"
  # shellcheck disable=SC2086
  if ! "build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$artifacts" "${dict[@]}" ${GP_FUZZ_FLAGS:-} \
      "$work" "fuzz/corpus/$t"; then
    failed+=("$t")
  fi
  rm -rf "$TMPDIR"
done

if ((${#failed[@]})); then
  echo "fuzz.sh: a crash, timeout or out-of-memory input found in: ${failed[*]}" \
    "(see build/fuzz/artifacts/)" >&2
  exit 1
fi
echo "fuzz.sh: no crash in ${targets[*]}"
