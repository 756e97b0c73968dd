#!/usr/bin/env bash
# The executable's --input-script: the script's lines act at their frames, two runs of the same
# script give the same output, and a malformed line stops the run (exit code 2) naming the line.
set -euo pipefail
bin=$2/ostrel
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/taps.txt" <<'SCRIPT'
# a tap, a drag and a pinch
30 tap 960 540
40 down 100 100
41 move 200 100   # past the drag threshold
42 up
50 down 800 540
50 finger2 down 1000 540
51 finger2 move 1100 540
52 finger2 up
52 up
55 key Escape
56 wheel -1
SCRIPT
for run in 1 2; do
  "$bin" --headless --frames 60 --data-dir "$work/data$run" --input-script "$work/taps.txt" > "$work/out$run"
done
cmp "$work/out1" "$work/out2" || { echo "two runs of one script differ"; diff "$work/out1" "$work/out2"; exit 1; }
grep -qx "input script : frame 30 tap 960 540" "$work/out1"
grep -qx "input script : frame 51 finger2 move 1100 540" "$work/out1"
[ "$(grep -c '^input script : ' "$work/out1")" -eq 11 ]

printf '1 tap 5 5\n# fine so far\n7 tap 5\n' > "$work/bad.txt"
set +e
"$bin" --headless --frames 10 --data-dir "$work/data3" --input-script "$work/bad.txt" > /dev/null 2> "$work/err"
code=$?
set -e
[ "$code" -eq 2 ] || { echo "malformed script gave exit code $code"; exit 1; }
grep -q "bad.txt:3: expected X Y: \"7 tap 5\"" "$work/err"
set +e
"$bin" --headless --frames 10 --data-dir "$work/data4" --input-script "$work/missing.txt" > /dev/null 2>&1
code=$?
set -e
[ "$code" -eq 2 ] || { echo "missing script gave exit code $code"; exit 1; }
