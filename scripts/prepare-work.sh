#!/usr/bin/env bash
# Prepares a working folder: the shipped data copied in where absent, the user folders created.
# Nothing already in the folder is overwritten.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
dest="${1:-work}"
mkdir -p "$dest"
for d in datah pals; do
  mkdir -p "$dest/$d"
  if [[ -d "$here/data/$d" ]]; then
    cp -rn "$here/data/$d/." "$dest/$d/"
  fi
done
for d in designs bmps nonuser caps; do
  mkdir -p "$dest/$d"
done
