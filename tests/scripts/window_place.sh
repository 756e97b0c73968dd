#!/usr/bin/env bash
# Runs the window placement test under virtual X servers (Xvfb) of 1920 x 1080, 1024 x 768 and
# 2560 x 1440, or says why it is skipped.
set -euo pipefail
build=$2
if [ ! -x "$build/tests/test_smoke" ]; then
  echo "window placement: skipped, test_smoke was not built"; exit 0
fi
if ! command -v xvfb-run >/dev/null; then
  echo "window placement: skipped, xvfb-run is not installed (package xvfb)"; exit 0
fi
export ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0"
for screen in 1920x1080 1024x768 2560x1440; do
  echo "window placement on a $screen display"
  # Each script's X servers start at their own number, so scripts run side by side never race for one.
  SDL_AUDIODRIVER=dummy xvfb-run -a -n 230 -s "-screen 0 ${screen}x24" "$build/tests/test_smoke" \
    --gtest_filter='WindowPlacement.*' --gtest_brief=1
done
