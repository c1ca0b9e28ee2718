#!/usr/bin/env bash
# Prepares a working folder: every shipped data file copied in where the folder has no file of
# that name, the user folders created. Nothing already in the folder is overwritten.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
dest="${1:-work}"
mkdir -p "$dest"
for d in datah pals; do
  mkdir -p "$dest/$d"
  src="$here/data/$d"
  [[ -d "$src" ]] || continue
  while IFS= read -r -d '' sub; do
    mkdir -p "$dest/$d/$sub"
  done < <(cd "$src" && find . -mindepth 1 -type d -print0)
  while IFS= read -r -d '' file; do
    if [[ ! -e "$dest/$d/$file" && ! -L "$dest/$d/$file" ]]; then
      cp -p "$src/$file" "$dest/$d/$file"
    fi
  done < <(cd "$src" && find . -type f -print0)
done
for d in designs bmps nonuser caps; do
  mkdir -p "$dest/$d"
done
