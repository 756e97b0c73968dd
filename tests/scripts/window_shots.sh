#!/usr/bin/env bash
# Runs the shared windows' screenshot test under a virtual X server (Xvfb) at 1920 x 1080, or says
# why it is skipped.
set -euo pipefail
build=$2
if [ ! -x "$build/tests/test_windows" ]; then
  echo "window shots: skipped, test_windows was not built"; exit 0
fi
if ! command -v xvfb-run >/dev/null; then
  echo "window shots: skipped, xvfb-run is not installed (package xvfb)"; exit 0
fi
# The display stack keeps allocations of its own that LeakSanitizer would report.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0"
# Each script's X servers start at their own number, so scripts run side by side never race for one.
SDL_AUDIODRIVER=dummy exec xvfb-run -a -n 250 -s "-screen 0 1920x1080x24" "$build/tests/test_windows" \
  --gtest_filter='WindowShots.*' --gtest_brief=1
