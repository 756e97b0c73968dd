#!/usr/bin/env bash
# The sounds under content/sound and their entries under content/data/audio are what tools/make-sound
# makes today (the same files, byte for byte, on every run).
set -euo pipefail
src=$1
build=$2
if [ ! -x "$build/tools/make-sound" ]; then
  echo "sound: skipped, make-sound was not built"; exit 0
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$build/tools/make-sound" "$tmp" >/dev/null
diff -r -q "$tmp/sound" "$src/content/sound"
diff -r -q "$tmp/data/audio" "$src/content/data/audio"
echo "the sound is up to date"
