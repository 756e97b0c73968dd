#!/usr/bin/env bash
# The job palettes under content/data are what tools/make-palettes makes today from the drawn
# sprites and the job assets.
set -euo pipefail
src=$1
build=$2
if [ ! -x "$build/tools/make-palettes" ]; then
  echo "palettes: skipped, make-palettes was not built"; exit 0
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/data"
cp -r "$src/content/art" "$tmp/art"
cp -r "$src/content/data/jobs" "$tmp/data/jobs"
"$build/tools/make-palettes" "$tmp" >/dev/null
diff -r -q "$tmp/data/palettes" "$src/content/data/palettes"
diff -r -q "$tmp/data/palettes_idle" "$src/content/data/palettes_idle"
echo "the palettes are up to date"
