#!/usr/bin/env bash
# Builds the libFuzzer targets (the binary reader, the JSON reader, the file layer: the settings
# and slot loaders through the atomic writer, and the asset store's JSON reader against nlohmann's) with clang (its own small build in build-fuzz/, apart
# from the main build) and runs each for a bounded time, starting from the seed files in fuzz/seeds/. Fails on any
# crash, leak, timeout or abort; the failing input is left in build-fuzz/artifacts/ (copy it to
# tests/persist/regress/ so the test suite keeps it).
#   fuzz/run.sh [SECONDS]   (default 60 per target)
set -euo pipefail
cd "$(dirname "$0")/.."
secs=${1:-60}
out=build-fuzz
mkdir -p "$out/artifacts"
targets=(nrbf json files content_json)
srcs=(src/Utility/Runtime/Serialize/NrbfReader.cpp src/Utility/Runtime/Serialize/NrbfWriter.cpp
      src/Utility/Runtime/Serialize/NrbfSchema.cpp src/Utility/Runtime/Serialize/JsonCodec.cpp
      src/Data/Save/SaveCodec.cpp)
# The file layer: the atomic writer, the save folder's helpers, the settings feature's file handling
# and the stored preferences (with a log sink that drops the lines).
file_srcs=(engine/core/AtomicFile.cpp engine/core/Prefs.cpp fuzz/QuietLogSink.cpp
      src/Utility/Runtime/DebugUtil.cpp src/Utility/Runtime/Serialize/SavePathHelper.cpp
      src/Utility/Runtime/Serialize/BinaryHelper.cpp src/Utility/Runtime/Serialize/JsonHelper.cpp
      src/Feature/Feature_Setting.cpp)
flags=(-std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -ffp-contract=off
       -Isrc -I.)
# Each source once, in parallel; the targets link the objects they need.
mkdir -p "$out/obj"
obj() { echo "$out/obj/$(echo "$1" | tr / _).o"; }
pids=()
mains=()
for target in "${targets[@]}"; do mains+=("fuzz/${target}_fuzz.cpp"); done
for src in "${srcs[@]}" "${file_srcs[@]}" engine/assets/FastJson.cpp "${mains[@]}"; do
  clang++ "${flags[@]}" -c "$src" -o "$(obj "$src")" & pids+=($!)
  [ "${#pids[@]}" -ge 6 ] && { wait "${pids[0]}"; pids=("${pids[@]:1}"); }
done
for pid in "${pids[@]}"; do wait "$pid"; done
for target in "${targets[@]}"; do
  parts=("${srcs[@]}" "fuzz/${target}_fuzz.cpp")
  [ "$target" = files ] && parts+=("${file_srcs[@]}")
  libs=()
  [ "$target" = content_json ] && parts=(engine/assets/FastJson.cpp "fuzz/${target}_fuzz.cpp") && libs=(-lsimdjson)
  objs=()
  for src in "${parts[@]}"; do objs+=("$(obj "$src")"); done
  clang++ "${flags[@]}" "${objs[@]}" "${libs[@]}" -o "$out/${target}_fuzz"
done
# The file layer's data folder: memory-backed where possible (every write is synced).
work=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in "${targets[@]}"; do
  corpus=$(mktemp -d)
  # The file layer starts from both readers' seeds.
  if [ "$target" = files ]; then cp fuzz/seeds/nrbf/* fuzz/seeds/json/* "$corpus/"
  elif [ "$target" = content_json ]; then cp fuzz/seeds/json/* content/data/jobs/[!_]*.json content/levels/[!_]*.json "$corpus/"
  else cp fuzz/seeds/$target/* "$corpus/"; fi
  [ -d tests/persist/regress ] && cp tests/persist/regress/* "$corpus/" 2>/dev/null || true
  echo "fuzz: $target for ${secs}s"
  status=0
  OSTREL_FUZZ_DIR="$work" ASAN_OPTIONS=detect_leaks=1 "$out/${target}_fuzz" "$corpus" -max_total_time="$secs" -timeout=10 \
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
