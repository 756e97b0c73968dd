#!/usr/bin/env bash
# The executable's options: usage and exit code 2 for an unknown option; a headless run prints the
# launch lines in queue order and the world's start.
set -euo pipefail
bin=$2/ostrel
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
set +e
"$bin" --nope >/dev/null 2>"$data/err"; code=$?
set -e
[ "$code" -eq 2 ] || { echo "unknown option gave exit code $code"; exit 1; }
grep -q "usage: ostrel" "$data/err"
"$bin" --version | grep -q "^ostrel "
"$bin" --headless --frames 40 --data-dir "$data" > "$data/out"
grep -q "task complete 进入游戏" "$data/out"
grep -q "GameWorld : 游戏世界启动" "$data/out"
