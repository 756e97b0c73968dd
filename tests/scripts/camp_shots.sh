#!/usr/bin/env bash
# Runs the camp's screenshot test (the preparation page, the market, the start-position page over
# level 2's map, and the preparation page letterboxed in a 1024 x 768 window) under a virtual X server
# (Xvfb) at 1920 x 1080, or says why it is skipped.
set -euo pipefail
build=$2
if [ ! -x "$build/tests/test_camp" ]; then
  echo "camp shots: skipped, test_camp was not built"; exit 0
fi
if ! command -v xvfb-run >/dev/null; then
  echo "camp shots: skipped, xvfb-run is not installed (package xvfb)"; exit 0
fi
export ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0"
# Each script's X servers start at their own number, so scripts run side by side never race for one.
SDL_AUDIODRIVER=dummy exec xvfb-run -a -n 110 -s "-screen 0 1920x1080x24" "$build/tests/test_camp" \
  --gtest_filter='CampShots.*:*StartPositionShots.*:CampPanelShots.*' --gtest_brief=1
