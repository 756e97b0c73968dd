#!/usr/bin/env bash
# The content folder validates with the game's own loader and validator (tools/validate-content),
# and the generated part of it is what tools/gen-content.py makes from its tables today.
set -euo pipefail
src=$1
build=$2
"$build/tools/validate-content" "$src/content"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
ln -s "$src/src" "$tmp/src"
python3 "$src/tools/gen-content.py" "$tmp" >/dev/null
for d in "$tmp"/content/*/ "$tmp"/content/data/*/; do
  rel=${d#"$tmp/content/"}
  [ "$rel" = "art/" ] || [ "$rel" = "data/" ] && continue
  diff -r -q "$tmp/content/$rel" "$src/content/$rel"
done
diff -q "$tmp/content/art/NAMES.md" "$src/content/art/NAMES.md"
echo "generated content is up to date"
