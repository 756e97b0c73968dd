#!/usr/bin/env bash
# Runs the menus' screenshot tests (opening, main menu, a new game to level 1 at 1920 x 1080; the
# main menu, settings and save pages letterboxed in a 1024 x 768 window) under a virtual X server
# (Xvfb) of 1920 x 1080, or says why it is skipped.
set -euo pipefail
build=$2
if [ ! -x "$build/tests/test_menus" ]; then
  echo "menu shots: skipped, test_menus was not built"; exit 0
fi
if ! command -v xvfb-run >/dev/null; then
  echo "menu shots: skipped, xvfb-run is not installed (package xvfb)"; exit 0
fi
export ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0"
# Each script's X servers start at their own number, so scripts run side by side never race for one.
SDL_AUDIODRIVER=dummy exec xvfb-run -a -n 190 -s "-screen 0 1920x1080x24" "$build/tests/test_menus" \
  --gtest_filter='MenuShots.*:SettingShots.*' --gtest_brief=1
