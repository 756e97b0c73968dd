#!/usr/bin/env bash
# The layering rules: no SDL header outside engine/platform/sdl, and engine/ never includes the game.
set -euo pipefail
root=$1
fail=0
if grep -rnE '#include\s*[<"]SDL' "$root/engine" "$root/src" "$root/tests" "$root/tools" "$root/bench" \
     --include='*.h' --include='*.cpp' | grep -v "^$root/engine/platform/sdl/"; then
  echo "SDL header included outside engine/platform/sdl"; fail=1
fi
if grep -rnE '#include\s*"(Utility|UI|Data|DataBase|ColorChart|Launch|Feature|LogReport|Main)/' "$root/engine" \
     --include='*.h' --include='*.cpp'; then
  echo "engine/ includes game headers"; fail=1
fi
exit $fail
