#!/usr/bin/env bash
# The art under content/art and content/anim is what tools/make-art draws today from the data's
# sprite list, job assets and character records (the same files, byte for byte, on every run).
set -euo pipefail
src=$1
build=$2
if [ ! -x "$build/tools/make-art" ]; then
  echo "art: skipped, make-art was not built"; exit 0
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/data"
cp "$src/content/data/SPRITES.md" "$tmp/data/"
cp -r "$src/content/data/jobs" "$tmp/data/jobs"
cp -r "$src/content/data/roles" "$tmp/data/roles"
"$build/tools/make-art" "$tmp" >/dev/null
diff -r -q "$tmp/art" "$src/content/art"
diff -r -q "$tmp/anim" "$src/content/anim"
echo "the art is up to date"
