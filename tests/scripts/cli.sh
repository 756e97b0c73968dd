#!/usr/bin/env bash
# The executable's options: usage and exit code 2 for an unknown option or an empty --data-dir, a
# folder as --input-script refused (exit 2), a second game on a held data folder refused (exit 1) in
# one line, the holder removing leftover temporary files; a folder or a link at the lock's name
# refused (exit 1) in one line; a file-size limit failing the writes instead of killing the game; a
# headless run prints the launch lines in queue order and the world's start; every --screenshot
# given is written; the --log file holds the echoed lines byte for byte.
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

# Refusals with exit code 2 and their message: an empty data folder, a folder as the input script.
set +e
"$bin" --headless --frames 1 --data-dir "" >/dev/null 2>"$data/err"; code=$?
set -e
[ "$code" -eq 2 ] || { echo "--data-dir \"\" gave exit code $code"; exit 1; }
grep -qx 'ostrel: --data-dir needs a folder, not an empty value' "$data/err"
set +e
"$bin" --headless --frames 1 --data-dir "$data/d2" --input-script "$data" >/dev/null 2>"$data/err"; code=$?
set -e
[ "$code" -eq 2 ] || { echo "a folder as --input-script gave exit code $code"; exit 1; }
grep -qx "ostrel: $data: is a folder, not an input script" "$data/err"

# A second game on a data folder another one holds says so in one line and stops (exit 1); once the
# folder is free the game starts there. flock holds the lock while the second game runs.
mkdir -p "$data/d3"
set +e
flock "$data/d3/ostrel.lock" "$bin" --headless --frames 1 --data-dir "$data/d3" >"$data/out3" 2>"$data/err"
code=$?
set -e
[ "$code" -eq 1 ] || { echo "a second game on a held data folder gave exit code $code"; exit 1; }
[ "$(cat "$data/err")" = "ostrel: another running game is using the data folder $data/d3" ] ||
  { echo "unexpected refusal: $(cat "$data/err")"; exit 1; }
[ ! -e "$data/d3/Saves" ] || { echo "the refused game touched the data folder"; exit 1; }
# The holder removes what killed writes left: temporary files, and nothing else.
mkdir -p "$data/d3/Saves"
echo x > "$data/d3/Saves/save_1.ostrel.tmp.0123456789abcdef"
echo x > "$data/d3/Saves/save_1.ostrel.tmp"
echo x > "$data/d3/preferences.json.tmp.00000000000000ff"
"$bin" --headless --frames 40 --data-dir "$data/d3" >/dev/null
[ -f "$data/d3/Saves/setting.ostrel" ]
[ ! -e "$data/d3/Saves/save_1.ostrel.tmp.0123456789abcdef" ] && [ -f "$data/d3/Saves/save_1.ostrel.tmp" ]
[ ! -e "$data/d3/preferences.json.tmp.00000000000000ff" ]

# A folder or a link at the lock's name: the folder cannot be held, which one line says (exit 1),
# and nothing is written there.
for kind in folder link; do
  d="$data/lock-$kind"
  mkdir -p "$d"
  if [ "$kind" = folder ]; then mkdir "$d/ostrel.lock"; else ln -s "$data/elsewhere" "$d/ostrel.lock"; fi
  set +e
  "$bin" --headless --frames 1 --data-dir "$d" >/dev/null 2>"$data/err"; code=$?
  set -e
  [ "$code" -eq 1 ] || { echo "a $kind at ostrel.lock gave exit code $code"; exit 1; }
  [ "$(wc -l < "$data/err")" -eq 1 ] && grep -q "^ostrel: the data folder $d cannot be locked: " "$data/err" ||
    { echo "unexpected refusal for a $kind: $(cat "$data/err")"; exit 1; }
  [ ! -e "$d/Saves" ] && [ ! -e "$data/elsewhere" ] || { echo "the refused game wrote beside a $kind"; exit 1; }
done

# A file-size limit makes a write fail as a full disk does, never kills the game (SIGXFSZ): the
# settings written at start-up fail with their log line and the game runs on.
# The log goes through a pipe, which the limit does not reach.
set +e
(
  ulimit -f 0
  exec "$bin" --headless --frames 300 --data-dir "$data/d4" 2>&1
) | cat >"$data/out4"
code=${PIPESTATUS[0]}
set -e
[ "$code" -eq 0 ] || { echo "under a file-size limit the game ended with $code"; exit 1; }
grep -q "GameSetting : 保存游戏设置失败!" "$data/out4"
grep -q "GameWorld : 启动完成" "$data/out4"

# Every --screenshot given is written, each at its own frame.
"$bin" --headless --frames 12 --data-dir "$data/d5" --screenshot "$data/first.png@4" \
  --screenshot "$data/second.png@10" >"$data/out5"
for shot in first second; do
  [ -s "$data/$shot.png" ] || { echo "--screenshot $shot.png was not written"; exit 1; }
  grep -q "screenshot written: $data/$shot.png" "$data/out5"
done

# The --log file holds every line the game echoes, byte for byte: written in batches, all there at exit.
"$bin" --headless --frames 60 --data-dir "$data/d6" --log "$data/game.log" >"$data/out6"
[ -s "$data/game.log" ] && cmp -s "$data/out6" "$data/game.log" ||
  { echo "the --log file differs from the echoed lines"; diff "$data/out6" "$data/game.log" | head; exit 1; }
