#!/usr/bin/env bash
# Runs the campaign's screenshot test (each level's opening story and first duel) under a virtual X
# server (Xvfb) at 1920 x 1080, or says why it is skipped. The pictures are kept in
# $OSTREL_CAMPAIGN_SHOTS, by default BUILD/campaign_shots.
set -euo pipefail
build=$2
if [ ! -x "$build/tests/test_campaign" ]; then
  echo "campaign shots: skipped, test_campaign was not built"; exit 0
fi
if ! command -v xvfb-run >/dev/null; then
  echo "campaign shots: skipped, xvfb-run is not installed (package xvfb)"; exit 0
fi
export OSTREL_CAMPAIGN_SHOTS="${OSTREL_CAMPAIGN_SHOTS:-$build/campaign_shots}"
mkdir -p "$OSTREL_CAMPAIGN_SHOTS"
# The display stack keeps allocations of its own that LeakSanitizer would report.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0"
# Each script's X servers start at their own number, so scripts run side by side never race for one.
SDL_AUDIODRIVER=dummy exec xvfb-run -a -n 130 -s "-screen 0 1920x1080x24" "$build/tests/test_campaign" \
  --gtest_filter='CampaignShots.*' --gtest_brief=1
