#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (its own small build in build-fuzz/, apart from the main
# build) and runs each for a bounded time, starting from the seed files in fuzz/seeds/. Fails on any
# crash, leak, timeout or abort; the failing input is left in build-fuzz/artifacts/ (copy it to
# tests/persist/regress/ so the test suite keeps it).
#   fuzz/run.sh [SECONDS]   (default 60 per target)
set -euo pipefail
cd "$(dirname "$0")/.."
secs=${1:-60}
out=build-fuzz
mkdir -p "$out/artifacts"
srcs=(src/Utility/Runtime/Serialize/NrbfReader.cpp src/Utility/Runtime/Serialize/NrbfWriter.cpp
      src/Utility/Runtime/Serialize/NrbfSchema.cpp src/Utility/Runtime/Serialize/JsonCodec.cpp
      src/Data/Save/SaveCodec.cpp)
for target in nrbf json; do
  clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -ffp-contract=off -Isrc -I. "${srcs[@]}" "fuzz/${target}_fuzz.cpp" -o "$out/${target}_fuzz"
done
for target in nrbf json; do
  corpus=$(mktemp -d)
  cp fuzz/seeds/$target/* "$corpus/"
  [ -d tests/persist/regress ] && cp tests/persist/regress/* "$corpus/" 2>/dev/null || true
  echo "fuzz: $target for ${secs}s"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "$out/${target}_fuzz" "$corpus" -max_total_time="$secs" -timeout=10 \
    -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 -artifact_prefix="$out/artifacts/${target}-" \
    >"$out/${target}.log" 2>&1 || status=$?
  rm -rf "$corpus"
  tail -n 12 "$out/${target}.log"
  if [ "$status" -ne 0 ]; then
    echo "fuzz: $target failed (exit $status); inputs in $out/artifacts/"
    exit 1
  fi
done
echo "fuzz: all targets clean"
