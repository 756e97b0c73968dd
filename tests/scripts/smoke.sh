#!/usr/bin/env bash
# Runs the window smoke test under a virtual X server (Xvfb), or says why it is skipped.
set -euo pipefail
build=$2
if [ ! -x "$build/tests/test_smoke" ]; then
  echo "smoke: skipped, test_smoke was not built"; exit 0
fi
if ! command -v xvfb-run >/dev/null; then
  echo "smoke: skipped, xvfb-run is not installed (package xvfb)"; exit 0
fi
# The display stack (dbus, X, Mesa) keeps allocations of its own that LeakSanitizer would report;
# the engine's own code is leak-checked by every headless test.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0"
# Each script's X servers start at their own number, so scripts run side by side never race for one.
SDL_AUDIODRIVER=dummy exec xvfb-run -a -n 210 -s "-screen 0 1280x1024x24" "$build/tests/test_smoke" --gtest_brief=1
